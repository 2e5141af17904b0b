// Failures of a report run after its log is open: text memory running out
// during the scan (code 14) resumes at the writing stage with what was
// gathered and ends with the three warning lines; a header whose origin or
// speed never ends (code 6 in step 28 or 29) is logged, and its search ends
// with the line however long the line is; a row index outside the buffer in
// the writer (code 9) ends the run through the error line instead of
// resuming the writer again.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/report_run.h"
#include "app/run_options.h"
#include "report/report_test_text.h"
#include "support/test_support.h"

namespace logtaly {
namespace {

using testing::crlfLines;
using testing::textAt;

const std::string kCfg = "ACT.LOG\r\nThe Pit\r\nJoe Sysop\r\nOUT.BUL\r\nY\r\nN\r\nD\r\nN\r\nY\r\n";

// Three calls of 12/25/95 (the test platform's day) after the line that the
// date search passes over.
const std::string kThreeCalls =
    "BBS up\r\n"
    "10:01 ANN SMITH [1] - SPRINGFIELD at 2400 baud 12/25/95\r\n"
    "10:20 Off by carrier  Time logged: 19 min\r\n"
    "10:30 BOB JONES [2] - SHELBYVILLE at 14400 baud 12/25/95\r\n"
    "10:45 Signed off  Time logged: 15 min\r\n"
    "11:00 CAROL KING [3] - OGDENVILLE at 9600 baud 12/25/95\r\n"
    "11:10 Signed off  Time logged: 10 min\r\n";

int runInMemory(testing::TestPlatform& test, const std::string& log) {
  test.files.files["LOGTALY.CFG"] = kCfg;
  test.files.files["ACT.LOG"] = log;
  RunOptions options;
  options.cfgPath = "LOGTALY.CFG";
  return runReport(test.platform, options);
}

// The table lines of a bulletin: after the ten header lines, up to the table's
// bottom edge.
std::vector<std::string> tableOf(const std::string& bulletin) {
  const std::vector<std::string> lines = crlfLines(bulletin);
  std::vector<std::string> table;
  for (std::size_t i = 10; i < lines.size() && lines[i].rfind("@0F@\xC0\xC4", 0) != 0; ++i) {
    table.push_back(lines[i]);
  }
  return table;
}

TEST(TextMemory, RunningOutWritesWhatWasGatheredAndWarns) {
  std::vector<std::string> fullTable;
  {
    testing::TestPlatform test;
    ASSERT_EQ(runInMemory(test, kThreeCalls), 0);
    fullTable = tableOf(test.files.files["OUT.BUL"]);
  }
  ASSERT_EQ(fullTable.size(), 3u);
  // Room for the first two rows only: keeping the third fails with code 14.
  testing::TestPlatform test;
  test.memory =
      FixedMemory{500000, static_cast<std::int64_t>(fullTable[0].size() + fullTable[1].size())};
  EXPECT_EQ(runInMemory(test, kThreeCalls), 0);
  EXPECT_FALSE(test.files.exists("LOGTALY.ERR"));
  // The third call was counted, so its slot is written, empty.
  EXPECT_EQ(tableOf(test.files.files["OUT.BUL"]),
            (std::vector<std::string>{fullTable[0], fullTable[1], ""}));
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
  EXPECT_EQ(runInMemory(test, kThreeCalls), 0);
  EXPECT_EQ(tableOf(test.files.files["OUT.BUL"]).size(), 3u);
  EXPECT_EQ(testing::trimmedRow(test.screen, 14), "\xB3" + std::string(78, ' ') + "\xB3");
}

// A line far longer than the 32767 columns the header searches can count: the
// run still ends at once, logging code 6 in the search's step.
TEST(UnendingHeader, IsLoggedInTheStepOfItsSearch) {
  struct Case {
    const char* what;
    std::string header;
    int step;
  };
  const Case cases[] = {
      {"origin ends past every column",
       "10:01 ANN [1] - " + std::string(200000, 'X') + " at 2400 baud 12/25/95", 28},
      {"speed never ends", "10:01 ANN [1] - SPRINGFIELD at 12/25/95", 29},
      {"speed past every column", "10:01 ANN [1] - X at " + std::string(200000, '9') + " 12/25/95",
       29},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TestPlatform test;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(runInMemory(test, "BBS up\r\n" + c.header + "\r\n10:20 Signed off\r\n"), 1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    const std::string line =
        "Error  6  occurred in line  " + std::to_string(c.step) + "  on 12-25-1995 at 13:45:07!!";
    EXPECT_EQ(test.files.files["LOGTALY.ERR"], line + "\r\n");
    EXPECT_FALSE(test.files.exists("OUT.BUL"));
  }
}

// ENTIRE counts stored rows: with over 100 calls of which none stored a row
// the box end is 1, a quarter is 0, and the last cut of the division falls on
// slot -1.
TEST(RowIndex, OutsideTheBufferInTheWriterIsLoggedOnce) {
  testing::TestPlatform test;
  test.files.files["LOGTALY.CFG"] =
      "ACT.LOG\r\nThe Pit\r\nJoe Sysop\r\nOUT.BUL\r\nY\r\nN\r\nE\r\nN\r\nY\r\n";
  std::string log;
  for (int i = 0; i < 101; ++i) log += "10:00 NO BRACKETS HERE 12/25/95\r\n";
  test.files.files["ACT.LOG"] = log;
  test.files.files["OUT.BUL"] = "OLD BULLETIN\r\n";
  RunOptions options;
  options.cfgPath = "LOGTALY.CFG";
  EXPECT_EQ(runReport(test.platform, options), 1);
  EXPECT_EQ(test.files.files["LOGTALY.ERR"],
            "Error  9  occurred in line  1800  on 12-25-1995 at 13:45:07!!\r\n");
  EXPECT_EQ(test.files.files["OUT.BUL"], "OLD BULLETIN\r\n");
}

}  // namespace
}  // namespace logtaly
