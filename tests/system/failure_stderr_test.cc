// SPDX-License-Identifier: MIT
// A run that ends on a failure message or an error line also writes that
// line to standard error, so cron and a shell can tell it from the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/report_run.h"
#include "app/run_options.h"
#include "editor/config_editor.h"
#include "platform/keyboard.h"
#include "support/cfg_builder.h"
#include "support/log_builder.h"
#include "support/test_support.h"

namespace logtaly {
namespace {

using testing::cfgText;

const std::string EIGHT_OF_NINE =
    "logtaly: hint: LOGTALY.CFG has 8 of its 9 values; line 9 (Include BBS Errors? [Y/N/E]) is "
    "missing";

const std::string ONE_CALL = testing::LogText().line("BBS up").call(testing::ANN_SMITH).text();

TEST(FailureOnStandardError, EveryEndingFailureWritesItsLine) {
  const struct {
    const char* what;
    std::string cfg;  // empty: no CFG file
    std::string log;
    std::size_t diskSpace;
    std::vector<std::string> lines;
  } cases[] = {
      {"no CFG file",
       "",
       ONE_CALL,
       SIZE_MAX,
       {"Bad input filename: LOGTALY.CFG!", "logtaly: hint: write one with logtaly /C"}},
      {"eight values",
       "A\r\nB\r\nC\r\nD\r\nE\r\nF\r\nG\r\nH\r\n",
       ONE_CALL,
       SIZE_MAX,
       {"Config file problems. Re-run \"logtaly /C\"", EIGHT_OF_NINE}},
      {"bare LF line ends, eight values",
       "ACT.LOG\nThe Pit\nJoe\nOUT.BUL\nY\nN\nD\nN\n",
       ONE_CALL,
       SIZE_MAX,
       {"Config file problems. Re-run \"logtaly /C\"", EIGHT_OF_NINE}},
      {"no log",
       cfgText({.activityLog = "NONE.LOG"}),
       ONE_CALL,
       SIZE_MAX,
       {"No ACTIVITY log found (Line 1): NONE.LOG!",
        "logtaly: hint: line 1 of LOGTALY.CFG names it"}},
      {"empty log", cfgText(), "", SIZE_MAX, {"Your specified ACTIVITY log is EMPTY: ACT.LOG!"}},
      {"bad output",
       cfgText({.output = "NODIR\\OUT.BUL"}),
       ONE_CALL,
       SIZE_MAX,
       {"Bad Output File (Line 4): NODIR\\OUT.BUL!",
        "logtaly: hint: create the folder, or change line 4 with logtaly /C"}},
      {"disk full",
       cfgText(),
       ONE_CALL,
       0,
       {"Error  61  occurred in line  46  on 12-25-1995 at 13:45:07!!"}},
      {"done", cfgText(), ONE_CALL, SIZE_MAX, {}},
      {"done, bare LF line ends",
       "ACT.LOG\nThe Pit\nJoe\nOUT.BUL\nY\nN\nD\nN\nY\n",
       ONE_CALL,
       SIZE_MAX,
       {}},
  };
  for (const auto& c : cases) {
    testing::TestPlatform test;
    if (!c.cfg.empty()) test.files.files["LOGTALY.CFG"] = c.cfg;
    test.files.files["ACT.LOG"] = c.log;
    test.files.failOpen["NODIR\\OUT.BUL"] = 76;
    RunOptions options;
    options.cfgPath = "LOGTALY.CFG";
    test.files.diskSpace = c.diskSpace;
    const int status = runReport(test.platform, options);
    EXPECT_EQ(status, c.lines.empty() ? 0 : 1) << c.what;
    EXPECT_EQ(test.errors.lines, c.lines) << c.what;
  }
}

TEST(FailureOnStandardError, TheEditorsEndingsToo) {
  testing::TestPlatform test;
  test.files.files["LOGTALY.CFG"] = "LOG\nBBS\nSYSOP\n";
  EXPECT_EQ(runConfigEditor(test.platform, false), 1);
  EXPECT_EQ(
      test.errors.lines,
      (std::vector<std::string>{
          "Your existing LOGTALY.CFG file has errors! Delete or run with /R perimeter. (there "
          "is no /R: run logtaly /C /N to answer every question afresh)",
          "logtaly: hint: LOGTALY.CFG has 3 of its 9 values; lines 4 (Full path\\filename of "
          "output file) to 9 (Include BBS Errors? [Y/N/E]) are missing"}));
}

// Failures only the system can make (an I/O error, descriptors running out),
// injected: the fixed message stays, and the file's line says why, so an
// unreadable file never reads as a missing one.
TEST(FailureOnStandardError, AnUnreadableInputKeepsItsMessageAndSaysWhy) {
  const struct {
    const char* what;
    const char* name;
    int code;
    const char* reason;
    std::vector<std::string> lines;
  } cases[] = {
      {"CFG file, I/O error",
       "LOGTALY.CFG",
       57,
       "Input/output error",
       {"Bad input filename: LOGTALY.CFG!", "logtaly: /LOGTALY.CFG: Input/output error"}},
      {"CFG file, permission",
       "LOGTALY.CFG",
       70,
       "Permission denied",
       {"Bad input filename: LOGTALY.CFG!", "logtaly: /LOGTALY.CFG: Permission denied"}},
      {"log, I/O error",
       "ACT.LOG",
       57,
       "Input/output error",
       {"No ACTIVITY log found (Line 1): ACT.LOG!", "logtaly: /ACT.LOG: Input/output error"}},
      {"log, permission",
       "ACT.LOG",
       70,
       "Permission denied",
       {"No ACTIVITY log found (Line 1): ACT.LOG!", "logtaly: /ACT.LOG: Permission denied",
        "logtaly: hint: line 1 of LOGTALY.CFG names it"}},
  };
  for (const auto& c : cases) {
    testing::TestPlatform test;
    test.files.files["LOGTALY.CFG"] = cfgText();
    test.files.files["ACT.LOG"] = ONE_CALL;
    test.files.failOpen[c.name] = c.code;
    test.files.failReason[c.name] = c.reason;
    RunOptions options;
    options.cfgPath = "LOGTALY.CFG";
    EXPECT_EQ(runReport(test.platform, options), 1) << c.what;
    EXPECT_EQ(test.errors.lines, c.lines) << c.what;
  }
}

// The CFG file cannot be completed (an I/O error or a full disk at its
// flush, sync, rename or close): the editor beeps and asks for the
// bulletin's name again, as before, and names the file and the reason.
TEST(FailureOnStandardError, TheEditorNamesTheCfgFileItCouldNotWrite) {
  for (const auto& [code, reason] :
       {std::pair{57, "Input/output error"}, std::pair{61, "No space left on device"}}) {
    testing::TestPlatform test;
    const std::string old = cfgText();
    test.files.files["LOGTALY.CFG"] = old;
    test.files.failClose["LOGTALY.CFG"] = code;
    test.files.failReason["LOGTALY.CFG"] = reason;
    test.keyboard = ScriptKeyboard("D", [](std::string&) { return false; });
    EXPECT_THROW(runConfigEditor(test.platform, false), InputEnded) << reason;
    EXPECT_EQ(test.screen.beepCount(), 1u) << reason;
    std::vector<std::string> lines{"logtaly: /LOGTALY.CFG: " + std::string(reason)};
    if (code == 61) lines.push_back("logtaly: hint: free space on the file system of /LOGTALY.CFG");
    EXPECT_EQ(test.errors.lines, lines) << reason;
    EXPECT_EQ(test.files.files["LOGTALY.CFG"], old) << reason;
    EXPECT_FALSE(test.files.exists("LOGTALY.ERR")) << reason;
  }
}

// A bulletin name typed on the review menu that its probe refuses fails in
// the same step as writing the CFG file, but has only its beep.
TEST(FailureOnStandardError, ARefusedTypedNameHasOnlyItsBeep) {
  testing::TestPlatform test;
  test.files.files["LOGTALY.CFG"] = cfgText();
  test.files.failOpen["BAD.TXT"] = 70;
  test.files.failReason["BAD.TXT"] = "Permission denied";
  // Item 5 is the bulletin's name: BAD.TXT is refused, GOOD.TXT taken.
  test.keyboard = ScriptKeyboard("5BAD.TXT\nGOOD.TXT\nD", [](std::string&) { return false; });
  EXPECT_EQ(runConfigEditor(test.platform, false), 0);
  EXPECT_EQ(test.screen.beepCount(), 1u);
  EXPECT_EQ(test.errors.lines, std::vector<std::string>{});
}

TEST(FailureOnStandardError, ThroughTheProgram) {
  testing::TempDir dir;
  const testing::RunResult run = testing::runLogtaly(dir.path(), {"MISSING.CFG"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.errors, "Bad input filename: MISSING.CFG!\nlogtaly: " + dir.path() +
                            "/MISSING.CFG: No such file or directory\n"
                            "logtaly: hint: write one with logtaly /C MISSING.CFG\n");
  EXPECT_NE(run.output.find("Bad input filename: MISSING.CFG!"), std::string::npos);
}

}  // namespace
}  // namespace logtaly
