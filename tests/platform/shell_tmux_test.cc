// SPDX-License-Identifier: MIT
// logtaly started from an interactive shell in a tmux pane, as a sysop runs
// it: after every kind of exit the shell's prompt and what the shell prints
// next come under the screen logtaly left, which stays whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cfg_builder.h"
#include "support/tmux_pane.h"

namespace logtaly {
namespace {

using testing::glyphsOf;
using testing::PaneRow;
using testing::repeated;
using testing::TmuxPane;

using ShellInTmux = testing::TmuxTest;

const std::string ENTIRE_CFG = testing::cfgText({.scope = "E"});
const std::string LOG =
    "BBS up at 08:00                     12/20/95\r\n"
    "14:02 SAMPLE USER [Level 10] - ANYTOWN, ST at 2400 baud 12/20/95\r\n"
    "14:20 Off by carrier loss.  Time logged: 18 minutes\r\n";

const std::string STATUS_TOP =
    "╒" + repeated("═", 29) + "[ Logtaly v2.0 ]" + repeated("═", 33) + "╕";
const std::string EDITOR_TOP =
    "╒" + repeated("═", 25) + "[ Logtaly v2.0 Config ]" + repeated("═", 30) + "╕";
const std::string BOTTOM = "╘" + repeated("═", 78) + "╛";

// Rows 1 to 22 hold the blue box with `top` as its first row, and `texts`
// (row, column, text) inside it; then the shell's "$ echo MARK", "MARK" and
// its next prompt.
void expectBoxThenMark(TmuxPane& pane, const std::string& top,
                       const std::vector<std::tuple<int, int, std::string>>& texts) {
  pane.type("echo MARK");
  pane.press("Enter");
  ASSERT_TRUE(pane.waitForText(24, 1, "MARK"));
  const std::vector<PaneRow> rows = pane.screen(false);
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_EQ(glyphsOf(rows[0], 1, 80), top);
  for (int row = 2; row <= 21; ++row) {
    EXPECT_EQ(glyphsOf(rows[row - 1], 1, 1), "│") << "row " << row;
    EXPECT_EQ(glyphsOf(rows[row - 1], 80, 1), "│") << "row " << row;
  }
  EXPECT_EQ(glyphsOf(rows[21], 1, 80), BOTTOM);
  for (const auto& [row, column, text] : texts) {
    EXPECT_EQ(glyphsOf(rows[row - 1], column, text.size()), text) << "row " << row;
  }
  EXPECT_EQ(glyphsOf(rows[22], 1, 80), "$ echo MARK");
  EXPECT_EQ(glyphsOf(rows[23], 1, 80), "MARK");
  EXPECT_EQ(glyphsOf(rows[24], 1, 80), "$");
}

TEST_F(ShellInTmux, PromptAfterAReportRunComesUnderTheBox) {
  work.write("LOGTALY.CFG", ENTIRE_CFG);
  work.write("ACT.LOG", LOG);
  TmuxPane& pane = startShell(80, 25);
  pane.runInShell({});
  ASSERT_EQ(pane.waitForExit(), 0);
  expectBoxThenMark(pane, STATUS_TOP,
                    {{11, 18, "Now writing File: OUT.BUL"}, {20, 45, "SAMPLE USER at 2400"}});
}

TEST_F(ShellInTmux, PromptAfterTheEditorWroteTheFileComesUnderTheBox) {
  work.write("LOGTALY.CFG", ENTIRE_CFG);
  TmuxPane& pane = startShell(80, 25);
  pane.runInShell({"/C"});
  ASSERT_TRUE(pane.waitForText(16, 7, "Change anything? "));
  pane.type("d");
  ASSERT_EQ(pane.waitForExit(), 0);
  expectBoxThenMark(
      pane, EDITOR_TOP,
      {{3, 4, "(1) CFG File:                LOGTALY.CFG"}, {21, 3, "Writing File.........."}});
}

TEST_F(ShellInTmux, PromptAfterCtrlCInTheEditorComesUnderTheBox) {
  work.write("LOGTALY.CFG", ENTIRE_CFG);
  TmuxPane& pane = startShell(80, 25);
  pane.runInShell({"/C"});
  ASSERT_TRUE(pane.waitForText(16, 7, "Change anything? "));
  // Rows 23 to 25, which the review screen clears in black, are in the
  // terminal's own colours.
  const std::vector<PaneRow> cells = pane.screen(true);
  for (std::size_t row = 22; row < cells.size(); ++row) {
    for (const testing::PaneCell& cell : cells[row]) {
      EXPECT_EQ(cell.background, 49) << "row " << row + 1;
    }
  }
  pane.press("C-c");
  ASSERT_EQ(pane.waitForExit(), 1);
  expectBoxThenMark(pane, EDITOR_TOP, {{16, 7, "Change anything?"}});
  EXPECT_EQ(work.read("LOGTALY.CFG"), ENTIRE_CFG);
}

TEST_F(ShellInTmux, ScreenDownToTheLastRowScrollsOnceForThePrompt) {
  work.write("LOGTALY.CFG", ENTIRE_CFG);
  TmuxPane& pane = startShell(80, 25);
  pane.runInShell({"/C"});
  ASSERT_TRUE(pane.waitForText(16, 7, "Change anything? "));
  // Key 3 (the BBS name) asks at row 17; each refused answer adds "Redo
  // from start" and a new "? " two rows lower, until the screen scrolls.
  pane.type("3");
  for (int i = 0; i < 5; ++i) {
    pane.type("a,b");
    pane.press("Enter");
  }
  ASSERT_TRUE(pane.waitForText(24, 1, "Redo from start"));
  pane.press("C-c");
  ASSERT_EQ(pane.waitForExit(), 1);
  // The window scrolled once, so the prompt stood on row 25 under the
  // screen's last row ("? " of the last answer); "echo MARK" and the next
  // prompt scrolled it twice more.
  pane.type("echo MARK");
  pane.press("Enter");
  ASSERT_TRUE(pane.waitForText(24, 1, "MARK"));
  const std::vector<PaneRow> rows = pane.screen(false);
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_EQ(glyphsOf(rows[20], 1, 80), "Redo from start");
  EXPECT_EQ(glyphsOf(rows[21], 1, 80), "?");
  EXPECT_EQ(glyphsOf(rows[22], 1, 80), "$ echo MARK");
  EXPECT_EQ(glyphsOf(rows[23], 1, 80), "MARK");
  EXPECT_EQ(glyphsOf(rows[24], 1, 80), "$");
}

TEST_F(ShellInTmux, SmallTerminalGetsANoteAndThePlainScreenAtExit) {
  TmuxPane& pane = startShell(60, 20);
  pane.runInShell({});
  ASSERT_EQ(pane.waitForExit(), 1);
  const testing::RunResult plain = testing::runLogtaly(work.path(), {});
  ASSERT_EQ(plain.status, 1);
  const std::string history = pane.history();
  const std::string note =
      "logtaly: the terminal is 60x20, smaller than 80x24; the final screen is "
      "printed as plain text at exit\n";
  const std::size_t at = history.find(note);
  ASSERT_NE(at, std::string::npos) << history;
  // The note, the failure's lines (standard error, written when it happens),
  // then the same plain text as with standard output in a file.
  const std::string failure = "Bad input filename: LOGTALY.CFG!\nlogtaly: " + work.path() +
                              "/LOGTALY.CFG: No such file or directory\n";
  EXPECT_EQ(plain.errors, failure);
  EXPECT_EQ(history.substr(at + note.size(), failure.size() + plain.output.size()),
            failure + plain.output)
      << history;
  EXPECT_EQ(history.find("\x1b"), std::string::npos);
}

}  // namespace
}  // namespace logtaly
