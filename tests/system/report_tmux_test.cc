// SPDX-License-Identifier: MIT
// A whole report run on a real terminal: logtaly reads a small ENTIRE log in
// an 80x25 tmux pane, and the final screen is read back with its colours.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "support/cfg_builder.h"
#include "support/tmux_pane.h"

namespace logtaly {
namespace {

using testing::ExpectedFrame;
using testing::glyphsOf;
using testing::PaneCell;
using testing::PaneRow;
using testing::TmuxPane;

// ANSI colours of the PC colours the status screen uses.
constexpr int ANSI_YELLOW = 93;
constexpr int ANSI_BRIGHT_WHITE = 97;
constexpr int ANSI_LIGHT_RED = 91;
constexpr int ANSI_BLUE_BACKGROUND = 44;

class ReportInTmux : public testing::TmuxTest {
 protected:
  void writeEntireRun() {
    work.write("LOGTALY.CFG", testing::cfgText({.scope = "E"}));
    work.write("ACT.LOG",
               "BBS up at 08:00                     12/20/95\r\n"
               "14:02 SAMPLE USER [Level 10] - ANYTOWN, ST at 2400 baud 12/20/95\r\n"
               "14:03   New user added to the user base\r\n"
               "14:20 Off by carrier loss.  Time logged: 18 minutes\r\n"
               "09:15 JANE DOE [Level 20] - SPRINGFIELD, IL at 14400 baud 12/21/95\r\n"
               "09:40 Exceeded time limit.  Time logged: 25 minutes\r\n");
  }
  // The final screen of writeEntireRun's run in a pane of `height` rows:
  // 80x24 is as large a terminal as the screen needs.
  void checkEntireRunFinalScreen(int height);
};

void ReportInTmux::checkEntireRunFinalScreen(int height) {
  writeEntireRun();
  TmuxPane& pane = startPane(80, height);
  ASSERT_EQ(pane.waitForExit(), 0);
  EXPECT_TRUE(work.exists("OUT.BUL"));
  EXPECT_EQ(pane.history().find("smaller than"), std::string::npos);

  ExpectedFrame box("[ Logtaly v2.0 ]", 31);
  box.put(4, 29, "Checking CONFIG File..");
  box.put(6, 25, "Searching for Today's Date ( )");
  box.putGlyph(6, 53, "√");
  box.put(8, 25, "Reading through the data (|)");
  box.put(11, 18, "Now writing File: OUT.BUL");
  box.put(20, 5, "Caller #2");
  box.put(20, 45, "JANE DOE at 14400    ");
  box.put(21, 45, "Date on 12/21   ");
  const std::vector<PaneRow> rows = pane.screen(false);
  ASSERT_GE(rows.size(), 22u);
  for (int row = 1; row <= 22; ++row) {
    if (row == 21) continue;  // the free memory of this machine, below
    EXPECT_EQ(glyphsOf(rows[row - 1], 1, 80), box.row(row)) << "row " << row;
  }
  const std::string row21 = glyphsOf(rows[20], 1, 80);
  const std::string dateOn = "Date on 12/21   ";
  EXPECT_TRUE(std::regex_match(row21, std::regex("│   Free memory:  [0-9]+ +" + dateOn + " +│")))
      << row21;
  for (std::size_t row = 22; row < rows.size(); ++row) {
    EXPECT_EQ(glyphsOf(rows[row], 1, 80), "") << "row " << row + 1;
  }

  const std::vector<PaneRow> cells = pane.screen(true);
  ASSERT_GE(cells.size(), 22u);
  struct Expected {
    int row, column, foreground;
  };
  for (const Expected& e : {
           Expected{1, 1, ANSI_YELLOW},         // the box
           Expected{1, 31, ANSI_BRIGHT_WHITE},  // the banner
           Expected{4, 29, ANSI_BRIGHT_WHITE},  // the labels, done
           Expected{6, 25, ANSI_BRIGHT_WHITE},
           Expected{6, 53, ANSI_LIGHT_RED},  // the check mark
           Expected{6, 54, ANSI_BRIGHT_WHITE},
           Expected{8, 25, ANSI_BRIGHT_WHITE},
           Expected{11, 18, ANSI_BRIGHT_WHITE},
           Expected{20, 5, ANSI_BRIGHT_WHITE},  // caller count
           Expected{21, 5, ANSI_BRIGHT_WHITE},  // free memory, above 200000
           Expected{21, 80, ANSI_YELLOW},
       }) {
    const PaneCell& cell = cells[e.row - 1][e.column - 1];
    EXPECT_EQ(cell.foreground, e.foreground) << "row " << e.row << ", column " << e.column;
    EXPECT_EQ(cell.background, ANSI_BLUE_BACKGROUND) << "row " << e.row << ", column " << e.column;
  }
  // The run ends with the cursor at row 23, column 1, under the box: where
  // the shell's prompt comes next.
  EXPECT_EQ(pane.value("#{cursor_x},#{cursor_y}"), "0,22");
}

TEST_F(ReportInTmux, EntireRunFinalScreen) { checkEntireRunFinalScreen(25); }

TEST_F(ReportInTmux, EntireRunFinalScreenAt80x24) { checkEntireRunFinalScreen(24); }

// At 80x24 the screen is drawn while the run works: here the ACTIVITY log is
// a pipe that the test fills a line at a time, and the pane shows the scan's
// screen in colour while the run still waits for the rest of the log.
TEST_F(ReportInTmux, RunAt80x24DrawsLive) {
  writeEntireRun();
  const std::string logPath = work.path() + "/ACT.LOG";
  ::unlink(logPath.c_str());
  ASSERT_EQ(::mkfifo(logPath.c_str(), 0644), 0);
  TmuxPane& pane = startPane(80, 24);
  const int log = ::open(logPath.c_str(), O_WRONLY);  // waits for the run to open it
  ASSERT_GE(log, 0);
  const auto put = [log](const std::string& text) {
    ASSERT_EQ(::write(log, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  };
  put("BBS up at 08:00                     12/20/95\r\n"
      "09:15 JANE DOE [Level 20] - SPRINGFIELD, IL at 14400 baud 12/21/95\r\n");
  // A frame goes out at the first change after the frame time: a line read.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  put("09:20   New user added to the user base\r\n");
  ASSERT_TRUE(pane.waitForText(20, 45, "JANE DOE at 14400"));
  const std::vector<PaneRow> cells = pane.screen(true);
  ASSERT_GE(cells.size(), 20u);
  EXPECT_EQ(glyphsOf(cells[0], 31, 16), "[ Logtaly v2.0 ]");
  EXPECT_EQ(cells[0][30].foreground, ANSI_BRIGHT_WHITE);
  EXPECT_EQ(cells[19][44].background, ANSI_BLUE_BACKGROUND);
  EXPECT_EQ(glyphsOf(cells[19], 5, 9), "Caller #1");
  EXPECT_FALSE(work.exists(".pane-status")) << "the run is still reading";
  put("09:40 Exceeded time limit.  Time logged: 25 minutes\r\n");
  ::close(log);
  ASSERT_EQ(pane.waitForExit(), 0);
  EXPECT_TRUE(work.exists("OUT.BUL"));
}

}  // namespace
}  // namespace logtaly
