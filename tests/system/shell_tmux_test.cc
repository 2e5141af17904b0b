// SPDX-License-Identifier: MIT
// logtaly started from an interactive shell in a tmux pane, as a sysop runs
// it: after every kind of exit the shell's prompt and what the shell prints
// next come under the screen logtaly left, which stays whole.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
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

// After Ctrl-C the program ends by SIGINT: the shell drops the rest of the
// command line, starts a fresh line and shows its prompt there; typed next,
// "echo $?" says 130.
int statusAfterCtrlC(TmuxPane& pane) {
  if (!pane.waitForPrompt()) return -1;
  pane.type("echo $? > .pane-status");
  pane.press("Enter");
  return pane.waitForExit();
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
  ASSERT_EQ(statusAfterCtrlC(pane), 130);
  // The box whole in rows 1 to 22, the cursor was left on row 23, where the
  // shell's line end went; its prompt and the line typed into it come under.
  const std::vector<PaneRow> rows = pane.screen(false);
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_EQ(glyphsOf(rows[0], 1, 80), EDITOR_TOP);
  EXPECT_EQ(glyphsOf(rows[15], 7, 16), "Change anything?");
  EXPECT_EQ(glyphsOf(rows[21], 1, 80), BOTTOM);
  EXPECT_EQ(glyphsOf(rows[22], 1, 80), "");
  EXPECT_EQ(glyphsOf(rows[23], 1, 80), "$ echo $? > .pane-status");
  EXPECT_EQ(glyphsOf(rows[24], 1, 80), "$");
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
  ASSERT_EQ(statusAfterCtrlC(pane), 130);
  // The window scrolled once, so the cursor stood on row 25 under the
  // screen's last row ("? " of the last answer); the shell's line end, its
  // prompt and the line typed into it scrolled it twice more.
  const std::vector<PaneRow> rows = pane.screen(false);
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_EQ(glyphsOf(rows[20], 1, 80), "Redo from start");
  EXPECT_EQ(glyphsOf(rows[21], 1, 80), "?");
  EXPECT_EQ(glyphsOf(rows[22], 1, 80), "");
  EXPECT_EQ(glyphsOf(rows[23], 1, 80), "$ echo $? > .pane-status");
  EXPECT_EQ(glyphsOf(rows[24], 1, 80), "$");
}

// Ctrl-C in the editor stops a shell loop of runs at the first one, as it
// stops any command, and leaves the terminal's settings as they were.
TEST_F(ShellInTmux, CtrlCStopsALoopOfRunsAndRestoresTheTerminal) {
  TmuxPane& pane = startShell(80, 25);
  ASSERT_TRUE(pane.waitForPrompt());
  pane.type(
      "stty -g > stty.before; bash -c 'for i in 1 2 3; do \"$0\" /C /N; echo run $i over; done' '" +
      std::string(LOGTALY_BINARY) + "'");
  pane.press("Enter");
  ASSERT_TRUE(pane.waitForText(5, 3, "Full path\\filename of CFG file"));
  pane.press("C-c");
  ASSERT_EQ(statusAfterCtrlC(pane), 130);
  pane.type("stty -g > stty.after");
  pane.press("Enter");
  ASSERT_TRUE(pane.waitForPrompt());
  const std::string history = pane.history();
  EXPECT_EQ(history.find("run 1 over"), std::string::npos) << "the loop went on";
  for (int i = 0; i < 100 && !work.exists("stty.after"); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_EQ(work.read("stty.after"), work.read("stty.before"));
  EXPECT_FALSE(work.exists("LOGTALY.CFG"));
}

// A report run stopped by SIGTERM (here while it waits for its log, a named
// pipe nobody writes) ends by that signal once the screen and the terminal
// are put right: the shell says so and its $? is 143; nothing is written.
TEST_F(ShellInTmux, ReportRunKilledBySigtermEndsByIt) {
  work.write("LOGTALY.CFG", ENTIRE_CFG);
  ASSERT_EQ(::mkfifo(work.file("ACT.LOG").c_str(), 0600), 0);
  TmuxPane& pane = startShell(80, 25);
  ASSERT_TRUE(pane.waitForPrompt());
  // The settings first, on a line of their own: the run is then the only
  // child of the shell.
  pane.type("stty -g > stty.before");
  pane.press("Enter");
  for (int i = 0; i < 100 && !work.exists("stty.before"); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  pane.type("'" + std::string(LOGTALY_BINARY) + "'");
  pane.press("Enter");
  const pid_t run = pane.shellChild();
  ASSERT_GT(run, 0);
  // The run blocks opening the log, its screen not yet drawn, until a
  // writer comes: none does. The final screen is drawn on the way out.
  for (int i = 0; i < 250 && testing::readFile("/proc/" + std::to_string(run) + "/wchan") !=
                                 "wait_for_partner";
       ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ASSERT_EQ(::kill(run, SIGTERM), 0);
  ASSERT_TRUE(pane.waitForPrompt());
  pane.type("echo $? > .pane-status; stty -g > stty.after");
  pane.press("Enter");
  ASSERT_EQ(pane.waitForExit(), 128 + SIGTERM);
  for (int i = 0; i < 100 && !work.exists("stty.after"); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_EQ(work.read("stty.after"), work.read("stty.before"));
  const std::vector<PaneRow> rows = pane.screen(false);
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_EQ(glyphsOf(rows[0], 1, 80), STATUS_TOP);
  EXPECT_EQ(glyphsOf(rows[21], 1, 80), BOTTOM);
  EXPECT_FALSE(work.exists("OUT.BUL"));
  EXPECT_FALSE(work.exists("LOGTALY.ERR"));
}

// A window narrower than the screen's 80 columns gets what the run did in
// lines that fit, on standard output, without a box or an escape; the
// failure's own lines are on standard error as always.
TEST_F(ShellInTmux, NarrowTerminalGetsTheOutcomeInLinesThatFit) {
  work.write("LOGTALY.CFG", testing::cfgText({.scope = "E", .rip = "Y"}));
  work.write("ACT.LOG", LOG);
  TmuxPane& pane = startShell(40, 20);
  pane.runInShell({});
  ASSERT_EQ(pane.waitForExit(), 0);
  std::remove(work.file(".pane-status").c_str());
  pane.runInShell({"NONE.CFG"});
  ASSERT_EQ(pane.waitForExit(), 1);
  const std::string history = pane.history();
  const std::string expected =
      "Bulletin written: OUT.BUL\n"
      "RIP file written: OUT.RIP\n"
      "Calls: 1\n"
      "$ ";
  EXPECT_NE(history.find(expected), std::string::npos) << history;
  // Standard error's lines as they were, then the outcome.
  const std::string failure = "Bad input filename: NONE.CFG!\nlogtaly: " + work.path() +
                              "/NONE.CFG: No such file or directory\n"
                              "logtaly: hint: write one with logtaly /C NONE.CFG\n";
  EXPECT_NE(history.find(failure + "No bulletin written.\n"), std::string::npos) << history;
  EXPECT_EQ(history.find("smaller than"), std::string::npos) << history;
  EXPECT_EQ(history.find("Logtaly v2.0"), std::string::npos) << history;
  EXPECT_EQ(history.find("\x1b"), std::string::npos);
  // No line wrapped: each fits the 40 columns.
  for (const PaneRow& row : pane.screen(false)) EXPECT_LE(row.size(), 40u);
}

// Wide enough but short, the window gets the note and the same plain text
// as standard output in a file.
TEST_F(ShellInTmux, ShortTerminalGetsANoteAndThePlainScreenAtExit) {
  TmuxPane& pane = startShell(80, 20);
  pane.runInShell({});
  ASSERT_EQ(pane.waitForExit(), 1);
  const testing::RunResult plain = testing::runLogtaly(work.path(), {});
  ASSERT_EQ(plain.status, 1);
  const std::string history = pane.history();
  const std::string note =
      "logtaly: the terminal is 80x20, smaller than 80x24; the final screen is "
      "printed as plain text at exit\n";
  const std::size_t at = history.find(note);
  ASSERT_NE(at, std::string::npos) << history;
  // The note, the failure's lines (standard error, written when it happens),
  // then the same plain text as with standard output in a file.
  const std::string failure = "Bad input filename: LOGTALY.CFG!\nlogtaly: " + work.path() +
                              "/LOGTALY.CFG: No such file or directory\n"
                              "logtaly: hint: write one with logtaly /C\n";
  EXPECT_EQ(plain.errors, failure);
  EXPECT_EQ(history.substr(at + note.size(), failure.size() + plain.output.size()),
            failure + plain.output)
      << history;
  EXPECT_EQ(history.find("\x1b"), std::string::npos);
}

}  // namespace
}  // namespace logtaly
