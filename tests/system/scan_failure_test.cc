// SPDX-License-Identifier: MIT
// Failures of a report run after its log is open: text memory running out
// during the scan (code 14) resumes at the writing stage with what was
// gathered and ends with the three warning lines; a header whose origin or
// speed never ends is given up, and its search ends with the line however
// long the line is; calls that all lack a row still give a bulletin.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/report_run.h"
#include "app/run_options.h"
#include "support/bulletin_lines.h"
#include "support/cfg_builder.h"
#include "support/fault_run.h"
#include "support/log_builder.h"
#include "support/test_support.h"

namespace logtaly {
namespace {

using testing::crlfLines;
using testing::tableOf;
using testing::textAt;

std::string repeatedText(const std::string& text, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += text;
  return out;
}

// Three calls of 12/25/95 (the test platform's day) after the line that the
// date search passes over.
const std::string THREE_CALLS = testing::threeCallsLog();

int runInMemory(testing::TestPlatform& test, const std::string& log) {
  test.files.files["LOGTALY.CFG"] = testing::cfgText();
  test.files.files["ACT.LOG"] = log;
  RunOptions options;
  options.cfgPath = "LOGTALY.CFG";
  return runReport(test.platform, options);
}

TEST(TextMemory, RunningOutWritesWhatWasGatheredAndWarns) {
  std::vector<std::string> fullTable;
  {
    testing::TestPlatform test;
    ASSERT_EQ(runInMemory(test, THREE_CALLS), 0);
    fullTable = tableOf(test.files.files["OUT.BUL"]);
  }
  ASSERT_EQ(fullTable.size(), 3u);
  // Room for the first two rows only: keeping the third fails with code 14.
  testing::TestPlatform test;
  test.memory =
      FixedMemory{500000, static_cast<std::int64_t>(fullTable[0].size() + fullTable[1].size())};
  EXPECT_EQ(runInMemory(test, THREE_CALLS), 0);
  EXPECT_FALSE(test.files.exists("LOGTALY.ERR"));
  // The third call was counted, but without its row it takes no line.
  EXPECT_EQ(tableOf(test.files.files["OUT.BUL"]),
            (std::vector<std::string>{fullTable[0], fullTable[1]}));
  EXPECT_EQ(test.files.files["OUT.BUL"].substr(test.files.files["OUT.BUL"].size() - 9),
            "@PAUSE@\r\n");
  EXPECT_EQ(textAt(test.screen, 14, 14, 54),
            " Trouble was encountered on reading the ACTIVITY log. ");
  EXPECT_EQ(textAt(test.screen, 15, 14, 54),
            "Because the ACTIVITY log was so long, some information");
  EXPECT_EQ(textAt(test.screen, 16, 14, 54),
            "     may not be complete. Run with the /O option.     ");
}

TEST(TextMemory, EnoughRoomShowsNoWarning) {
  testing::TestPlatform test;
  test.memory = FixedMemory{500000, 100000};
  EXPECT_EQ(runInMemory(test, THREE_CALLS), 0);
  EXPECT_EQ(tableOf(test.files.files["OUT.BUL"]).size(), 3u);
  EXPECT_EQ(testing::trimmedRow(test.screen, 14), "\xB3" + std::string(78, ' ') + "\xB3");
}

// A header whose origin or speed never ends, or ends only past the 32767
// columns the header searches count, is given up like one without its
// bracket field: counted, no row, and the next call is read as usual; its
// search ends with the line however long the line is.
TEST(UnendingHeader, IsGivenUpAndTheScanGoesOn) {
  struct Case {
    const char* what;
    std::string header;
  };
  const Case cases[] = {
      {"origin without at or on", "10:01 ANN [1] - SPRINGFIELD_IL 2400 baud 12/25/95"},
      {"origin ends past every column",
       "10:01 ANN [1] - " + std::string(200000, 'X') + " at 2400 baud 12/25/95"},
      {"speed never ends", "10:01 ANN [1] - SPRINGFIELD at 12/25/95"},
      {"speed past every column", "10:01 ANN [1] - X at " + std::string(200000, '9') + " 12/25/95"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TestPlatform test;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(runInMemory(test, "BBS up\r\n" + c.header +
                                    "\r\n10:20 Signed off\r\n"
                                    "10:30 BOB JONES [2] - SHELBYVILLE at 14400 baud 12/25/95\r\n"
                                    "10:45 Signed off  Time logged: 15 min\r\n"),
              0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_FALSE(test.files.exists("LOGTALY.ERR"));
    const std::vector<std::string> table = tableOf(test.files.files["OUT.BUL"]);
    ASSERT_EQ(table.size(), 1u) << "the call given up takes no line";
    EXPECT_NE(table[0].find("BOB JONES"), std::string::npos);
    EXPECT_NE(test.files.files["OUT.BUL"].find("LS.: @0F@     2@09@"), std::string::npos);
  }
}

// Over 100 calls counted and none stored (every header lacks its bracket
// field): the table holds no row, its top edge meets its bottom edge, and the
// statistics count every call, in both scopes and with or without "/O".
TEST(GivenUpCalls, OverAHundredStillGiveABulletin) {
  const std::string edge = "\xC4@05@\xC4\xC4@08@" + repeatedText("\xC4", 13) + "\xF9 \xF9  \xF9" +
                           std::string(32, ' ') + "\xF9  \xF9 \xF9" + repeatedText("\xC4", 14) +
                           "@05@\xC4\xC4@0F@\xC4";
  const std::string tableTop = "@0F@\xDA" + edge + "\xBF";
  const std::string tableBottom = "@0F@\xC0" + edge + "\xD9";
  const std::string callsLabel = "@05@N@0D@U@07@M@08@BER @05@0@0D@F @05@C@0D@A@07@L@08@LS.: @0F@";
  std::string log = "BBS up\r\n";
  for (int i = 0; i < 150; ++i) log += "10:00 NO BRACKETS HERE 12/25/95\r\n";
  std::string first;
  for (const char* scope : {"D", "E"}) {
    for (const bool longLogMode : {false, true}) {
      SCOPED_TRACE(std::string(scope) + (longLogMode ? " /O" : ""));
      testing::TestPlatform test;
      test.files.files["LOGTALY.CFG"] = testing::cfgText({.scope = scope});
      test.files.files["ACT.LOG"] = log;
      test.files.files["OUT.BUL"] = testing::OLD_BULLETIN_TEXT;
      RunOptions options;
      options.cfgPath = "LOGTALY.CFG";
      options.longLogMode = longLogMode;
      EXPECT_EQ(runReport(test.platform, options), 0);
      EXPECT_FALSE(test.files.exists("LOGTALY.ERR"));
      const std::vector<std::string> lines = crlfLines(test.files.files["OUT.BUL"]);
      ASSERT_GT(lines.size(), 12u);
      EXPECT_EQ(lines[9], tableTop);
      EXPECT_EQ(lines[10], tableBottom);
      EXPECT_EQ(lines[12].find(callsLabel + "   150@09@"), 1u) << lines[12];
      EXPECT_EQ(lines.back(), "@PAUSE@");
    }
  }
}

}  // namespace
}  // namespace logtaly
