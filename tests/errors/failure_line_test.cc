// SPDX-License-Identifier: MIT
#include "errors/failure_line.h"

#include <gtest/gtest.h>

namespace logtaly {
namespace {

TEST(FailureLine, NamesTheRealCommandAndIsUtf8) {
  EXPECT_EQ(failureLineForStandardError("Config file problems. Re-run \"LOGTALY.EXE /C\""),
            "Config file problems. Re-run \"logtaly /C\"");
  EXPECT_EQ(failureLineForStandardError("Bad input filename: C:\\BBS\\\x8E.CFG!"),
            "Bad input filename: C:\\BBS\\\xC3\x84.CFG!");
  // A control byte from a CFG path shows as its picture, never as itself.
  EXPECT_EQ(failureLineForStandardError("Bad Output File (Line 4): A\x1B"
                                        "B!"),
            "Bad Output File (Line 4): A\xE2\x86\x90"
            "B!");
  EXPECT_EQ(
      failureLineForStandardError("Error  61  occurred in line  49  on 12-25-1995 at 13:45:07!!"),
      "Error  61  occurred in line  49  on 12-25-1995 at 13:45:07!!");
}

}  // namespace
}  // namespace logtaly
