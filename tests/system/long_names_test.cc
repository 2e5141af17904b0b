// SPDX-License-Identifier: MIT
// Long sysop names in whole runs: only the sysop line of the bulletin
// changes with the name, and it never passes 79 visible columns once cut.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/report_run.h"
#include "app/run_options.h"
#include "report/report_test_text.h"
#include "support/cfg_builder.h"
#include "support/test_support.h"

namespace logtaly {
namespace {

using testing::crlfLines;
using testing::visibleText;

// Every run reads this same log, so two bulletins of one scope can differ only through the sysop
// name.
const std::string LOG =
    "BBS up\r\n"
    "14:02 SAMPLE USER [Level 10] - ANYTOWN, ST at 2400 baud 12/25/95\r\n"
    "14:03   NEW USER ADDED\r\n"
    "14:20 Off by carrier   Time logged: 18 minutes\r\n";

// Runs the report in-process on the test platform's own file table. The status check is an EXPECT
// because gtest's ASSERT macros cannot be used in a function that returns a value.
std::vector<std::string> bulletinFor(const std::string& scope, const std::string& sysop) {
  testing::TestPlatform test;
  test.files.files["LOGTALY.CFG"] = testing::cfgText({.sysopName = sysop, .scope = scope});
  test.files.files["ACT.LOG"] = LOG;
  RunOptions options;
  options.cfgPath = "LOGTALY.CFG";
  EXPECT_EQ(runReport(test.platform, options), 0);
  return crlfLines(test.files.files["OUT.BUL"]);
}

TEST(LongSysopName, OnlyTheSysopLineChangesAndItFits) {
  // Counted from zero: the fourth line of the bulletin.
  constexpr std::size_t SYSOP_LINE = 3;
  for (const char* scope : {"D", "E"}) {
    const std::vector<std::string> reference = bulletinFor(scope, "Joe Sysop");
    // The label "Y0UR SYS0P: " takes 12 columns, so 67 is the longest name that fits in 79 and 68
    // the first to be cut.
    for (int length : {67, 68, 69, 79, 80, 255}) {
      SCOPED_TRACE(std::string(scope) + " " + std::to_string(length));
      const std::vector<std::string> lines = bulletinFor(scope, std::string(length, 'S'));
      // Must stop the test on a mismatch, as the loop below indexes both vectors with one counter.
      ASSERT_EQ(lines.size(), reference.size());
      for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_LE(visibleText(lines[i]).size(), 80u) << i;
        if (i != SYSOP_LINE) {
          EXPECT_EQ(lines[i], reference[i]) << i;
        }
      }
      // Exact, not a limit, because even the shortest name tried fills the line: 12 + 67 = 79.
      EXPECT_EQ(visibleText(lines[SYSOP_LINE]).size(), 79u);
      EXPECT_EQ(visibleText(lines[SYSOP_LINE]),
                "Y0UR SYS0P: " + std::string(static_cast<std::size_t>(std::min(length, 67)), 'S'));
    }
  }
}

}  // namespace
}  // namespace logtaly
