// SPDX-License-Identifier: MIT
#include "base/number_text.h"

#include <gtest/gtest.h>

namespace logtaly {
namespace {

TEST(NumberText, HasABlankOrMinusBeforeAndABlankAfter) {
  EXPECT_EQ(numberText(0), " 0 ");
  EXPECT_EQ(numberText(123456), " 123456 ");
  EXPECT_EQ(numberText(-5), "-5 ");
  // The free memory of a large machine, and the ends of the range.
  EXPECT_EQ(numberText(25271169024), " 25271169024 ");
  EXPECT_EQ(numberText(9223372036854775807), " 9223372036854775807 ");
  EXPECT_EQ(numberText(-9223372036854775807 - 1), "-9223372036854775808 ");
}

}  // namespace
}  // namespace logtaly
