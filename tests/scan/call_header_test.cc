// SPDX-License-Identifier: MIT
#include "scan/call_header.h"

#include <gtest/gtest.h>

#include <string>

#include "scan/counters_text.h"
#include "support/failure_of.h"

namespace logtaly {
namespace {

using testing::countersText;
using testing::failsWith;

// One header line and what parseCallHeader must make of it. used is the expected return value;
// where it is false, the test looks at the time and the name alone, so the later texts are left
// empty.
struct ParseCase {
  const char* what;
  std::string line;
  // Decides what a lower-case "locally" becomes: AsLocal turns it into "L0CAL", AsUnknownSpeed
  // keeps the word. For the "on locally" form localCall is true either way.
  LocalLogons localLogons;
  bool used;
  // "* Unknown Caller *" stands where no " [" begins by column 86. The closing bracket is then
  // expected at column 87: "14:02 " and 80 characters fill 86 columns, so it fits; with 79 it
  // stands one column early and the header is given up.
  std::string name;
  std::string from;
  std::string speed;
  // Not the same as a speed of "L0CAL": a header with "at 2400 locally" shows that speed, yet this
  // stays false, as its origin ends at " at " and not at " on ".
  bool localCall;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ParseCase. Without it a failing case would be printed as raw bytes instead of its description.
void PrintTo(const ParseCase& c, std::ostream* out) { *out << c.what; }

// The usual header: "HH:MM", a blank, the name, " [", the bracket field, "] ",
// two skipped characters, the origin, " at ", the speed, a blank, the date.
const ParseCase PARSE_CASES[] = {
    {"usual header", "14:02 SAMPLE USER [1] - ANYTOWN, ST at 2400 baud 12/25/95",
     LocalLogons::AsLocal, true, "SAMPLE USER", "ANYTOWN, ST", "2400", false},
    {"name with a bracket but no blank before it",
     "14:02 A[B] USER [1] - TOWN at 9600 baud 12/25/95", LocalLogons::AsLocal, true, "A[B] USER",
     "TOWN", "9600", false},
    {"name of one character", "14:02 A [1] - TOWN at 9600 baud 12/25/95", LocalLogons::AsLocal,
     true, "A", "TOWN", "9600", false},
    {"empty bracket field", "14:02 NAME [] - TOWN at 9600 baud 12/25/95", LocalLogons::AsLocal,
     true, "NAME", "TOWN", "9600", false},
    {"bracket field of 59 characters",
     "14:02 NAME [" + std::string(59, 'B') + "] - TOWN at 9600 baud 12/25/95", LocalLogons::AsLocal,
     true, "NAME", "TOWN", "9600", false},
    {"bracket field of 60 characters is given up",
     "14:02 NAME [" + std::string(60, 'B') + "] - TOWN at 9600 baud 12/25/95", LocalLogons::AsLocal,
     false, "NAME", "", "", false},
    {"no closing bracket is given up", "14:02 NAME [1 - TOWN at 9600 baud 12/25/95",
     LocalLogons::AsLocal, false, "NAME", "", "", false},
    {"no name delimiter, bracket end at column 87",
     "14:02 " + std::string(80, 'X') + "] --TOWN at 2400 baud 12/25/95", LocalLogons::AsLocal, true,
     "* Unknown Caller *", "TOWN", "2400", false},
    {"no name delimiter, nothing at column 87",
     "14:02 " + std::string(79, 'X') + "] --TOWN at 2400 baud 12/25/95", LocalLogons::AsLocal,
     false, "* Unknown Caller *", "", "", false},
    {"name delimiter past column 86",
     "14:02 " + std::string(80, 'X') + " [1] - TOWN at 2400 baud 12/25/95", LocalLogons::AsLocal,
     false, "* Unknown Caller *", "", "", false},
    {"lower-case at inside the origin ends it", "14:02 NAME [1] - CABIN at LAKE at 2400 12/25/95",
     LocalLogons::AsLocal, true, "NAME", "CABIN", "LAKE", false},
    {"upper-case AT does not end the origin", "14:02 NAME [1] - CABIN AT LAKE at 2400 12/25/95",
     LocalLogons::AsLocal, true, "NAME", "CABIN AT LAKE", "2400", false},
    {"origin followed directly by at", "14:02 NAME [1] -- at 2400 baud 12/25/95",
     LocalLogons::AsLocal, true, "NAME", "", "2400", false},
    {"a one-character speed takes the next word along", "14:02 NAME [1] - TOWN at 9 X 12/25/95",
     LocalLogons::AsLocal, true, "NAME", "TOWN", "9 X", false},
    {"local logon", "14:02 SYSOP [1] - HOME on locally 12/25/95", LocalLogons::AsLocal, true,
     "SYSOP", "HOME", "L0CAL", true},
    {"local logon in upper case is none", "14:02 SYSOP [1] - HOME on LOCALLY 12/25/95",
     LocalLogons::AsLocal, true, "SYSOP", "HOME", "LOCALLY", false},
    {"locally after the speed start of an at-header",
     "14:02 NAME [1] - TOWN at 2400 locally 12/25/95", LocalLogons::AsLocal, true, "NAME", "TOWN",
     "L0CAL", false},
    {"locally before the speed start is no local speed",
     "14:02 locally [1] - TOWN at 2400 baud 12/25/95", LocalLogons::AsLocal, true, "locally",
     "TOWN", "2400", false},
    {"local form not reported as local keeps the word",
     "14:02 SYSOP [1] - HOME on locally 12/25/95", LocalLogons::AsUnknownSpeed, true, "SYSOP",
     "HOME", "locally", true},
};

// Carries nothing but the parameter. Its cases run as Headers/ParseCallHeader, so the plain TEST
// of the same name further down is a suite of its own, without a parameter.
class ParseCallHeader : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseCallHeader, TakesTheFieldsApart) {
  const ParseCase& c = GetParam();
  CallRecord call;
  // A wrong return value ends the case here, since the fields below would then be compared with
  // texts meant for the other outcome.
  ASSERT_EQ(parseCallHeader(c.line, c.localLogons, call), c.used);
  EXPECT_EQ(call.timeOn, c.line.substr(0, 5));
  // Checked for given-up headers as well: "14:02 NAME [1 - TOWN" returns false but has already
  // stored "NAME". A filled name is therefore no sign that the header was used; the return value
  // is.
  EXPECT_EQ(call.callerName, c.name);
  if (!c.used) return;
  EXPECT_EQ(call.callerFrom, c.from);
  EXPECT_EQ(call.connectSpeed, c.speed);
  EXPECT_EQ(call.localCall, c.localCall);
  // A literal will do because each case ends in 12/25/95; a case with another date would need a
  // field for it.
  EXPECT_EQ(call.callDate, "12/25");
}

// The cases are numbered by their place in the array, so one put in the middle renames those after
// it, which matters to a test filter that names a number.
INSTANTIATE_TEST_SUITE_P(Headers, ParseCallHeader, ::testing::ValuesIn(PARSE_CASES));

// The date is counted from the line's end: the last eight characters are "01/15/95", and the year
// is dropped. The line has no "baud", so the date does not hang on that word coming before it.
TEST(ParseCallHeaderDate, IsTheFirstFiveOfTheLastEight) {
  CallRecord call;
  ASSERT_TRUE(
      parseCallHeader("09:00 NAME [1] - TOWN at 2400 01/15/95", LocalLogons::AsLocal, call));
  EXPECT_EQ(call.callDate, "01/15");
}

// An origin or a speed whose delimiter never comes, or comes only past the
// columns the searches count, gives the header up, as a missing bracket does.
TEST(ParseCallHeader, GivesUpAHeaderItCannotFinish) {
  // In the long cases the delimiter does exist. "14:02 NAME [1] - " is 17 characters, so after
  // 32800 more the " at " begins at column 32818, past the limit. In the third case the date
  // stands where the speed should, with no blank after it.
  const std::pair<const char*, std::string> cases[] = {
      {"no at or on", "14:02 NAME [1] - TOWN 2400 12/25/95"},
      {"at only past column 32767",
       "14:02 NAME [1] - " + std::string(32800, 'X') + " at 2400 baud 12/25/95"},
      {"no blank after the speed", "14:02 NAME [1] - TOWN at 12/25/95"},
      {"speed blank only past column 32767",
       "14:02 NAME [1] - TOWN at " + std::string(32800, '9') + " 12/25/95"},
  };
  for (const auto& [what, line] : cases) {
    CallRecord call;
    EXPECT_FALSE(parseCallHeader(line, LocalLogons::AsLocal, call)) << what;
  }
}

TEST(HasLocalForm, FindsAnOriginEndingAtOn) {
  // The origin's delimiter decides, not the word after it: "on line" is a local form without any
  // "locally", while the " on " after " at 2400" comes too late to count.
  const struct {
    std::string line;
    bool local;
  } cases[] = {
      {"14:02 SYSOP [1] - HOME on line 12/25/95", true},
      {"14:02 SYSOP [1] - HOME on locally 12/25/95", true},
      {"14:02 NAME [1] - TOWN at 2400 on 12/25/95", false},
      {"14:02 NAME [1 - TOWN on 2400 12/25/95", false},  // given up: no closing bracket
      {"14:02 NAME [1] - TOWN 2400 12/25/95", false},    // never ends: left to the parser
  };
  for (const auto& c : cases) EXPECT_EQ(hasLocalForm(c.line), c.local) << c.line;
}

struct SpeedCase {
  std::string speed;
  std::string shown;  // connectSpeed afterwards
  std::string counters;
};

TEST(ClassifySpeed, CountsEachKnownSpeedOnce) {
  const SpeedCase cases[] = {
      {"300", "300", ""},
      {"1200", "1200", "1200 BAUD CALLS=1"},
      {"2400", "2400", "2400 BAUD CALLS=1"},
      {"4800", "4800", "2400 BAUD CALLS=1"},
      {"7200", "7200", "9600  BAUD CALLS=1"},
      {"9600", "9600", "9600  BAUD CALLS=1"},
      {"12000", "12000", "14400 BAUD CALLS=1"},
      {"14400", "14400", "14400 BAUD CALLS=1"},
      {"16800", "16800", "19200 BAUD CALLS=1"},
      {"19200", "19200", "19200 BAUD CALLS=1"},
      {"24000", "24000", "19200 BAUD CALLS=1"},
      {"28800", "28800", "38400+ BAUD CALLS=1"},
      {"38400", "38400", "38400+ BAUD CALLS=1"},
      {"57600", "57600", "38400+ BAUD CALLS=1"},
      {"115200", "115200", "38400+ BAUD CALLS=1"},
      {"L0CAL", "L0CAL", "L0CAL L0G0NS=1"},
      {"LOCAL", "?????", ""},
      {"2400/ARQ", "?????", ""},
      {"", "?????", ""},
      // Unlisted modem speeds: counted where the largest listed one at or
      // below them is.
      {"21600", "21600", "19200 BAUD CALLS=1"},
      {"26400", "26400", "19200 BAUD CALLS=1"},
      {"31200", "31200", "38400+ BAUD CALLS=1"},
      {"33600", "33600", "38400+ BAUD CALLS=1"},
      {"64000", "64000", "38400+ BAUD CALLS=1"},
      {"2000", "2000", "1200 BAUD CALLS=1"},
      {"301", "301", ""},
      {"02400", "02400", "2400 BAUD CALLS=1"},
      // Seven digits still fit the row: the value decides.
      {"0009600", "0009600", "9600  BAUD CALLS=1"},
      {"0115200", "0115200", "38400+ BAUD CALLS=1"},
      {"0033600", "0033600", "38400+ BAUD CALLS=1"},
      {"0000300", "0000300", ""},
      {"299", "?????", ""},
      {"115201", "?????", ""},
      {"1152000", "?????", ""},
      {"0000299", "?????", ""},
      {"00009600", "?????", ""},
      {"14.4K", "?????", ""},
      {"-2400", "?????", ""},
  };
  for (const SpeedCase& c : cases) {
    // The record and the counters are new for each speed, so each expected count is 1 and does not
    // depend on the order of the cases.
    CallRecord call;
    call.connectSpeed = c.speed;
    LogStatistics stats;
    classifySpeed(call, stats);
    EXPECT_EQ(call.connectSpeed, c.shown) << c.speed;
    EXPECT_EQ(countersText(stats), c.counters) << c.speed;
  }
}

TEST(ClassifySpeed, OverflowFailsInItsStep) {
  CallRecord call;
  call.connectSpeed = "2400";
  LogStatistics stats;
  // The counter is full. One more would be a signed overflow, which C++ leaves undefined, so the
  // count has to fail instead of adding.
  stats.calls2400 = INT32_MAX;
  EXPECT_TRUE(failsWith([&] { classifySpeed(call, stats); }, 6, Step::CountSpeed));
}

struct MinutesCase {
  const char* what;
  std::string line;
  std::string minutes;
};

TEST(LookUpMinutes, TakesTheTextUpToTheNextBlank) {
  // "12:00 SIGNED OFF " fills columns 1 to 17.
  const MinutesCase cases[] = {
      {"digits and more text", "12:00 SIGNED OFF TIME LOGGED: 12 MINUTES", "12"},
      {"digits up to the line end", "12:00 SIGNED OFF TIME LOGGED: 12", "???"},
      {"four digits", "12:00 SIGNED OFF TIME LOGGED: 1234 MIN", "1234"},
      {"five digits and a blank", "12:00 SIGNED OFF TIME LOGGED: 12345 MIN", "???"},
      {"two blanks after the colon", "12:00 SIGNED OFF TIME LOGGED:  12 MIN", ""},
      {"found at column 17", "12:00 0123456789TIME LOGGED: 7 MIN", "7"},
      {"begins before column 17", "12:00 012345678TIME LOGGED: 7 MIN", "???"},
      {"not there", "12:00 SIGNED OFF NORMALLY", "???"},
      {"lower case is not found", "12:00 SIGNED OFF time logged: 7 MIN", "???"},
  };
  for (const MinutesCase& c : cases) {
    CallRecord call;
    lookUpMinutes(c.line, call);
    EXPECT_EQ(call.minutesOnline, c.minutes) << c.what;
  }
}

}  // namespace
}  // namespace logtaly
