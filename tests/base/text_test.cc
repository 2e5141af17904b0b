// SPDX-License-Identifier: MIT
#include "base/text.h"

#include <gtest/gtest.h>

namespace logtaly {
namespace {

TEST(Text, UpperCaseChangesOnlyAToZ) {
  EXPECT_EQ(upperCase("abc xyz \x81\xE4 {|}~ `@"), "ABC XYZ \x81\xE4 {|}~ `@");
}

// Texts are upper-cased in blocks of 16 and 8 bytes with a last block that
// may overlap: every length of a text of letters, their neighbours and
// bytes above 127.
TEST(Text, UpperCaseInPlaceAtEveryLength) {
  const std::string text = "`az{@AZ[\x81\xE1\xFAmixed Case line: time logged: 12";
  const std::string upper = "`AZ{@AZ[\x81\xE1\xFAMIXED CASE LINE: TIME LOGGED: 12";
  ASSERT_EQ(text.size(), upper.size());
  for (std::size_t length = 0; length <= text.size(); ++length) {
    std::string piece = text.substr(0, length);
    upperCaseInPlace(piece);
    EXPECT_EQ(piece, upper.substr(0, length)) << length;
  }
}

TEST(Text, TrimBlanksLeavesTabs) {
  EXPECT_EQ(trimBlanks("  a b  "), "a b");
  EXPECT_EQ(trimBlanks("\ta\t "), "\ta\t");
  EXPECT_EQ(trimBlanks("   "), "");
}

TEST(Text, RoundHalfEven) {
  EXPECT_EQ(roundHalfEven(18.5), 18);
  EXPECT_EQ(roundHalfEven(21.5), 22);
  EXPECT_EQ(roundHalfEven(17.5), 18);
  EXPECT_EQ(roundHalfEven(-0.5), 0);
  EXPECT_EQ(roundHalfEven(26.5), 26);
  EXPECT_EQ(roundHalfEven(3.49), 3);
  EXPECT_EQ(roundHalfEven(-1.5), -2);
}

}  // namespace
}  // namespace logtaly
