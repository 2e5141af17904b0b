// SPDX-License-Identifier: MIT
#include "scan/line_classifier.h"

#include <gtest/gtest.h>

#include <string>

#include "scan/counters_text.h"
#include "support/failure_of.h"
#include "support/flag_letters.h"

namespace logtaly {
namespace {

using testing::countersText;
using testing::failsWith;
using testing::flagLetters;

// The order of the tests shows in lines that fit two of them. "DOWNLOADED HAS BEEN COMPLETED" adds
// a download and no questionnaire, while "[A.ZIP] VIEWED HAS BEEN COMPLETED" is no transfer, goes
// on and counts as a questionnaire. Moving a test in the classifier can change such results.
struct ClassifyCase {
  const char* what;
  std::string line;  // upper-cased, as the scan hands it over
  // The expected return value, true when the line ends the call. "SIGNED OFF" does so without a
  // counter or a flag, so an end cannot be told from those two alone.
  bool ends;
  std::string counters;  // the counters moved, as countersText gives them
  // The marks left in the call record, as flagLetters gives them. Four of the end lines set one,
  // and so does a new user, whose line does not end the call.
  std::string flags;
};

// Keywords stand at column 9 after "12:00   " or at column 7 after "12:00 ".
// Several passed-over lines end in "HAS BEEN COMPLETED" to show that their
// test stops the classification before test 31 could count them.
const ClassifyCase CLASSIFY_CASES[] = {
    {"8 databits", "12:00   8 DATABITS HAS BEEN COMPLETED", false, "", ""},
    {"7 databits", "12:00   7 DATABITS 1 LINE MESSAGE", false, "", ""},
    {"voice", "12:00   VOICE  #: 555-1212 HAS BEEN COMPLETED", false, "", ""},
    {"caller number", "12:00   CALLER #: 1234 HAS BEEN COMPLETED", false, "", ""},
    {"connect string", "12:00   CONNECT STRING HAS BEEN COMPLETED", false, "", ""},
    {"modem type", "12:00   MODEM TYPE HAS BEEN COMPLETED", false, "", ""},
    {"credited", "12:00   CREDITED 10 MIN HAS BEEN COMPLETED", false, "", ""},
    {"credited needs its blank", "12:00   CREDITEDX HAS BEEN COMPLETED", false,
     "Questionaire Ans=1", ""},
    {"logon", "12:00   LOGONS HAS BEEN COMPLETED", false, "", ""},
    {"user upgraded", "12:00 USER UPGRADED HAS BEEN COMPLETED", false, "", ""},
    {"desc", "12:00   DESCRIPTION HAS BEEN COMPLETED", false, "", ""},
    {"no act", "12:00 NO ACTIVITY", true, "SLEEP DiSC0NNECT=1", "S"},
    {"off by", "12:00 OFF BY CARRIER LOSS", true, "DR0PPED CARRiERS=1", "C"},
    {"forced", "12:00 FORCED OFF BY SYSOP", true, "F0RCED 0FF=1", "F"},
    {"exceeded", "12:00 EXCEEDED TIME LIMIT", true, "TiME EXCEEDED=1", "X"},
    {"signed off", "12:00 SIGNED OFF NORMALLY", true, "", ""},
    {"bbs error", "12:00 BBS ERROR 53", false, "BBS  ERR0RS=1", ""},
    {"birthday", "12:00   BIRTHDAY GREETING", false, "BiRTHDAYS   T0DAY=1", ""},
    {"bulletin", "12:00   BULLETIN 3 READ", false, "BULLETiNS READ=1", ""},
    {"newsletter", "12:00   NEWSLETTER READ", false, "NEWSLETTER READ=1", ""},
    {"door", "12:00   DOOR 2 OPENED", false, "D00RS ENTERED=1", ""},
    {"new user", "12:00   NEW USER ADDED", false, "NEW USERS=1", "N"},
    {"paged", "12:00   PAGED SYSOP", false, "SYS0P PAGED=1", ""},
    {"listed new", "12:00   LISTED NEW FILES", false, "NEW FiLES LiSTED=1", ""},
    {"viewed stats", "12:00   VIEWED STATS", false, "STATiSTiCS  ViEWED=1", ""},
    {"displayed file", "12:00   DISPLAYED FILE GAME.ZIP", false, "C0MPRESSED FiLES ViEWED=1", ""},
    {"chat", "12:00   USER ENTERED WCCHAT", false, "wcCHAT EXECUTED=1", ""},
    {"fast log", "12:00   FAST LOGON", false, "FAST L0G0NS ALL0WED=1", ""},
    {"searched", "12:00   SEARCHED FOR X HAS BEEN COMPLETED", false, "", ""},
    {"questionnaire", "12:00   QUESTIONNAIRE 1 HAS BEEN COMPLETED", false, "Questionaire Ans=1",
     ""},
    {"line message", "12:00   12 LINE MESSAGE", false, "0N-LiNE MESSAGES LEFT=1", ""},
    {"line comment", "12:00   3 LINE COMMENT", false, "C0MMENTS T0 SYS0P=1", ""},
    {"nothing known", "12:00   SOMETHING ELSE", false, "", ""},
    // Keywords at the wrong column, and fields cut short by the line's end.
    {"bbs error at column 9", "12:00   BBS ERROR 53", false, "", ""},
    {"birthday at column 7", "12:00 BIRTHDAY GREETING", false, "", ""},
    {"keyword cut by the line end", "12:00 OFF B", false, "", ""},
    {"time only", "12:00", false, "", ""},
    {"empty line", "", false, "", ""},
    {"completed alone is shorter than the words", "AS BEEN COMPLETED", false, "", ""},
    // File transfers: "[" in column 14, "]" in columns 15 to 30.
    {"download of a seven-character name", "12:00   FILE [GAME.ZI] DOWNLOADED", false,
     "FiLES D0WNL0ADED=1", ""},
    {"upload", "12:00   FILE [GAME.ZI] UPLOADED", false, "FiLES UPL0ADED=1", ""},
    {"file name of no characters", "12:00   FILE [] DOWNLOADED", false, "FiLES D0WNL0ADED=1", ""},
    {"file name of 15 characters", "12:00   FILE [ABCDEFGHIJKLMNO] UPLOADED", false,
     "FiLES UPL0ADED=1", ""},
    {"file name of 16 characters", "12:00   FILE [ABCDEFGHIJKLMNOP] UPLOADED", false, "", ""},
    {"no bracket in column 14", "12:00   FILE  GAME.ZIP DOWNLOADED", false, "", ""},
    {"a later bracket is tried", "12:00   FILE [A]B] UPLOADED", false, "FiLES UPL0ADED=1", ""},
    {"the character after the bracket is not looked at", "12:00   FILE [A]XDOWNLOADED", false,
     "FiLES D0WNL0ADED=1", ""},
    {"download that also ends in completed", "12:00   FILE [A.ZIP] DOWNLOADED HAS BEEN COMPLETED",
     false, "FiLES D0WNL0ADED=1", ""},
    {"other file word goes on to the later tests", "12:00   FILE [A.ZIP] VIEWED HAS BEEN COMPLETED",
     false, "Questionaire Ans=1", ""},
    // Messages: a field of one to five characters from column 9, a blank.
    {"message after one digit", "12:00   1 LINE MESSAGE", false, "0N-LiNE MESSAGES LEFT=1", ""},
    {"comment after five characters", "12:00   12345 LINE COMMENT", false, "C0MMENTS T0 SYS0P=1",
     ""},
    {"message after six digits", "12:00   123456 LINE MESSAGE", false, "", ""},
    {"digit zero never reaches the message test", "12:00   0 LINE MESSAGE", false, "", ""},
    {"a blank inside the field", "12:00   12  LINE MESSAGE", false, "0N-LiNE MESSAGES LEFT=1", ""},
};

// Names a failing case by its description. Like the struct, it has to stay in this namespace for
// GoogleTest to find it.
void PrintTo(const ClassifyCase& c, std::ostream* out) { *out << c.what; }

class ClassifyEventLine : public ::testing::TestWithParam<ClassifyCase> {};

// In the transfer cases "12:00   FILE " fills 13 columns and the opening bracket is the 14th.
// After a name of 15 characters the closing bracket stands at column 30 and is found; after 16 it
// stands at 31 and nothing is counted. In "[A]B] UPLOADED" the first closing bracket is not
// followed by the transfer word, so the next one is tried.
TEST_P(ClassifyEventLine, CountsMarksAndEnds) {
  const ClassifyCase& c = GetParam();
  LogStatistics stats;
  CallRecord call;
  // In the message cases the field from column 9 may hold a blank itself: in "12  LINE MESSAGE" it
  // is "12" and one blank, and the second blank ends it. Six digits are one more than the field
  // takes, so that line counts nothing.
  EXPECT_EQ(classifyEventLine(c.line, stats, call), c.ends) << c.line;
  EXPECT_EQ(countersText(stats), c.counters) << c.line;
  EXPECT_EQ(flagLetters(call), c.flags) << c.line;
}

// The suite is named EveryTest/ClassifyEventLine, apart from the plain ClassifyEventLine tests
// below, which take no parameter.
INSTANTIATE_TEST_SUITE_P(EveryTest, ClassifyEventLine, ::testing::ValuesIn(CLASSIFY_CASES));

// The time off is the first five characters. "TIME LOGGED: " begins at column 24 here, behind the
// column 17 from which the minutes are looked up, so the "18" is found.
TEST(ClassifyEventLine, EndLineTakesTimeOffAndMinutes) {
  LogStatistics stats;
  CallRecord call;
  ASSERT_TRUE(classifyEventLine("14:20 OFF BY CARRIER   TIME LOGGED: 18 MINUTES", stats, call));
  EXPECT_EQ(call.timeOff, "14:20");
  EXPECT_EQ(call.minutesOnline, "18");
  // An ordinary end line leaves flagsPreset unset, unlike the dash line below, which sets it
  // together with a finished flagText.
  EXPECT_FALSE(call.flagsPreset);
}

// A dash line's minutes are never looked up, not even when the line holds a
// "TIME LOGGED: " of its own.
TEST(ClassifyEventLine, DashLineEndsWithPresetsAndNoCounter) {
  // What these lines share is ten dashes in columns 9 to 18. The text around them does not matter:
  // the "12:00" in front does not become the time off.
  const std::string dashLines[] = {std::string(80, '-'), std::string(18, '-'), "12:00   ----------",
                                   "12:00   ---------- TIME LOGGED: 7 MIN"};
  for (const std::string& line : dashLines) {
    LogStatistics stats;
    CallRecord call;
    call.minutesOnline = "12";
    EXPECT_TRUE(classifyEventLine(line, stats, call)) << line;
    EXPECT_EQ(call.timeOff, "??:??");
    EXPECT_EQ(call.minutesOnline, "???") << line;
    EXPECT_EQ(call.flagText, "@08@*@07@*@08@*");
    EXPECT_TRUE(call.flagsPreset);
    // Such a call ends without a reason in the log, so it adds neither to the dropped carriers nor
    // to another counter.
    EXPECT_EQ(countersText(stats), "");
    // lastStep() takes no argument, so it reports state kept outside the call record and the
    // counters. It is read before the next line is classified.
    EXPECT_EQ(lastStep(), Step::EndWithoutEndLine);
  }
  LogStatistics stats;
  CallRecord call;
  // Seventeen dashes leave nine from column 9 on, one short of the ten, so the line does not end
  // the call.
  EXPECT_FALSE(classifyEventLine(std::string(17, '-'), stats, call));
}

struct OverflowCase {
  std::string line;
  // A pointer to member lets one loop fill whichever counter the line adds to, without a branch
  // for each.
  std::int32_t LogStatistics::*counter;
  Step step;
};

// A counter at its largest value fails with code 6 in the step where it is counted.
TEST(ClassifyEventLine, CounterOverflowCarriesItsStep) {
  // The step follows the kind of counter: transfers, messages and end lines have their own, while
  // the birthday, the new user and the questionnaire fail in ClassifyLine. The "SEEN" line has a
  // bracketed name but is no transfer, so it fails only once its ending is counted.
  const OverflowCase cases[] = {
      {"12:00   BIRTHDAY", &LogStatistics::birthdays, Step::ClassifyLine},
      {"12:00   NEW USER ADDED", &LogStatistics::newUsers, Step::ClassifyLine},
      {"12:00   FILE [A] DOWNLOADED", &LogStatistics::filesDownloaded, Step::CountTransfer},
      {"12:00   FILE [A] UPLOADED", &LogStatistics::filesUploaded, Step::CountTransfer},
      {"12:00   FILE [A] SEEN HAS BEEN COMPLETED", &LogStatistics::questionnairesAnswered,
       Step::ClassifyLine},
      {"12:00   12 LINE MESSAGE", &LogStatistics::messagesLeft, Step::CountMessage},
      {"12:00   12 LINE COMMENT", &LogStatistics::commentsToSysop, Step::CountMessage},
      {"12:00 OFF BY CARRIER", &LogStatistics::droppedCarriers, Step::CountEndLine},
      {"12:00 NO ACTIVITY", &LogStatistics::sleepDisconnects, Step::CountEndLine},
  };
  for (const OverflowCase& c : cases) {
    LogStatistics stats;
    // Just this one counter is full. A line that added to a different one would not fail, so each
    // case also pins which counter its line moves.
    stats.*c.counter = INT32_MAX;
    CallRecord call;
    EXPECT_TRUE(failsWith([&] { classifyEventLine(c.line, stats, call); }, 6, c.step)) << c.line;
  }
}

}  // namespace
}  // namespace logtaly
