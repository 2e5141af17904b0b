// SPDX-License-Identifier: MIT
// The real program on a real terminal: logtaly runs in a tmux pane of a
// private tmux server, and the pane's final screen is read back cell by cell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cfg_builder.h"
#include "support/tmux_pane.h"

namespace logtaly {
namespace {

using testing::glyphsOf;
using testing::PaneCell;
using testing::PaneRow;
using testing::repeated;
using testing::TmuxPane;

using TerminalInTmux = testing::TmuxTest;

const std::string TOP_EDGE = "╒" + repeated("═", 29) + "[ Logtaly v2.0 ]" + repeated("═", 33) + "╕";
const std::string SIDE_ROW = "│" + std::string(78, ' ') + "│";
constexpr int ANSI_YELLOW = 93;
constexpr int ANSI_BRIGHT_WHITE = 97;
constexpr int ANSI_BLUE_BACKGROUND = 44;

// The screen of a run that found no CFG file: the box, the first label in
// yellow, the message under it, and the cursor under the box and the lines
// for standard error. `directory` is where the program ran; `scrolled`, how
// many rows those lines pushed the box up the pane.
void expectMissingCfgScreen(TmuxPane& pane, const std::string& directory, int scrolled) {
  const std::vector<PaneRow> rows = pane.screen(false);
  const auto row = [&](int number) { return rows[static_cast<std::size_t>(number - scrolled)]; };
  ASSERT_GE(rows.size(), static_cast<std::size_t>(25 - scrolled));
  if (scrolled == 0) {
    EXPECT_EQ(glyphsOf(row(0), 1, 80), TOP_EDGE);
  }
  EXPECT_EQ(glyphsOf(row(1), 1, 80), SIDE_ROW);
  EXPECT_EQ(glyphsOf(row(3), 29, 22), "Checking CONFIG File..");
  EXPECT_EQ(glyphsOf(row(4), 1, 32), "Bad input filename: LOGTALY.CFG!");
  EXPECT_EQ(glyphsOf(row(21), 1, 1), "╘");
  EXPECT_EQ(glyphsOf(row(21), 80, 1), "╛");

  const std::vector<PaneRow> cells = pane.screen(true);
  struct Expected {
    int row, column, foreground;
  };
  for (const Expected& e : {Expected{1, 1, ANSI_YELLOW}, Expected{1, 31, ANSI_BRIGHT_WHITE},
                            Expected{4, 29, ANSI_YELLOW}, Expected{4, 50, ANSI_YELLOW},
                            Expected{5, 1, ANSI_YELLOW}, Expected{21, 80, ANSI_YELLOW}}) {
    if (e.row <= scrolled) continue;
    const std::size_t at = static_cast<std::size_t>(e.row - 1 - scrolled);
    ASSERT_GT(cells.size(), at);
    ASSERT_GE(cells[at].size(), static_cast<std::size_t>(e.column));
    const PaneCell& cell = cells[at][e.column - 1];
    EXPECT_EQ(cell.foreground, e.foreground) << "row " << e.row << ", column " << e.column;
    EXPECT_EQ(cell.background, ANSI_BLUE_BACKGROUND) << "row " << e.row << ", column " << e.column;
  }
  // The failure's lines for standard error wait for the screen to be
  // finished and come below it, from row 23 (the message, the file and the
  // system's reason, the hint); the cursor then stands under them.
  EXPECT_EQ(glyphsOf(row(22), 1, 80), "Bad input filename: LOGTALY.CFG!");
  EXPECT_EQ(glyphsOf(row(23), 1, 80),
            "logtaly: " + directory + "/LOGTALY.CFG: No such file or directory");
  EXPECT_EQ(glyphsOf(row(24), 1, 80), "logtaly: hint: write one with logtaly /C");
  EXPECT_EQ(pane.value("#{cursor_x},#{cursor_y}"), "0," + std::to_string(25 - scrolled));
  EXPECT_EQ(pane.value("#{alternate_on}"), "0");
}

// At 80x25 the three lines under the box take the last two rows and one
// more: the box's top edge scrolls away, as it does in any terminal.
TEST_F(TerminalInTmux, MissingCfgScreen) {
  TmuxPane& pane = startPane(80, 25);
  ASSERT_EQ(pane.waitForExit(), 1);
  expectMissingCfgScreen(pane, work.path(), 1);
}

TEST_F(TerminalInTmux, LargerPaneKeepsTheLayoutTopLeft) {
  TmuxPane& pane = startPane(100, 30);
  ASSERT_EQ(pane.waitForExit(), 1);
  expectMissingCfgScreen(pane, work.path(), 0);
  const std::vector<PaneRow> cells = pane.screen(true);
  for (std::size_t row = 0; row < cells.size(); ++row) {
    // Beyond the model the pane is blank in the terminal's own colours.
    for (std::size_t column = 80; column < cells[row].size(); ++column) {
      EXPECT_EQ(cells[row][column].glyph, " ") << row + 1 << "," << column + 1;
      EXPECT_EQ(cells[row][column].background, 49) << row + 1 << "," << column + 1;
    }
    if (row >= 26) {
      EXPECT_TRUE(cells[row].empty()) << "row " << row + 1;
    }
  }
}

TEST_F(TerminalInTmux, ControlBytesOfTheCfgShowAsGlyphs) {
  // An ACTIVITY log path full of terminal commands: clear the screen, set the
  // title, switch to the alternate screen, shift to the graphics set,
  // backspace, form feed, bell.
  const std::string path = "LOG\x1b[2J\x1b]0;PWNED\x07\x1b[?1049h\x0e\x08\x0cLOG";
  work.write("LOGTALY.CFG", testing::cfgText({.activityLog = path}));
  // Tall enough for the lines below the screen without scrolling.
  TmuxPane& pane = startPane(80, 30);
  ASSERT_EQ(pane.waitForExit(), 1);
  const std::vector<PaneRow> rows = pane.screen(false);
  ASSERT_GE(rows.size(), 26u);
  EXPECT_EQ(glyphsOf(rows[0], 1, 80), TOP_EDGE);
  EXPECT_EQ(glyphsOf(rows[3], 29, 22), "Checking CONFIG File..");
  EXPECT_EQ(glyphsOf(rows[6], 15, 64),
            "No ACTIVITY log found (Line 1): LOG←[2J←]0;PWNED•←[?1049h♫◘♀LOG!");
  EXPECT_EQ(glyphsOf(rows[6], 80, 1), "│");
  // The same line on standard error, below the screen, with the same glyphs.
  EXPECT_EQ(glyphsOf(rows[22], 1, 80),
            "No ACTIVITY log found (Line 1): LOG←[2J←]0;PWNED•←[?1049h♫◘♀LOG!");
  // The file's line names it with its control bytes as "?"; it takes two
  // rows of the pane.
  const std::string fileLine =
      "logtaly: " + work.path() + "/LOG?[2J?]0;PWNED??[?1049h???LOG: No such file or directory";
  ASSERT_GT(fileLine.size(), 80u);
  std::string firstRow = fileLine.substr(0, 80);
  while (firstRow.back() == ' ') firstRow.pop_back();  // as glyphsOf trims it
  EXPECT_EQ(glyphsOf(rows[23], 1, 80), firstRow);
  EXPECT_EQ(glyphsOf(rows[24], 1, 80), fileLine.substr(80));
  EXPECT_EQ(glyphsOf(rows[25], 1, 80), "logtaly: hint: line 1 of LOGTALY.CFG names it");
  EXPECT_EQ(pane.value("#{cursor_x},#{cursor_y}"), "0,26");  // row 27, column 1
  EXPECT_EQ(pane.value("#{alternate_on}"), "0");
  EXPECT_EQ(pane.value("#{pane_title}").find("PWNED"), std::string::npos);
}

}  // namespace
}  // namespace logtaly
