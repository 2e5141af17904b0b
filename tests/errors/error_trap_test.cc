#include "errors/error_trap.h"

#include <gtest/gtest.h>

#include "base/error_codes.h"
#include "support/test_support.h"

namespace logtaly {
namespace {

using testing::TestPlatform;
using testing::textAt;

struct Fixture {
  TestPlatform t;
  bool logTooLong = false;
  int closed = 0;
  TrapContext context{t.screen, t.clock, t.files, "MY.CFG", "ACT.LOG", "OUT.BUL",
                      &logTooLong, false, [this] { ++closed; }};
};

TEST(ErrorTrap, FixedMessagesEndWithoutLogging) {
  struct Case {
    int step;
    int row, column;
    const char* text;
  };
  const Case cases[] = {
      {15, 7, 15, "No ACTIVITY log found (Line 1): ACT.LOG!"},
      {16, 7, 15, "Your specified ACTIVITY log is EMPTY: ACT.LOG!"},
      {200, 7, 15, "Your specified ACTIVITY log is EMPTY: ACT.LOG!"},
      {48, 15, 15, "Bad Output File (Line 4): OUT.BUL!"},
  };
  for (const Case& c : cases) {
    Fixture f;
    const TrapResult result = applyErrorTrap(Failure{ERR_FILE_NOT_FOUND, c.step}, f.context);
    EXPECT_EQ(result.action, TrapAction::End) << c.step;
    EXPECT_TRUE(result.failed);
    const std::string text = c.text;
    EXPECT_EQ(textAt(f.t.screen, c.row, c.column, static_cast<int>(text.size())), text);
    EXPECT_EQ(f.t.screen.cell(c.row, c.column).attribute, 0x1E) << "yellow on blue";
    EXPECT_EQ(f.t.screen.cursorRow(), c.row + 1);
    EXPECT_FALSE(f.t.files.exists(ERROR_LOG_NAME));
    EXPECT_EQ(f.closed, 1);
  }
}

TEST(ErrorTrap, CfgMessagesStandAtTheCursor) {
  Fixture f;
  f.t.screen.setColour(YELLOW, BLUE);
  f.t.screen.locate(5, 1);
  applyErrorTrap(Failure{ERR_FILE_NOT_FOUND, 5}, f.context);
  EXPECT_EQ(textAt(f.t.screen, 5, 1, 21), "Bad input filename: M");
  EXPECT_EQ(testing::trimmedRow(f.t.screen, 5), "Bad input filename: MY.CFG!");

  Fixture g;
  g.t.screen.locate(5, 1);
  applyErrorTrap(Failure{ERR_INPUT_PAST_END, 6}, g.context);
  EXPECT_EQ(testing::trimmedRow(g.t.screen, 5), "Config file problems. Re-run \"LOGTALY.EXE /C\"");
  EXPECT_FALSE(g.t.files.exists(ERROR_LOG_NAME));
}

TEST(ErrorTrap, EditorResumesBeepAndBlank) {
  struct Case {
    int step;
    TrapAction action;
    int row, column, blanks;
  };
  const Case cases[] = {{58, TrapAction::AskCfgNameAgain, 5, 54, 25},
                        {77, TrapAction::AskOutputAgain, 15, 43, 35},
                        {87, TrapAction::ReviewCfgNameAgain, 19, 34, 45},
                        {125, TrapAction::ReviewOutputAgain, 17, 48, 30}};
  for (const Case& c : cases) {
    Fixture f;
    f.t.screen.locate(c.row, 1);
    f.t.screen.write(std::string(80, 'x'));
    const TrapResult result = applyErrorTrap(Failure{ERR_PATH_NOT_FOUND, c.step}, f.context);
    EXPECT_EQ(result.action, c.action);
    EXPECT_FALSE(result.failed);
    EXPECT_EQ(f.t.screen.beepCount(), 1u);
    EXPECT_EQ(textAt(f.t.screen, c.row, c.column - 1, 1), "x");
    EXPECT_EQ(textAt(f.t.screen, c.row, c.column, c.blanks), std::string(c.blanks, ' '));
    if (c.column + c.blanks <= 80) {
      EXPECT_EQ(textAt(f.t.screen, c.row, c.column + c.blanks, 1), "x");
    }
    EXPECT_FALSE(f.t.files.exists(ERROR_LOG_NAME));
  }
}

TEST(ErrorTrap, RipTemplateFailureResumesAtBuiltInPreamble) {
  Fixture f;
  EXPECT_EQ(applyErrorTrap(Failure{ERR_INPUT_PAST_END, 1900}, f.context).action,
            TrapAction::WriteRipPreamble);
}

TEST(ErrorTrap, IndexAndTextMemoryFailuresResumeWriting) {
  for (int code : {ERR_SUBSCRIPT_OUT_OF_RANGE, ERR_OUT_OF_STRING_SPACE}) {
    Fixture f;
    const TrapResult result = applyErrorTrap(Failure{code, 37}, f.context);
    EXPECT_EQ(result.action, TrapAction::StartWriting);
    EXPECT_TRUE(f.logTooLong);
    EXPECT_FALSE(f.t.files.exists(ERROR_LOG_NAME));
  }
}

TEST(ErrorTrap, IndexFailureInsideTheWriterIsLogged) {
  Fixture f;
  f.context.writingBegun = true;
  const TrapResult result = applyErrorTrap(Failure{ERR_OUT_OF_STRING_SPACE, 49}, f.context);
  EXPECT_EQ(result.action, TrapAction::End);
  EXPECT_EQ(f.t.files.files[ERROR_LOG_NAME],
            "Error  14  occurred in line  49  on 12-25-1995 at 13:45:07!!\r\n");
}

TEST(ErrorTrap, OtherFailuresShowAndAppendTheErrorLine) {
  Fixture f;
  f.t.files.files[ERROR_LOG_NAME] = "earlier line\r\n";
  f.t.screen.locate(12, 1);
  const TrapResult result = applyErrorTrap(Failure{ERR_DISK_FULL, 49}, f.context);
  EXPECT_EQ(result.action, TrapAction::End);
  EXPECT_TRUE(result.failed);
  const std::string line = "Error  61  occurred in line  49  on 12-25-1995 at 13:45:07!!";
  EXPECT_EQ(testing::trimmedRow(f.t.screen, 12), line);
  EXPECT_EQ(f.t.screen.cursorRow(), 13);
  EXPECT_EQ(f.t.files.files[ERROR_LOG_NAME], "earlier line\r\n" + line + "\r\n");
  EXPECT_EQ(f.closed, 1);
}

TEST(ErrorTrap, UnwritableErrorLogStillEndsInOrder) {
  Fixture f;
  f.t.files.failOpen[ERROR_LOG_NAME] = ERR_PERMISSION_DENIED;
  const TrapResult result = applyErrorTrap(Failure{ERR_OVERFLOW, 25}, f.context);
  EXPECT_EQ(result.action, TrapAction::End);
  EXPECT_TRUE(result.failed);
  EXPECT_EQ(testing::trimmedRow(f.t.screen, 1),
            "Error  6  occurred in line  25  on 12-25-1995 at 13:45:07!!");
}

TEST(ErrorTrap, EditorFailureOfCodeNineIsLoggedNotResumed) {
  Fixture f;
  f.context.logTooLong = nullptr;
  EXPECT_EQ(applyErrorTrap(Failure{ERR_SUBSCRIPT_OUT_OF_RANGE, 78}, f.context).action,
            TrapAction::End);
  EXPECT_TRUE(f.t.files.exists(ERROR_LOG_NAME));
}

}  // namespace
}  // namespace logtaly
