// SPDX-License-Identifier: MIT
// The report run's fixed failure messages, through the real executable: the
// final screen comes out as plain text because standard output is a file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cfg_builder.h"
#include "support/log_builder.h"
#include "support/test_support.h"

namespace logtaly {
namespace {

using testing::outputRows;
using testing::RunResult;
using testing::TempDir;

// Each test fills a fresh temporary folder with the CFG, log and error files its case needs, runs
// the program there and checks what comes out. The FailureMessages tests compare screen rows with
// an expected 22-row frame, either whole through frameWith or as a single row built by padded. The
// ErrorLog tests look at files instead: what the run put in OUT.BUL, and whether LOGTALY.ERR was
// created or changed.
std::string repeat(const std::string& glyph, int times) {
  std::string s;
  // A box glyph is several bytes in UTF-8, so the std::string(count, char) constructor cannot
  // repeat it.
  for (int i = 0; i < times; ++i) s += glyph;
  return s;
}

// 29 + 16 for the title + 33 makes 78 columns, the same inner width as SIDE and BOTTOM; with the
// corners a row is 80 columns.
const std::string TOP = "╒" + repeat("═", 29) + "[ Logtaly v2.0 ]" + repeat("═", 33) + "╕";
const std::string SIDE = "│" + std::string(78, ' ') + "│";
const std::string BOTTOM = "╘" + repeat("═", 78) + "╛";
const std::string CHECKING =
    "│" + std::string(27, ' ') + "Checking CONFIG File.." + std::string(29, ' ') + "│";

// The status frame with `changes` (row number from 1 -> text) applied.
std::vector<std::string> frameWith(const std::vector<std::pair<int, std::string>>& changes) {
  std::vector<std::string> rows{TOP};
  for (int row = 2; row <= 21; ++row) rows.push_back(SIDE);
  rows.push_back(BOTTOM);
  rows[3] = CHECKING;
  // Row numbers start at 1 and vector indexes at 0, so row 5 replaces rows[4]. A row must lie in 1
  // to 22, as nothing checks it. Changes come after CHECKING, so one for row 4 would replace it.
  for (const auto& [row, text] : changes) rows[row - 1] = text;
  return rows;
}

// A frame row holding `text` from `column`, blank elsewhere up to the border.
std::string padded(int column, const std::string& text) {
  // The border is column 1, so column 15 takes 13 blanks before the text; 40 characters of text
  // then leave 80 - 15 - 40 = 25 blanks before the right border in column 80. The text must be
  // ASCII, since size() counts bytes, and must fit: the subtraction is unsigned and would wrap to
  // a huge count.
  return "│" + std::string(static_cast<std::size_t>(column - 2), ' ') + text +
         std::string(80 - static_cast<std::size_t>(column) - text.size(), ' ') + "│";
}

TEST(FailureMessages, MissingCfgFile) {
  TempDir dir;
  const RunResult result = testing::runLogtaly(dir.path(), {});
  EXPECT_EQ(result.status, 1);
  // The message starts in column 1, over the left border: 32 characters + 47 blanks + the right
  // border make 80.
  EXPECT_EQ(outputRows(result.output),
            frameWith({{5, "Bad input filename: LOGTALY.CFG!" + std::string(47, ' ') + "│"}}));
  EXPECT_FALSE(dir.exists("LOGTALY.ERR"));
}

TEST(FailureMessages, CfgNameIsUpperCasedAndLongLogOptionCut) {
  TempDir dir;
  const RunResult result = testing::runLogtaly(dir.path(), {"my.cfg", "/o"});
  EXPECT_EQ(outputRows(result.output)[4],
            "Bad input filename: MY.CFG!" + std::string(52, ' ') + "│");
}

TEST(FailureMessages, EightLineCfgFile) {
  TempDir dir;
  // One line short of the nine values a CFG file holds.
  dir.write("LOGTALY.CFG", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n");
  const RunResult result = testing::runLogtaly(dir.path(), {});
  EXPECT_EQ(result.status, 1);
  const std::string message = "Config file problems. Re-run \"LOGTALY.EXE /C\"";
  EXPECT_EQ(outputRows(result.output),
            frameWith({{5, message + std::string(79 - message.size(), ' ') + "│"}}));
  EXPECT_FALSE(dir.exists("LOGTALY.ERR"));
}

TEST(FailureMessages, MissingActivityLog) {
  TempDir dir;
  dir.write("LOGTALY.CFG", testing::cfgText());
  const RunResult result = testing::runLogtaly(dir.path(), {});
  EXPECT_EQ(result.status, 1);
  const std::vector<std::string> rows = outputRows(result.output);
  // An ASSERT, because rows[6] below would read past the end of a shorter screen.
  ASSERT_EQ(rows.size(), 22u);
  EXPECT_EQ(rows[6], padded(15, "No ACTIVITY log found (Line 1): ACT.LOG!"));
  EXPECT_FALSE(dir.exists("LOGTALY.ERR"));
}

TEST(FailureMessages, EmptyActivityLogInBothScopes) {
  for (const char* scope : {"D", "E"}) {
    SCOPED_TRACE(scope);
    TempDir dir;
    dir.write("LOGTALY.CFG", testing::cfgText({.scope = scope}));
    dir.write("ACT.LOG", "");
    const RunResult result = testing::runLogtaly(dir.path(), {});
    EXPECT_EQ(result.status, 1);
    const std::vector<std::string> rows = outputRows(result.output);
    ASSERT_EQ(rows.size(), 22u);
    EXPECT_EQ(rows[6], padded(15, "Your specified ACTIVITY log is EMPTY: ACT.LOG!"));
    EXPECT_FALSE(dir.exists("LOGTALY.ERR"));
  }
}

TEST(FailureMessages, EntireLogWithoutDatedLineIsEmpty) {
  TempDir dir;
  dir.write("LOGTALY.CFG", testing::cfgText({.scope = "E"}));
  // The log has bytes in it, so this reaches the EMPTY message by another path than a zero-length
  // file.
  dir.write("ACT.LOG", "BBS started\r\n08:00 Event: maintenance\r\n");
  const RunResult result = testing::runLogtaly(dir.path(), {});
  EXPECT_EQ(outputRows(result.output)[6],
            padded(15, "Your specified ACTIVITY log is EMPTY: ACT.LOG!"));
}

}  // namespace
}  // namespace logtaly

namespace logtaly {
namespace {

using testing::isErrorLine;

TEST(ErrorLog, UnparsableHeaderIsGivenUpAndLogsNothing) {
  TempDir dir;
  dir.write("LOGTALY.CFG", testing::cfgText());
  dir.write("ACT.LOG", "BBS up\r\n10:00 SOMEONE [1] - NOWHERE " + testing::todayLogDate() + "\r\n");
  // A line already in the file makes both an added line and a truncated file show up in the
  // comparison below.
  dir.write("LOGTALY.ERR", "an earlier line\r\n");
  const RunResult result = testing::runLogtaly(dir.path(), {});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(dir.read("LOGTALY.ERR"), "an earlier line\r\n");
  EXPECT_NE(dir.read("OUT.BUL").find("LS.: @0F@     1@09@"), std::string::npos);
}

TEST(ErrorLog, CountsPast32767AreWrittenWhole) {
  TempDir dir;
  dir.write("LOGTALY.CFG", testing::cfgText());
  testing::LogText log;
  log.line("BBS up");
  log.call({.time = "10:00",
            .name = "SOMEONE",
            .from = "TOWN",
            .date = testing::todayLogDate(),
            .events = std::vector<std::string>(32768, "10:01   Bulletin read"),
            .end = ""});
  dir.write("ACT.LOG", log.text());
  const RunResult result = testing::runLogtaly(dir.path(), {});
  EXPECT_EQ(result.status, 0);
  EXPECT_FALSE(dir.exists("LOGTALY.ERR"));
  EXPECT_NE(dir.read("OUT.BUL").find("D..: @0F@ 32768@05@B"), std::string::npos);
}

}  // namespace
}  // namespace logtaly
