/*
 * Checks upper-casing, blank trimming and rounding, including bytes above 127 and tabs, which stay
 * as they are.
 */
#include "config/text.h"

#include <gtest/gtest.h>

namespace logtaly {
namespace {

TEST(Text, UpperCaseChangesOnlyAToZ) {
  EXPECT_EQ(upperCase("abc xyz \x81\xE4 {|}~ `@"), "ABC XYZ \x81\xE4 {|}~ `@");
}

TEST(Text, TrimBlanksLeavesTabs) {
  EXPECT_EQ(trimBlanks("  a b  "), "a b");
  EXPECT_EQ(trimBlanks("\ta\t "), "\ta\t");
  EXPECT_EQ(trimBlanks("   "), "");
}

// A tie goes to the even neighbour: 17.5 and 18.5 both give 18.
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
