// SPDX-License-Identifier: MIT
// The terminal view in a real terminal: logtaly-view in a tmux pane, the pane
// read back cell by cell with its colours.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/tmux_pane.h"
#include "view/view_test_util.h"

namespace logtaly {
namespace {

using testing::glyphsOf;
using testing::PaneCell;
using testing::PaneRow;
using testing::repeated;
using testing::TmuxPane;

// SGR numbers of the PC colours as the viewer sends them.
constexpr int FG_MAGENTA = 35, FG_LIGHT_MAGENTA = 95, FG_LIGHT_GREY = 37, FG_DARK_GREY = 90;
constexpr int FG_BRIGHT_WHITE = 97, FG_LIGHT_GREEN = 92, FG_BLACK = 30;
constexpr int BG_BLACK = 40, BG_RED = 41, BG_LIGHT_RED = 101, BG_LIGHT_GREY = 47;

struct ExpectedCell {
  int row, column;
  std::string glyph;
  int foreground, background;
  bool blink;
};

void expectCells(const std::vector<PaneRow>& rows, const std::vector<ExpectedCell>& cells) {
  for (const ExpectedCell& e : cells) {
    ASSERT_GE(rows.size(), static_cast<std::size_t>(e.row));
    const PaneRow& row = rows[static_cast<std::size_t>(e.row - 1)];
    ASSERT_GE(row.size(), static_cast<std::size_t>(e.column)) << "row " << e.row;
    const PaneCell& cell = row[static_cast<std::size_t>(e.column - 1)];
    EXPECT_EQ(cell.glyph, e.glyph) << e.row << "," << e.column;
    EXPECT_EQ(cell.foreground, e.foreground) << e.row << "," << e.column;
    EXPECT_EQ(cell.background, e.background) << e.row << "," << e.column;
    EXPECT_EQ(cell.blink, e.blink) << e.row << "," << e.column;
  }
}

// The viewer's arguments for a pane where no pager can be started: no
// $PAGER, and no less or more on PATH. The view then pages itself.
std::vector<std::string> withoutPager(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(),
                   {"-u", "PAGER", "PATH=/nonexistent-folder", LOGTALY_VIEW_BINARY});
  return arguments;
}
constexpr const char* ENV = "/usr/bin/env";

// The example bulletin shown without pauses, with ICE colours or without:
// the screen cleared, then its lines from row 1 on (it has fewer lines than
// the pane).
class ExampleInTmux : public testing::TmuxTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ExampleInTmux, ShowsTheBulletinInItsColours) {
  const bool ice = GetParam();
  ASSERT_TRUE(testing::makeExampleBulletin(work));
  std::vector<std::string> arguments = {"--no-pager", "TODAY.BUL"};
  if (ice) arguments.insert(arguments.begin(), "--ice");
  TmuxPane& pane = startPane(80, 40, arguments, LOGTALY_VIEW_BINARY);
  ASSERT_EQ(pane.waitForExit(), 0);

  const std::vector<PaneRow> rows = pane.screen(true);
  // The title box: its top edge, the name bar with "The Sample BBS" after
  // 22 blanks, the bottom edge.
  const std::string edge =
      repeated("─", 16) + "∙ ∙  ∙" + std::string(32, ' ') + "∙  ∙ ∙" + repeated("─", 17);
  ASSERT_GE(rows.size(), 20u);
  EXPECT_EQ(glyphsOf(rows[0], 1, 79), "┌" + edge + "┐");
  EXPECT_EQ(glyphsOf(rows[1], 1, 79), "│" + repeated("▒", 10) + std::string(22, ' ') +
                                          "The Sample BBS" + std::string(21, ' ') +
                                          repeated("▒", 10) + "│");
  EXPECT_EQ(glyphsOf(rows[2], 1, 79), "└" + edge + "┘");
  // The first caller row and the first statistics line.
  EXPECT_EQ(glyphsOf(rows[10], 1, 30), "│   14:02 SAMPLE USER         ");
  EXPECT_EQ(glyphsOf(rows[19], 1, 25), " NUMBER 0F CALLS.:      7");

  const int flagBackground = ice ? BG_LIGHT_RED : BG_RED;
  expectCells(rows, {
                        // The box edge in its four colours.
                        {1, 1, "┌", FG_BRIGHT_WHITE, BG_BLACK, false},
                        {1, 3, "─", FG_MAGENTA, BG_BLACK, false},
                        {1, 5, "─", FG_LIGHT_MAGENTA, BG_BLACK, false},
                        {1, 7, "─", FG_LIGHT_GREY, BG_BLACK, false},
                        {1, 9, "─", FG_DARK_GREY, BG_BLACK, false},
                        {1, 79, "┐", FG_BRIGHT_WHITE, BG_BLACK, false},
                        {2, 34, "T", FG_BRIGHT_WHITE, BG_BLACK, false},
                        // The carrier-drop flag: white on red with the top bit.
                        {11, 65, "C", FG_BRIGHT_WHITE, flagBackground, !ice},
                        {11, 66, "N", FG_LIGHT_GREEN, BG_BLACK, false},
                        {11, 67, "*", FG_DARK_GREY, BG_BLACK, false},
                        // The number of calls.
                        {20, 2, "N", FG_MAGENTA, BG_BLACK, false},
                        {20, 25, "7", FG_BRIGHT_WHITE, BG_BLACK, false},
                    });
  // Nothing after the bulletin's last lines, and the cursor on a fresh line.
  for (std::size_t row = 32; row < rows.size(); ++row) {
    EXPECT_EQ(glyphsOf(rows[row], 1, 80), "") << "row " << row + 1;
  }
  EXPECT_EQ(pane.value("#{cursor_x}"), "0");
}

INSTANTIATE_TEST_SUITE_P(ViewInTmux, ExampleInTmux, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& colours) {
                           return colours.param ? "WithIceColours" : "Blinking";
                         });

// A small file with a pause: the prompt, and what each answer does.
const char* PAUSED_FILE = "@0F@before\r\n@PAUSE@\r\nafter\r\n";

struct PauseCase {
  std::string key;  // the tmux name of the key pressed at the prompt
  bool afterShown;
};

void PrintTo(const PauseCase& c, std::ostream* out) { *out << c.key; }

class PauseInTmux : public testing::TmuxTest, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(PauseInTmux, PromptWaitsForAKeyAndErasesItself) {
  const PauseCase& c = GetParam();
  work.write("P.BUL", PAUSED_FILE);
  TmuxPane& pane = startPane(80, 10, withoutPager({"P.BUL"}), ENV);
  ASSERT_TRUE(pane.waitForText(2, 1, "-- more --")) << c.key;
  const std::vector<PaneRow> rows = pane.screen(true);
  expectCells(rows, {{1, 1, "b", FG_BRIGHT_WHITE, BG_BLACK, false},
                     {2, 1, "-", FG_BLACK, BG_LIGHT_GREY, false}});
  const std::vector<PaneRow> waiting = pane.screen(false);
  ASSERT_GE(waiting.size(), 3u);
  EXPECT_EQ(glyphsOf(waiting[2], 1, 80), "") << "nothing after the prompt yet";
  pane.press(c.key);
  ASSERT_EQ(pane.waitForExit(), 0) << c.key;
  const std::vector<PaneRow> after = pane.screen(false);
  ASSERT_GE(after.size(), 2u);
  EXPECT_EQ(glyphsOf(after[0], 1, 80), "before");
  EXPECT_EQ(glyphsOf(after[1], 1, 80), "") << c.key;  // the prompt erased
  const std::string third = after.size() > 2 ? glyphsOf(after[2], 1, 80) : "";
  EXPECT_EQ(third, c.afterShown ? "after" : "") << c.key;
}

INSTANTIATE_TEST_SUITE_P(ViewInTmux, PauseInTmux,
                         ::testing::Values(PauseCase{"Space", true}, PauseCase{"Enter", true},
                                           PauseCase{"q", false}),
                         [](const ::testing::TestParamInfo<PauseCase>& key) {
                           return key.param.key;
                         });

// Stopped at the prompt by Ctrl-C, or by a terminate signal, from a shell
// that saves the terminal's settings before and after it: the viewer ends by
// that signal (the shell's $? is 128+N).
class StopInTmux : public testing::TmuxTest, public ::testing::WithParamInterface<bool> {};

TEST_P(StopInTmux, AtThePromptLeavesTheTerminalAsItWasAndEndsByTheSignal) {
  const bool bySignal = GetParam();
  work.write("P.BUL", PAUSED_FILE);
  // Wide enough for the command on one row.
  TmuxPane& pane = startShell(200, 10);
  ASSERT_TRUE(pane.waitForPrompt());
  // The settings first, on a line of their own: the viewer is then the only
  // child of the shell.
  pane.type("stty -a > stty.before");
  pane.press("Enter");
  for (int i = 0; i < 100 && !work.exists("stty.before"); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  pane.type(std::string("env -u PAGER PATH=/nonexistent-folder '") + LOGTALY_VIEW_BINARY +
            "' P.BUL");
  pane.press("Enter");
  ASSERT_TRUE(pane.waitForText(4, 1, "-- more --"));
  if (bySignal) {
    const pid_t viewer = pane.shellChild();
    ASSERT_GT(viewer, 0);
    ASSERT_EQ(::kill(viewer, SIGTERM), 0);
  } else {
    pane.press("C-c");
  }
  ASSERT_TRUE(pane.waitForPrompt());
  pane.type("echo $? > .pane-status; stty -a > stty.after");
  pane.press("Enter");
  EXPECT_EQ(pane.waitForExit(), 128 + (bySignal ? SIGTERM : SIGINT)) << bySignal;
  for (int i = 0; i < 100 && !work.exists("stty.after"); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ASSERT_TRUE(work.exists("stty.after"));
  EXPECT_EQ(work.read("stty.after"), work.read("stty.before")) << bySignal;
  const std::vector<PaneRow> after = pane.screen(true);
  ASSERT_GE(after.size(), 5u);
  EXPECT_EQ(glyphsOf(after[2], 1, 80), "before");
  if (!bySignal) {
    EXPECT_EQ(glyphsOf(after[3], 1, 80), "");  // the prompt erased
  }
  // The colours are the terminal's own again for what the shell wrote next.
  for (std::size_t row = 4; row < after.size(); ++row) {
    for (const testing::PaneCell& cell : after[row]) {
      EXPECT_EQ(cell.foreground, 39) << "row " << row + 1;
      EXPECT_EQ(cell.background, 49) << "row " << row + 1;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(ViewInTmux, StopInTmux, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& how) {
                           return how.param ? "BySigterm" : "ByCtrlC";
                         });

using OwnPromptInTmux = testing::TmuxTest;

// Where no pager can be started, at 80x24 the example bulletin stops after
// 23 rows with its title box on the screen; Enter shows one line more,
// space the next screenful. Its closing @PAUSE@, with nothing after it,
// waits for nothing.
TEST_F(OwnPromptInTmux, ExampleBulletinStopsAfterEachScreenful) {
  ASSERT_TRUE(testing::makeExampleBulletin(work));
  TmuxPane& pane = startPane(80, 24, withoutPager({"TODAY.BUL"}), ENV);
  ASSERT_TRUE(pane.waitForText(24, 1, "-- more --"));
  std::vector<PaneRow> rows = pane.screen(false);
  ASSERT_EQ(rows.size(), 24u);
  EXPECT_EQ(glyphsOf(rows[1], 34, 14), "The Sample BBS");
  EXPECT_EQ(glyphsOf(rows[0], 1, 1), "┌");
  EXPECT_EQ(glyphsOf(rows[22], 2, 15), "wcCHAT EXECUTED");
  EXPECT_FALSE(work.exists(".pane-status")) << "the viewer waits";
  pane.press("Enter");
  ASSERT_TRUE(pane.waitForText(23, 2, "wcMAiL UPL0ADS"));
  rows = pane.screen(false);
  EXPECT_EQ(glyphsOf(rows[23], 1, 10), "-- more --");
  EXPECT_EQ(glyphsOf(rows[21], 2, 15), "wcCHAT EXECUTED") << "one line more";
  pane.press("Space");
  // The rest of the bulletin, and the end.
  EXPECT_EQ(pane.waitForExit(), 0);
  const std::string history = pane.history();
  EXPECT_NE(history.find("Logtaly v2.0 - (C) 1995"), std::string::npos);
  for (const PaneRow& row : pane.screen(false)) EXPECT_NE(glyphsOf(row, 1, 10), "-- more --");
}

// With --no-pause nothing stops; q at a screenful's prompt ends the view.
// A $PAGER that cannot be run is said so, and the view pages itself.
TEST_F(OwnPromptInTmux, NoPauseShowsAllAndQStops) {
  ASSERT_TRUE(testing::makeExampleBulletin(work));
  TmuxPane& all = startPane(80, 24, withoutPager({"--no-pause", "TODAY.BUL"}), ENV);
  EXPECT_EQ(all.waitForExit(), 0);
  EXPECT_EQ(all.history().find("-- more --"), std::string::npos);
  std::remove((work.path() + "/.pane-status").c_str());
  TmuxPane& stopped = startPane(
      80, 24, {"PAGER=no-such-pager", LOGTALY_VIEW_BINARY, "TODAY.BUL", "TODAY.BUL"}, ENV);
  ASSERT_TRUE(stopped.waitForText(24, 1, "-- more --"));
  EXPECT_EQ(glyphsOf(stopped.screen(false)[1], 34, 14), "The Sample BBS") << "the first screenful";
  stopped.press("q");
  EXPECT_EQ(stopped.waitForExit(), 0);
  EXPECT_EQ(glyphsOf(stopped.screen(false)[23], 1, 80), "") << "the prompt erased";
  EXPECT_NE(stopped.history().find("logtaly-view: cannot run the pager 'no-such-pager': No such "
                                   "file or directory"),
            std::string::npos);
}

using PagerInTmux = testing::TmuxTest;

// Less is the pager where $PAGER is not set: a bulletin piped in is paged
// (less reads its keys from the terminal), in its glyphs and colours even
// in the C locale, and "/" searches; q ends the pager and the view.
TEST_F(PagerInTmux, BulletinFromAPipeOpensLessAndSlashSearches) {
  if (testing::runCommand({"less", "--version"}).status != 0) GTEST_SKIP() << "no less";
  ASSERT_TRUE(testing::makeExampleBulletin(work));
  TmuxPane& pane = startShell(80, 24);
  ASSERT_TRUE(pane.waitForPrompt());
  pane.type(std::string("cat TODAY.BUL | env -u PAGER -u LESS LC_ALL=C '") + LOGTALY_VIEW_BINARY +
            "' -");
  pane.press("Enter");
  // The bulletin has more lines than the window: less waits at its prompt.
  ASSERT_TRUE(pane.waitForText(24, 1, ":"));
  std::vector<PaneRow> rows = pane.screen(true);
  ASSERT_EQ(rows.size(), 24u);
  // Less has scrolled the command line away: the bulletin from row 1.
  EXPECT_EQ(glyphsOf(rows[0], 1, 1), "┌");
  EXPECT_EQ(glyphsOf(rows[1], 34, 14), "The Sample BBS");
  expectCells(rows, {{1, 1, "┌", FG_BRIGHT_WHITE, BG_BLACK, false},
                     {1, 3, "─", FG_MAGENTA, BG_BLACK, false},
                     {11, 65, "C", FG_BRIGHT_WHITE, BG_RED, true}});
  pane.type("/JANE");
  pane.press("Enter");
  // The match is shown in reverse video where less found it.
  bool found = false;
  for (int i = 0; i < 100 && !found; ++i) {
    for (const PaneRow& row : pane.screen(true)) {
      for (std::size_t at = 0; at + 4 <= row.size(); ++at) {
        found = found || (glyphsOf(row, at + 1, 4) == "JANE" && row[at].reverse);
      }
    }
    if (!found) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_TRUE(found) << "no match shown";
  pane.type("q");
  ASSERT_TRUE(pane.waitForPrompt());
  pane.type("echo $? > .pane-status");
  pane.press("Enter");
  EXPECT_EQ(pane.waitForExit(), 0);
}

// The pager gets what it needs: what the view writes (its glyphs in UTF-8
// and its colours), LESSCHARSET=utf-8, LESS=FRX or -R before the user's
// LESS, LV=-c; standard output is a terminal again afterwards.
TEST_F(PagerInTmux, ThePagerGetsTheViewAndItsSettings) {
  ASSERT_TRUE(testing::makeExampleBulletin(work));
  struct Case {
    std::vector<std::string> environment;
    const char* less;
  };
  for (const Case& c : {Case{{"-u", "LESS"}, "LESS=FRX"}, Case{{"LESS=-i"}, "LESS=-R -i"},
                        Case{{"LESS=-SR"}, "LESS=-SR"}}) {
    // env's options, then its assignments.
    std::vector<std::string> arguments = {"-u", "LV"};
    arguments.insert(arguments.end(), c.environment.begin(), c.environment.end());
    arguments.insert(arguments.end(),
                     {"PAGER=cat > paged.txt; env > pager.env", LOGTALY_VIEW_BINARY, "TODAY.BUL"});
    std::remove((work.path() + "/.pane-status").c_str());
    TmuxPane& pane = startPane(80, 24, arguments, ENV);
    ASSERT_EQ(pane.waitForExit(), 0) << c.less;
    const std::string paged = work.read("paged.txt");
    EXPECT_NE(paged.find("\x1b[0;97;40m┌"), std::string::npos) << c.less;
    EXPECT_NE(paged.find("The Sample BBS"), std::string::npos) << c.less;
    EXPECT_EQ(paged.find("-- more --"), std::string::npos) << c.less;
    EXPECT_EQ(paged.find("\x1b[2J"), std::string::npos) << "no screen clear" << c.less;
    const std::string environment = work.read("pager.env");
    for (const std::string& wanted :
         {std::string("LESSCHARSET=utf-8\n"), std::string(c.less) + "\n", std::string("LV=-c\n")}) {
      EXPECT_NE(environment.find(wanted), std::string::npos) << wanted;
    }
  }
}

// Ctrl-C is the pager's while it runs: the view goes on and ends when the
// user quits the pager. A SIGTERM meanwhile waits for the pager too, then
// ends the view by that signal.
TEST_F(PagerInTmux, CtrlCBelongsToThePagerAndSigtermWaitsForIt) {
  if (testing::runCommand({"less", "--version"}).status != 0) GTEST_SKIP() << "no less";
  ASSERT_TRUE(testing::makeExampleBulletin(work));
  for (const bool terminate : {false, true}) {
    TmuxPane& pane = startShell(80, 24);
    ASSERT_TRUE(pane.waitForPrompt());
    pane.type(std::string("env -u PAGER -u LESS '") + LOGTALY_VIEW_BINARY + "' TODAY.BUL");
    pane.press("Enter");
    ASSERT_TRUE(pane.waitForText(24, 1, ":"));
    const pid_t viewer = pane.shellChild();
    ASSERT_GT(viewer, 0);
    if (terminate) {
      ASSERT_EQ(::kill(viewer, SIGTERM), 0);
    } else {
      pane.press("C-c");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(::kill(viewer, 0), 0) << "the viewer waits for the pager";
    pane.type("q");
    ASSERT_TRUE(pane.waitForPrompt());
    pane.type("echo $? > .pane-status");
    pane.press("Enter");
    EXPECT_EQ(pane.waitForExit(), terminate ? 128 + SIGTERM : 0);
    std::remove((work.path() + "/.pane-status").c_str());
  }
}

// --version, abbreviated, prints the version lines.
TEST_F(PagerInTmux, VersionPrintsTheVersion) {
  TmuxPane& version = startPane(80, 24, {"--vers"}, LOGTALY_VIEW_BINARY);
  EXPECT_EQ(version.waitForExit(), 0);
  const std::vector<PaneRow> lines = version.screen(false);
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(glyphsOf(lines[0], 1, 80), "logtaly-view 2.0");
  EXPECT_EQ(glyphsOf(lines[1], 1, 80), "Copyright (C) 1995-2027 The Logtaly Authors");
  EXPECT_EQ(glyphsOf(lines[4], 1, 80), "There is NO WARRANTY, to the extent permitted by law.");
}

}  // namespace
}  // namespace logtaly
