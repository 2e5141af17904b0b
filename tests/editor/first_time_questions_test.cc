// SPDX-License-Identifier: MIT
#include "editor/first_time_questions.h"

#include <gtest/gtest.h>

#include <vector>

#include "editor_test_util.h"

namespace logtaly::testing {
namespace {

// Answers to the first-time questions, one script piece per question.
struct Answers {
  // Enter alone, which takes the default name LOGTALY.CFG.
  std::string cfgName = "\n";
  std::string log = "c:\\log\n";
  std::string bbs = "The Pit\n";
  std::string sysop = "Joe\n";
  std::string output = "out.txt\n";
  // Single keys without Enter, in the order of their questions: .RIP file, local logons, append,
  // log scope, BBS errors.
  std::string keys = "YNYEN";

  // The pieces must be joined in the order the questions are asked. A refused answer and its
  // replacement go into the same piece; otherwise the next piece would answer the repeated
  // question.
  std::string script() const { return cfgName + log + bbs + sysop + output + keys; }
};

struct Asked {
  EditorValues values;
  unsigned long beeps;
};

// Runs the questions from the start, without the review menu. InputEnded is not caught here, so a
// script that runs short fails the test.
Asked askAll(TestPlatform& t, const Answers& answers) {
  passStep(Step::Start);
  t.keyboard.append(answers.script());
  EditorSession session(t.platform);
  askFirstTimeQuestions(session, FirstTimeEntry::Start);
  return {session.values, t.screen.beepCount()};
}

TEST(FirstTimeQuestions, NormalisesRefusesAndAsksAgain) {
  struct Case {
    const char* what;
    Answers answers;
    // Selects the one field this case checks, so a single table can cover different questions.
    std::string EditorValues::*field;
    std::string expected;
    unsigned long beeps;
  };
  // A refusal costs one beep, except for a line refused for its comma, which is redone silently.
  // In the append case "YNxnEN", x is refused with a beep and n is then taken as N. The F10 string
  // needs its length of 6, since the zero byte would otherwise end it after YNY; the zero beeps
  // and the D behind it answers the scope question.
  const std::vector<Case> cases = {
      {"default CFG name", {.cfgName = "\n"}, &EditorValues::cfgFileName, "LOGTALY.CFG", 0},
      {"blanks around", {.cfgName = "  my  \n"}, &EditorValues::cfgFileName, "MY.CFG", 0},
      {".CFG refused", {.cfgName = "my.cfg\nmy\n"}, &EditorValues::cfgFileName, "MY.CFG", 1},
      {".Cfg refused, then default",
       {.cfgName = "x.Cfg\n\n"},
       &EditorValues::cfgFileName,
       "LOGTALY.CFG",
       1},
      {"other extension kept",
       {.cfgName = "list.txt\n"},
       &EditorValues::cfgFileName,
       "LIST.TXT.CFG",
       0},
      {"log upper-cased, empty and blank refused",
       {.log = "\n   \nc:\\bbs\\activity.log\n"},
       &EditorValues::activityLogPath,
       "C:\\BBS\\ACTIVITY.LOG",
       2},
      {"BBS name case kept", {.bbs = "  the pit  \n"}, &EditorValues::bbsName, "the pit", 0},
      {"BBS name empty refused", {.bbs = "\nx\n"}, &EditorValues::bbsName, "x", 1},
      {"comma redone, quoted comma kept",
       {.bbs = "Joe's Place, Inc.\n\"Joe's Place, Inc.\"\n"},
       &EditorValues::bbsName,
       "Joe's Place, Inc.",
       0},
      {"sysop empty refused", {.sysop = "\n John Doe \n"}, &EditorValues::sysopName, "John Doe", 1},
      {"output upper-cased, empty refused",
       {.output = "\n out.txt\n"},
       &EditorValues::outputPath,
       "OUT.TXT",
       1},
      {"RIP key lower case", {.keys = "yNYEN"}, &EditorValues::createRip, "Y", 0},
      {"E refused at Y/N", {.keys = "YeNYEN"}, &EditorValues::includeLocal, "N", 1},
      {"append", {.keys = "YNxnEN"}, &EditorValues::appendOutput, "N", 1},
      {"scope only E or D",
       {.keys = "YNYyNd"
                "N"},
       &EditorValues::logScope,
       "D",
       2},
      {"scope word", {.keys = "YNYdN"}, &EditorValues::logScopeWord, "DAILY", 0},
      {"scope word entire", {.keys = "YNYeN"}, &EditorValues::logScopeWord, "ENTIRE", 0},
      {"F10 at scope: 0 beeps, its scan code is D",
       {.keys = std::string("YNY\0DN", 6)},
       &EditorValues::logScope,
       "D",
       1},
      {"BBS errors takes E", {.keys = "YNYDe"}, &EditorValues::bbsErrors, "E", 0},
  };
  for (const Case& c : cases) {
    // A new platform per case keeps the files, screen text and beeps of one case out of the next.
    TestPlatform t;
    const Asked asked = askAll(t, c.answers);
    // c.field is looked up first, then .* applies that member pointer to the values.
    EXPECT_EQ(asked.values.*c.field, c.expected) << c.what;
    EXPECT_EQ(asked.beeps, c.beeps) << c.what;
  }
}

TEST(FirstTimeQuestions, ScreenLayoutAndColours) {
  TestPlatform t;
  // The first name is refused for its extension, which gives the one beep expected below. The
  // second is echoed with its blanks, so three blanks follow the question mark on row 5: one from
  // the label and two typed.
  askAll(t, {.cfgName = "my.cfg\n  my  \n", .keys = "yNYdN"});
  const Screen& s = t.screen;
  EXPECT_EQ(textFrom(s, 3, 2),
            "  This is the FULL path\\filename of the CFG file you wish to create.");
  EXPECT_EQ(s.cell(3, 4).attribute, YELLOW_ON_BLUE);
  // The refused name was blanked before the label was printed again.
  EXPECT_EQ(textFrom(s, 5, 2), " Full path\\filename of CFG file (Don't add .CFG): ?   my");
  EXPECT_EQ(s.cell(5, 3).attribute, WHITE_ON_BLUE);
  EXPECT_EQ(textFrom(s, 7, 2),
            "  This is the FULL path\\filename of your ACTIVITY log to be read.");
  EXPECT_EQ(s.cell(7, 4).attribute, YELLOW_ON_BLUE);
  // The echo keeps the case as typed; upper-casing applies to the stored value.
  EXPECT_EQ(textFrom(s, 9, 2), " Full path\\filename of ACTIVITY log: ? c:\\log");
  EXPECT_EQ(textFrom(s, 11, 2), " Name of your BBS: ? The Pit");
  EXPECT_EQ(textFrom(s, 13, 2), " Full Sysop name: ? Joe");
  EXPECT_EQ(textFrom(s, 15, 2), " Full path\\filename to create containing data: ? out.txt");
  // The key typed was y: the echo of a single-key answer is in upper case.
  EXPECT_EQ(textFrom(s, 16, 2), "   Create a .RIP file also? Y");
  EXPECT_EQ(s.cell(16, 5).attribute, GREY_ON_BLUE);
  EXPECT_EQ(s.cell(16, 30).attribute, GREY_ON_BLUE);  // the echo, still grey
  EXPECT_EQ(textFrom(s, 17, 2), " Include local logons? N");
  EXPECT_EQ(s.cell(17, 3).attribute, WHITE_ON_BLUE);
  EXPECT_EQ(textFrom(s, 18, 2), " Append information to an existing file? Y");
  EXPECT_EQ(textFrom(s, 19, 2),
            " Create a bulletin of the [E]NTIRE log or just the [D]AILY log? D");
  EXPECT_EQ(s.cell(19, 28).attribute, WHITE_ON_BLUE);
  EXPECT_EQ(s.cell(19, 29).attribute, YELLOW_ON_BLUE);
  EXPECT_EQ(s.cell(19, 54).attribute, YELLOW_ON_BLUE);
  EXPECT_EQ(s.cell(19, 66).ch, 'D');
  EXPECT_EQ(s.cell(19, 66).attribute, WHITE_ON_BLUE);
  EXPECT_EQ(textFrom(s, 20, 2), " Include BBS Errors in the OUTFILE?");
  EXPECT_EQ(textFrom(s, 21, 2), "   Enter \"E\" to exclude the BBS error line altogether.");
  EXPECT_EQ(s.cell(21, 5).attribute, GREY_ON_BLUE);
  // The last echo lands on the frame's bottom row, in bright white.
  EXPECT_EQ(s.cell(22, 1).ch, 'N');
  EXPECT_EQ(s.cell(22, 1).attribute, WHITE_ON_BLUE);
  // The echo replaces just the corner cell; the border goes on from column 2.
  EXPECT_EQ(s.cell(22, 2).ch, 0xCD);
  EXPECT_EQ(s.cursorRow(), 23);
  EXPECT_EQ(s.cursorColumn(), 1);
  EXPECT_EQ(s.beepCount(), 1u);
}

TEST(FirstTimeQuestions, ProbesLeaveNoEmptyFilesAndKeepContent) {
  TestPlatform t;
  // The default output answer, out.txt, is stored as OUT.TXT, so this question meets a file that
  // already has content.
  t.files.files["OUT.TXT"] = "old bulletin\r\n";
  askAll(t, {.cfgName = "my\n"});
  EXPECT_FALSE(t.files.exists("MY.CFG"));
  EXPECT_EQ(t.files.files["OUT.TXT"], "old bulletin\r\n");
  // Also catches a stray file under a name not checked above.
  EXPECT_EQ(t.files.files.size(), 1u);
}

}  // namespace
}  // namespace logtaly::testing
