// SPDX-License-Identifier: MIT
#include "errors/error_line.h"

#include <gtest/gtest.h>

namespace logtaly {
namespace {

// The two numbers stand between double spaces, as in "Error  61  occurred", and a one-digit month,
// day, hour, minute or second gets a leading zero.
TEST(ErrorLine, MatchesTheLoggedForm) {
  EXPECT_EQ(errorLine(61, 49, DateTime{1995, 12, 25, 13, 45, 7}),
            "Error  61  occurred in line  49  on 12-25-1995 at 13:45:07!!");
  EXPECT_EQ(errorLine(6, 1320, DateTime{2026, 1, 2, 3, 4, 5}),
            "Error  6  occurred in line  1320  on 01-02-2026 at 03:04:05!!");
}

}  // namespace
}  // namespace logtaly
