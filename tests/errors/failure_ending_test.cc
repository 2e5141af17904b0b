// SPDX-License-Identifier: MIT
// The two endings the report run and the editor share: the error line (on the
// screen, after the files are closed in LOGTALY.ERR, and on standard error),
// and a fixed message on standard error, each with the lines that say why and
// where and, last, the hint where there is one.
#include "errors/failure_ending.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/error_codes.h"
#include "base/step.h"
#include "errors/error_log.h"
#include "support/test_support.h"

namespace logtaly {
namespace {

using testing::TestPlatform;
using testing::trimmedRow;

constexpr const char* ERROR_LINE = "Error  61  occurred in line  49  on 12-25-1995 at 13:45:07!!";

TEST(FailureEnding, TheErrorLineIsShownThenTheFilesCloseThenItIsLogged) {
  TestPlatform test;
  test.files.files[ERROR_LOG_NAME] = "earlier\r\n";
  test.platform.screen.locate(9, 1);
  bool closed = false;
  endOnErrorLine(test.platform, Failure{ERR_DISK_FULL, Step::WriteRows},
                 [&] {
                   // The line is on the screen already, and not yet in the log.
                   EXPECT_EQ(trimmedRow(test.screen, 9), ERROR_LINE);
                   EXPECT_EQ(test.files.files[ERROR_LOG_NAME], "earlier\r\n");
                   EXPECT_TRUE(test.errors.lines.empty());
                   closed = true;
                 },
                 {"LOGTALY.CFG"});
  EXPECT_TRUE(closed);
  EXPECT_EQ(lastStep(), Step::ErrorTrap);
  EXPECT_EQ(test.screen.cursorRow(), 10);
  EXPECT_EQ(test.files.files[ERROR_LOG_NAME], std::string("earlier\r\n") + ERROR_LINE + "\r\n");
  EXPECT_EQ(test.errors.lines, std::vector<std::string>{ERROR_LINE});
}

TEST(FailureEnding, TheValuesHintFollowsOnlyACfgFileThatDidNotLoad) {
  const std::string hint =
      "logtaly: hint: MY.CFG has 2 of its 9 values; lines 3 (Sysops full name) to 9 (Include "
      "BBS Errors? [Y/N/E]) are missing";
  struct Case {
    TrapAction action;
    std::string cfg;
    bool hinted;
  };
  for (const Case& c : {
           Case{TrapAction::ConfigProblems, "A\nB\n", true},
           Case{TrapAction::ExistingCfgErrors, "A\r\nB\n", true},
           Case{TrapAction::ConfigProblems, "A\r\nB\r\nC\r\nD\r\nE\r\nF\r\nG\r\nH\r\nI\r\n", false},
           // Other messages are about other files.
           Case{TrapAction::NoActivityLog, "A\nB\n", false},
       }) {
    TestPlatform test;
    test.files.files["MY.CFG"] = c.cfg;
    writeFailureMessage(test.platform, c.action, "Config file problems. Re-run \"LOGTALY.EXE /C\"",
                        Failure{ERR_INPUT_PAST_END, Step::ReadCfgFile}, {"MY.CFG"});
    std::vector<std::string> expected{"Config file problems. Re-run \"logtaly /C\""};
    // The editor's message names a /R that does not exist: its line says what
    // does, for the file it was started on.
    if (c.action == TrapAction::ExistingCfgErrors) {
      expected.front() +=
          " (there is no /R: run logtaly /C /N MY.CFG to answer every question afresh)";
    }
    if (c.hinted) expected.push_back(hint);
    EXPECT_EQ(test.errors.lines, expected) << static_cast<int>(c.action) << " " << c.cfg;
  }
}

// After the failure's own line: the file and the reason, the caller's lines,
// LOGTALY.ERR's own failure, then the hints.
TEST(FailureEnding, TheLinesThatSayWhyAndWhereFollowInOrder) {
  const Failure aboutAFile{ERR_PERMISSION_DENIED, Step::OpenCfgFile, "Permission denied",
                           "/bbs/NIGHT.CFG -Q"};
  {
    TestPlatform test;
    writeFailureMessage(test.platform, TrapAction::BadInputFilename,
                        "Bad input filename: NIGHT.CFG -Q!", aboutAFile, {"NIGHT.CFG -Q"},
                        {"logtaly: a line of the caller"});
    EXPECT_EQ(test.errors.lines,
              (std::vector<std::string>{
                  "Bad input filename: NIGHT.CFG -Q!",
                  "logtaly: /bbs/NIGHT.CFG -Q: Permission denied", "logtaly: a line of the caller",
                  "logtaly: hint: \"-Q\" was read as part of the CFG file's name: options come "
                  "first, as in logtaly -q NIGHT.CFG /O"}));
  }
  {
    TestPlatform test;
    test.files.failOpen[ERROR_LOG_NAME] = ERR_DISK_FULL;
    test.files.failReason[ERROR_LOG_NAME] = "No space left on device";
    endOnErrorLine(test.platform,
                   Failure{ERR_DISK_FULL, Step::WriteRows, "No space left on device", "/bbs/A.BUL"},
                   [] {}, {"LOGTALY.CFG"}, {"logtaly: ACT.LOG line 7: 10:01 ANN"});
    EXPECT_EQ(
        test.errors.lines,
        (std::vector<std::string>{ERROR_LINE, "logtaly: /bbs/A.BUL: No space left on device",
                                  "logtaly: ACT.LOG line 7: 10:01 ANN",
                                  "logtaly: /LOGTALY.ERR: No space left on device",
                                  "logtaly: hint: free space on the file system of /bbs/A.BUL"}));
  }
  // A failure the program found itself names no file, and one that is no
  // fault of a name has no hint.
  TestPlatform test;
  writeFailureMessage(test.platform, TrapAction::NoActivityLog,
                      "No ACTIVITY log found (Line 1): X!",
                      Failure{ERR_DEVICE_IO, Step::OpenActivityLog}, {"LOGTALY.CFG"});
  EXPECT_EQ(test.errors.lines, std::vector<std::string>{"No ACTIVITY log found (Line 1): X!"});
}

}  // namespace
}  // namespace logtaly
