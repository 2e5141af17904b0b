// SPDX-License-Identifier: MIT
#include "editor/change_item.h"

#include <gtest/gtest.h>

#include <vector>

#include "editor/editor_frame.h"
#include "editor_test_util.h"

namespace logtaly::testing {
namespace {

// Text a change screen leaves from `column` to column 79 of `row`.
struct Shown {
  // Rows and columns count from 1; column 1 is where the frame has its left bar.
  int row;
  int column;
  std::string text;
};

TEST(ChangeItem, EachScreenAsksStoresAndPassesItsStep) {
  struct Case {
    char key;
    std::string script;
    std::vector<Shown> shown;
    // A pointer to member, so that one loop can check a different field of the session's values
    // for each menu key.
    std::string EditorValues::*field;
    std::string expected;
    unsigned long beeps;
    // The step last passed when changeItem returns.
    Step step;
  };
  // Scripts mix refused and accepted input, and the beeps count the refusals. For key 6, "xn"
  // beeps once for x, then takes n and both shows and stores it as N. For key 2, the empty line
  // beeps once and the path is shown as typed but stored in upper case. For key 3, the blanks
  // around the name stay on the screen and are trimmed from the stored value.
  const std::vector<Case> cases = {
      // Enter alone asks again without a beep; ".cfg" beeps and is blanked.
      {'1',
       "\nnew.cfg\nnew\n",
       {{17, 2, "  This is the FULL path\\filename of the CFG file you wish to create."},
        {19, 2, " Full path\\filename of CFG file (don't include .CFG): ? new"}},
       &EditorValues::cfgFileName,
       "NEW.CFG",
       1,
       Step::ReviewProbeCfgName},
      {'2',
       "\nc:\\x.log\n",
       {{17, 2, "  This is the FULL path\\filename of your ACTIVITY log to be read."},
        {19, 2, " Full path\\filename of ACTIVITY log: ? c:\\x.log"}},
       &EditorValues::activityLogPath,
       "C:\\X.LOG",
       1,
       Step::ReviewAskActivityLog},
      {'3',
       "  new bbs  \n",
       {{17, 2, " Name of your BBS: ?   new bbs"}},
       &EditorValues::bbsName,
       "new bbs",
       0,
       Step::ReviewAskBbsName},
      {'4',
       "\nSysop Two\n",
       {{17, 2, " Full Sysop name: ? Sysop Two"}},
       &EditorValues::sysopName,
       "Sysop Two",
       1,
       Step::ReviewAskSysopName},
      {'5',
       "new.txt\n",
       {{17, 2, " Full path\\filename to create containing data: ? new.txt"}},
       &EditorValues::outputPath,
       "NEW.TXT",
       0,
       Step::ReviewProbeOutputFile},
      {'6',
       "xn",
       {{17, 2, " Create a .RIP file also? N"}},
       &EditorValues::createRip,
       "N",
       1,
       Step::ReviewSwitches},
      {'7',
       "y",
       {{17, 2, " Include local logons? Y"}},
       &EditorValues::includeLocal,
       "Y",
       0,
       Step::ReviewSwitches},
      {'8',
       "N",
       {{17, 2, " Append information to an existing file? N"}},
       &EditorValues::appendOutput,
       "N",
       0,
       Step::ReviewSwitches},
      // The scope letter's echo falls at the start of the next row.
      {'9',
       "yd",
       {{17, 2, " Create a bulletin of the [E]NTIRE log or just the [D]AILY log?"}, {18, 1, "D"}},
       &EditorValues::logScope,
       "D",
       1,
       Step::ReviewSwitches},
      {'0',
       "dE",
       {{17, 2, " Include BBS Errors in OUTFILE?"},
        {18, 1, "\xB3   Enter \"E\" to exclude the BBS error line altogether."},
        {19, 1, "E"}},
       &EditorValues::bbsErrors,
       "E",
       1,
       Step::ReviewSwitches},
  };
  for (const Case& c : cases) {
    // A new platform for each item starts the beep count, the files and the screen afresh, so the
    // checks see this item's work alone.
    TestPlatform t;
    drawEditorFrame(t.screen);
    // All keys are queued beforehand, because changeItem asks, refuses and asks again within a
    // single call.
    t.keyboard.append(c.script);
    EditorSession session(t.platform);
    // The last step is kept outside the session and outlives a case. Without this reset, item 7
    // could pass on the ReviewSwitches that item 6 left behind.
    passStep(Step::ReviewMenu);
    changeItem(session, c.key);
    for (const Shown& shown : c.shown) {
      EXPECT_EQ(textFrom(t.screen, shown.row, shown.column), shown.text)
          << "item " << c.key << " row " << shown.row;
    }
    EXPECT_EQ(session.values.*c.field, c.expected) << "item " << c.key;
    EXPECT_EQ(t.screen.beepCount(), c.beeps) << "item " << c.key;
    EXPECT_EQ(lastStep(), c.step) << "item " << c.key;
    // The probes of the CFG and bulletin names (keys 1 and 5) leave nothing behind.
    EXPECT_TRUE(t.files.files.empty()) << "item " << c.key;
  }
}

// Both screens run in one session, so the second is drawn over the rows of the first.
TEST(ChangeItem, ScopeAndErrorScreensColours) {
  TestPlatform t;
  drawEditorFrame(t.screen);
  t.keyboard.append("e");
  EditorSession session(t.platform);
  changeItem(session, '9');
  // The question starts with a blank in column 2, which puts the bracket of [E] in column 28 and
  // its letter in 29; the D of [D] falls in column 54. Only the letters to press are yellow.
  EXPECT_EQ(t.screen.cell(17, 28).attribute, WHITE_ON_BLUE);
  EXPECT_EQ(t.screen.cell(17, 29).attribute, YELLOW_ON_BLUE);
  EXPECT_EQ(t.screen.cell(17, 54).attribute, YELLOW_ON_BLUE);
  // The echoed answer, which lands in column 1 of the row below the question.
  EXPECT_EQ(t.screen.cell(18, 1).attribute, WHITE_ON_BLUE);
  // The key "e" sets the full word along with the one-letter scope.
  EXPECT_EQ(session.values.logScopeWord, "ENTIRE");

  // Queued only now, as the first screen has used up its single key.
  t.keyboard.append("n");
  changeItem(session, '0');
  EXPECT_EQ(t.screen.cell(17, 3).attribute, WHITE_ON_BLUE);
  // Column 5 is the first letter of the extra line about "E", which is grey where the question
  // above it and the echo below it are white.
  EXPECT_EQ(t.screen.cell(18, 5).attribute, GREY_ON_BLUE);
  EXPECT_EQ(t.screen.cell(19, 1).attribute, WHITE_ON_BLUE);
}

}  // namespace
}  // namespace logtaly::testing
