// SPDX-License-Identifier: MIT
// The editor refuses a bulletin name that is one of the files the runs of its
// CFG file read or append to, as it refuses a name that cannot be created: a
// beep, the answer blanked, and the question again.
#include "editor/output_file_check.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "base/text.h"
#include "editor_test_util.h"
#include "support/process_runs.h"

namespace logtaly::testing {
namespace {

// LOGTALY.CFG, loaded by the review menu: ACT.LOG, a RIP file asked for.
const CfgValues RIP_VALUES{.scope = "E", .rip = "Y"};

TEST(EditorOutputFile, FirstTimeAnswerThatIsAnInputIsAskedAgain) {
  struct Case {
    const char* what;
    std::string answer;
    std::string sameAsLog;  // a name the file system holds to be the log
  };
  for (const Case& c :
       {Case{"the ACTIVITY log", "act.log", ""},
        Case{"the CFG file being written", "night.cfg", ""},
        Case{"the RIP template", "logtaly.rip", ""}, Case{"the error log", "logtaly.err", ""},
        Case{"a link to the log", "other.bul", "OTHER.BUL"}}) {
    SCOPED_TRACE(c.what);
    TestPlatform t;
    t.files.files["ACT.LOG"] = "BBS up\r\n";
    if (!c.sameAsLog.empty()) t.files.sameFiles.insert({c.sameAsLog, "ACT.LOG"});
    const std::string questions = "night\nact.log\nThe Pit\nJoe Sysop\n";
    EXPECT_EQ(runEditor(t, questions + c.answer + "\n"), INPUT_ENDED);
    EXPECT_EQ(t.screen.beepCount(), 1u);
    EXPECT_EQ(textFrom(t.screen, 15, 3), "Full path\\filename to create containing data: ?");
    EXPECT_EQ(t.screen.cursorColumn(), 51);
    EXPECT_FALSE(t.files.exists("LOGTALY.ERR"));

    // Another name goes on to the CFG file.
    TestPlatform again;
    again.files.files["ACT.LOG"] = "BBS up\r\n";
    if (!c.sameAsLog.empty()) again.files.sameFiles.insert({c.sameAsLog, "ACT.LOG"});
    EXPECT_EQ(runEditor(again, questions + c.answer + "\nout.bul\nYNNEYD"), 0);
    EXPECT_EQ(again.files.files["NIGHT.CFG"],
              editorCfgText({.output = "OUT.BUL", .includeLocal = "N", .scope = "E", .rip = "Y"}));
    EXPECT_EQ(again.files.files["ACT.LOG"], "BBS up\r\n");
  }
}

// In the review menu the RIP answer is known: with a RIP file asked for, a
// bulletin whose RIP file would be the template or the log is refused too;
// without one, the same name is taken.
TEST(EditorOutputFile, ReviewAnswerWhoseRipFileIsAnInputIsRefusedOnlyWithARipFile) {
  for (const std::string answer : {"logtaly.bul", "act.bul"}) {
    SCOPED_TRACE(answer);
    TestPlatform t;
    t.files.files["LOGTALY.CFG"] = cfgText(RIP_VALUES);
    t.files.files["ACT.LOG"] = "BBS up\r\n";
    // The log named like the RIP file of "act.bul".
    t.files.sameFiles.insert({"ACT.RIP", "ACT.LOG"});
    EXPECT_EQ(runEditor(t, "5" + answer + "\nok.bul\nD"), 0);
    CfgValues values = RIP_VALUES;
    values.output = "OK.BUL";
    EXPECT_EQ(t.files.files["LOGTALY.CFG"], editorCfgText(values));
    EXPECT_EQ(t.screen.beepCount(), 1u);

    TestPlatform withoutRip;
    CfgValues noRip = RIP_VALUES;
    noRip.rip = "N";
    withoutRip.files.files["LOGTALY.CFG"] = cfgText(noRip);
    withoutRip.files.sameFiles.insert({"ACT.RIP", "ACT.LOG"});
    EXPECT_EQ(runEditor(withoutRip, "5" + answer + "\nD"), 0);
    noRip.output = upperCase(answer);
    EXPECT_EQ(withoutRip.files.files["LOGTALY.CFG"], editorCfgText(noRip));
    EXPECT_EQ(withoutRip.screen.beepCount(), 0u);
  }
}

// The real program on a real directory: the log's name typed in another
// case, and a hard link of the log, are refused; the log is never written.
TEST(EditorOutputFile, RealProgramRefusesTheLogByNameAndByLink) {
  TempDir dir;
  dir.write("ACT.LOG", "BBS up\r\n");
  ASSERT_EQ(::link(dir.file("ACT.LOG").c_str(), dir.file("LINKED.BUL").c_str()), 0);
  dir.write("SCRIPT", "\nact.log\nThe Pit\nJoe Sysop\nact.log\nlinked.bul\nout.bul\nynyeND");
  const std::string script = dir.file("SCRIPT");
  const pid_t child = startLogtaly(
      dir.path(), {"/C"}, [script] { ::dup2(::open(script.c_str(), O_RDONLY), STDIN_FILENO); });
  EXPECT_EQ(waitForChild(child, 20), 0);
  EXPECT_EQ(dir.read("LOGTALY.CFG"), editorCfgText({.output = "OUT.BUL",
                                                    .includeLocal = "N",
                                                    .append = "Y",
                                                    .scope = "E",
                                                    .rip = "Y",
                                                    .bbsErrors = "N"}));
  EXPECT_EQ(dir.read("ACT.LOG"), "BBS up\r\n");
  EXPECT_FALSE(dir.exists("OUT.BUL"));
  EXPECT_FALSE(dir.exists("LOGTALY.ERR"));
}

}  // namespace
}  // namespace logtaly::testing
