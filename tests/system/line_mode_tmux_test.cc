// SPDX-License-Identifier: MIT
// The line-mode editor on a real terminal: "logtaly /C" in a tmux pane too
// small for the screen (60x20), or on a dumb terminal, asks the questions
// one per line, and the same answers give the same CFG file, byte for byte,
// as on the full screen at 80x25.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "editor/editor_test_util.h"
#include "support/cfg_builder.h"
#include "support/tmux_pane.h"

namespace logtaly::testing {
namespace {

// One answer: where the full screen asks it, how the line-mode transcript
// ends when it is asked, and what is typed.
struct Answer {
  int row, column;
  std::string formQuestion;
  std::string lineTail;
  std::string keys;
  bool enter;
};

const std::string CFG_NAME = "Full path\\filename of CFG file (Don't add .CFG): ?";
const std::string LOG = "Full path\\filename of ACTIVITY log: ?";
const std::string BBS = "Name of your BBS: ?";
const std::string SYSOP = "Full Sysop name: ?";
const std::string OUTPUT = "Full path\\filename to create containing data: ?";
const std::string CHANGE = "Change anything?";

// A refused CFG name, a refused comma, an empty name, a refused key, a change
// from the review menu with a quoted comma, and "D".
const std::vector<Answer> ANSWERS = {
    {5, 3, CFG_NAME, CFG_NAME, "my.cfg", true},
    {5, 3, CFG_NAME, "? my.cfg\n" + CFG_NAME, "mybbs", true},
    {9, 3, LOG, LOG, "a,b", true},
    {11, 1, "?", "a,b\nRedo from start\n?", "act.log", true},
    {11, 3, BBS, "? act.log\n" + BBS, "", true},
    {11, 3, BBS, BBS + "\n" + BBS, "The Pit", true},
    {13, 3, SYSOP, SYSOP, "Joe Sysop", true},
    {15, 3, OUTPUT, OUTPUT, "today.bul", true},
    {16, 5, "Create a .RIP file also?", "Create a .RIP file also?", "yxnne", false},
    {21, 3, "  Enter \"E\"", "Enter \"E\" to exclude the BBS error line altogether.", "e", false},
    {16, 7, CHANGE, CHANGE, "3", false},
    {17, 3, BBS, "Change anything?\n" + BBS, "\"Night Owl, BBS\"", true},
    {3, 33, "MYBBS.CFG", "(3) BBS Name:                Night Owl, BBS\n" + CHANGE, "d", false},
};

const std::string TRANSCRIPT =
    "[ Logtaly v2.0 Config ]\n"
    "This is the FULL path\\filename of the CFG file you wish to create.\n"
    "Full path\\filename of CFG file (Don't add .CFG): ? my.cfg\n"
    "Full path\\filename of CFG file (Don't add .CFG): ? mybbs\n"
    "This is the FULL path\\filename of your ACTIVITY log to be read.\n"
    "Full path\\filename of ACTIVITY log: ? a,b\n"
    "Redo from start\n"
    "? act.log\n"
    "Name of your BBS: ?\n"
    "Name of your BBS: ? The Pit\n"
    "Full Sysop name: ? Joe Sysop\n"
    "Full path\\filename to create containing data: ? today.bul\n"
    "Create a .RIP file also? Y\n"
    "Include local logons? N\n"
    "Append information to an existing file? N\n"
    "Create a bulletin of the [E]NTIRE log or just the [D]AILY log? E\n"
    "Include BBS Errors in the OUTFILE?\n"
    "Enter \"E\" to exclude the BBS error line altogether.\n"
    "(1) CFG File:                MYBBS.CFG\n"
    "(2) ACTIVITY Log:            ACT.LOG\n"
    "(3) BBS Name:                The Pit\n"
    "(4) Sysop's Name:            Joe Sysop\n"
    "(5) Output Filename:         TODAY.BUL\n"
    "(6) Create .RIP file?        Y\n"
    "(7) Include Local Logons?    N\n"
    "(8) Append to existing file? N\n"
    "(9) ENTIRE or DAILY log?     ENTIRE\n"
    "(0) Include BBS Errors?      E\n"
    "(D)one\n"
    "Change anything?\n"
    "Name of your BBS: ? \"Night Owl, BBS\"\n"
    "(3) BBS Name:                Night Owl, BBS\n"
    "Change anything?\n"
    "Writing File..........\n";

// The pane's history, lines joined where the pane wrapped them, blanks at
// their ends and empty lines at the end dropped.
std::string transcript(TmuxPane& pane) {
  std::string text;
  std::string line;
  for (char c : pane.history() + "\n") {
    if (c != '\n') {
      line += c;
      continue;
    }
    line.erase(line.find_last_not_of(' ') + 1);
    text += line + "\n";
    line.clear();
  }
  while (text.ends_with("\n\n")) text.pop_back();
  if (text.ends_with("\n")) text.pop_back();
  return text;
}

bool waitForTranscriptEnd(TmuxPane& pane, const std::string& tail) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!transcript(pane).ends_with(tail)) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

// The answers on the full screen; returns the CFG file written.
std::string answerOnTheForm() {
  TempDir work;
  TmuxPane pane(80, 25, work.path(), {"/C"});
  for (const Answer& a : ANSWERS) {
    EXPECT_TRUE(pane.waitForText(a.row, a.column, a.formQuestion)) << a.formQuestion;
    pane.type(a.keys);
    if (a.enter) pane.press("Enter");
  }
  EXPECT_EQ(pane.waitForExit(), 0);
  return work.read("MYBBS.CFG");
}

// The answers line by line in a pane of `width`x`height` running `program`
// (logtaly, or env setting TERM first); returns the CFG file written and
// checks the transcript after `note`.
std::string answerLineByLine(int width, int height, const std::vector<std::string>& arguments,
                             const std::string& program, const std::string& note) {
  TempDir work;
  TmuxPane pane(width, height, work.path(), arguments, program);
  for (const Answer& a : ANSWERS) {
    EXPECT_TRUE(waitForTranscriptEnd(pane, a.lineTail)) << a.lineTail << "\n" << transcript(pane);
    pane.type(a.keys);
    if (a.enter) pane.press("Enter");
  }
  EXPECT_EQ(pane.waitForExit(), 0);
  EXPECT_EQ(transcript(pane), note + "\n" + TRANSCRIPT.substr(0, TRANSCRIPT.size() - 1));
  EXPECT_EQ(pane.history().find("\x1b"), std::string::npos);
  return work.read("MYBBS.CFG");
}

TEST(LineModeEditorInTmux, SmallTerminalWritesTheSameCfgFileAsTheForm) {
  if (!tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
  const std::string form = answerOnTheForm();
  EXPECT_EQ(form, editorCfgText({"ACT.LOG", "\"Night Owl, BBS\"", "Joe Sysop", "TODAY.BUL", "N",
                                 "N", "E", "Y", "E"}));
  const std::string lines = answerLineByLine(
      60, 20, {"/C"}, LOGTALY_BINARY,
      "logtaly: the terminal is 60x20, smaller than 80x24; the questions are asked one per line");
  EXPECT_EQ(lines, form);
}

TEST(LineModeEditorInTmux, DumbTerminalWritesTheSameCfgFileAsTheForm) {
  if (!tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
  const std::string form = answerOnTheForm();
  const std::string lines = answerLineByLine(
      80, 25, {"TERM=dumb", LOGTALY_BINARY, "/C"}, "env",
      "logtaly: the terminal (TERM=dumb) cannot draw the screen; the questions are asked one "
      "per line");
  EXPECT_EQ(lines, form);
}

// The line-mode editor edits a typed line itself: Left, Home, Delete and End
// move and take out as on the form, a Tab beeps, and no escape sequence or
// control byte reaches the CFG file (with the terminal's own line editing,
// "ACTIVTY.LOG", six Lefts and "I" gave "ACTIVTY.LOG^[[D^[[D^[[D^[[D^[[D^[[DI").
TEST(LineModeEditorInTmux, EditingKeysWorkAndNoEscapeReachesTheCfgFile) {
  if (!tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
  TempDir work;
  TmuxPane pane(60, 20, work.path(), {"/C"});
  ASSERT_TRUE(waitForTranscriptEnd(pane, CFG_NAME)) << transcript(pane);
  pane.type("mybbs");
  pane.press("Enter");
  ASSERT_TRUE(waitForTranscriptEnd(pane, LOG)) << transcript(pane);
  pane.type("xACTIVTY.LOG");
  for (int i = 0; i < 6; ++i) pane.press("Left");
  pane.type("I");
  pane.press("Tab");
  pane.press("Home");
  pane.press("DC");  // Delete
  pane.press("End");
  pane.press("Enter");
  ASSERT_TRUE(waitForTranscriptEnd(pane, BBS)) << transcript(pane);
  for (const char* answer : {"The Pit", "Joe", "today.bul"}) {
    pane.type(answer);
    pane.press("Enter");
  }
  ASSERT_TRUE(waitForTranscriptEnd(pane, "Create a .RIP file also?")) << transcript(pane);
  pane.type("nnnee");
  ASSERT_TRUE(waitForTranscriptEnd(pane, CHANGE)) << transcript(pane);
  pane.type("d");
  EXPECT_EQ(pane.waitForExit(), 0);
  EXPECT_NE(transcript(pane).find(LOG + " ACTIVITY.LOG\n"), std::string::npos) << transcript(pane);
  EXPECT_EQ(work.read("MYBBS.CFG"), editorCfgText({"ACTIVITY.LOG", "The Pit", "Joe", "TODAY.BUL",
                                                   "N", "N", "E", "N", "E"}));
}

}  // namespace
}  // namespace logtaly::testing
