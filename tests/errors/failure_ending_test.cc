// The two endings the report run and the editor share: the error line (on the
// screen, after the files are closed in LOGTALY.ERR, and on standard error),
// and a fixed message on standard error with the bare-LF hint where it helps.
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

constexpr const char* kErrorLine = "Error  61  occurred in line  49  on 12-25-1995 at 13:45:07!!";

TEST(FailureEnding, TheErrorLineIsShownThenTheFilesCloseThenItIsLogged) {
  TestPlatform test;
  test.files.files[ERROR_LOG_NAME] = "earlier\r\n";
  test.platform.screen.locate(9, 1);
  bool closed = false;
  endOnErrorLine(test.platform, Failure{ERR_DISK_FULL, 49}, [&] {
    // The line is on the screen already, and not yet in the log.
    EXPECT_EQ(trimmedRow(test.screen, 9), kErrorLine);
    EXPECT_EQ(test.files.files[ERROR_LOG_NAME], "earlier\r\n");
    EXPECT_TRUE(test.errors.lines.empty());
    closed = true;
  });
  EXPECT_TRUE(closed);
  EXPECT_EQ(lastStep(), 1000);
  EXPECT_EQ(test.screen.cursorRow(), 10);
  EXPECT_EQ(test.files.files[ERROR_LOG_NAME], std::string("earlier\r\n") + kErrorLine + "\r\n");
  EXPECT_EQ(test.errors.lines, std::vector<std::string>{kErrorLine});
}

TEST(FailureEnding, TheBareLineFeedHintFollowsOnlyACfgFileThatDidNotLoad) {
  const std::string hint =
      "logtaly: MY.CFG has lines that end in a bare LF; the lines of a CFG file must end in CR "
      "LF: convert it with unix2dos, or write it anew with logtaly /C /N";
  struct Case {
    TrapAction action;
    std::string cfg;
    bool hinted;
  };
  for (const Case& c : {
           Case{TrapAction::ConfigProblems, "A\nB\n", true},
           Case{TrapAction::ExistingCfgErrors, "A\r\nB\n", true},
           Case{TrapAction::ConfigProblems, "A\r\nB\r\n", false},
           Case{TrapAction::ExistingCfgErrors, "", false},
           // Other messages are about other files.
           Case{TrapAction::BadInputFilename, "A\nB\n", false},
           Case{TrapAction::NoActivityLog, "A\nB\n", false},
       }) {
    TestPlatform test;
    test.files.files["MY.CFG"] = c.cfg;
    writeFailureMessage(test.platform, c.action, "Config file problems. Re-run \"LOGTALY.EXE /C\"",
                        "MY.CFG");
    std::vector<std::string> expected{"Config file problems. Re-run \"logtaly /C\""};
    if (c.hinted) expected.push_back(hint);
    EXPECT_EQ(test.errors.lines, expected) << static_cast<int>(c.action) << " " << c.cfg;
  }
}

}  // namespace
}  // namespace logtaly
