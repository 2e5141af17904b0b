// SPDX-License-Identifier: MIT
#include "scan/log_format.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace logtaly {
namespace {

// Checks the helpers that read fixed positions of a log line and the dates that belong to it. Time
// and date are cut from the two ends of a line by length, a dated line is known by its colon and
// slashes alone, and a call header is a dated line that also passes the scope's date rule and has
// no excluded word after the time. Tables hold lines that lie just on either side of these rules.
TEST(LogLine, TimeAtTheStartAndDateAtTheEnd) {
  struct Case {
    std::string line;
    std::string time;
    std::string date;
  };
  const Case cases[] = {
      {"14:02 SAMPLE USER [1] - ANYTOWN at 2400 baud 12/25/95", "14:02", "12/25/95"},
      {"10:20 OFF BY CARRIER", "10:20", " CARRIER"},
      // A line shorter than a field gives what it has.
      {"1:", "1:", "1:"},
      {"", "", ""},
  };
  // The date is the last eight characters whatever they are: "10:20 OFF BY CARRIER" gives "
  // CARRIER", with the blank.
  for (const Case& c : cases) {
    EXPECT_EQ(timeAtStart(c.line), c.time) << c.line;
    EXPECT_EQ(dateAtEnd(c.line), c.date) << c.line;
  }
  EXPECT_EQ(monthAndDay("01/15/95"), "01/15");
}

TEST(LogLine, DatedLineHasTheTimeColonAndTheDateSlashes) {
  struct Case {
    std::string line;
    bool dated;
  };
  // Digits are not checked: the last eight characters of the third line are " x/xx/xx", with
  // slashes in places 3 and 6.
  const Case cases[] = {
      {"12:00 SYSTEM UP 01/05/95", true},
      // An end line is a dated line too, though it opens no call.
      {"10:20 SIGNED OFF 01/05/95", true},
      {"10:20 x/xx/xx", true},
      {"*** ACTIVITY LOG ***", false},
      {"1:23 X 01/05/95", false},  // no ":" in column 3
      {"AB:CD 1/05/95X", false},   // the slashes elsewhere among the last eight
      {"12:00 SYSTEM UP 01-05-95", false},
      // Too short for both: the last eight are the whole line, whose third
      // character is the colon.
      {"12:/4/", false},
      {"12:/5/95", false},
      {"12:", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isDatedLine(c.line), c.dated) << c.line;
  }
}

TEST(LogDate, WrittenAsTheLogWritesIt) {
  EXPECT_EQ(logDateOf(DateTime{1995, 12, 25, 13, 45, 7}), "12/25/95");
  // Month and day are padded to two digits, and the year keeps its last two: 2005 gives 05.
  EXPECT_EQ(logDateOf(DateTime{2005, 1, 5}), "01/05/05");
  EXPECT_EQ(logDateOf(DateTime{2000, 3, 9}), "03/09/00");
}

TEST(LogDate, CenturyOfATwoDigitYear) {
  struct Case {
    std::string date;
    std::string withCentury;
  };
  // Years 00 and 79 go to 20xx, 80 and 95 to 19xx. A year that is not two digits gets 19 put
  // before it, its characters unchanged.
  const Case cases[] = {
      {"01/05/95", "01/05/1995"}, {"01/05/00", "01/05/2000"}, {"01/05/79", "01/05/2079"},
      {"01/05/80", "01/05/1980"}, {"01/05/7x", "01/05/197x"}, {"01/05/ 5", "01/05/19 5"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(withCentury(c.date), c.withCentury) << c.date;
  }
}

struct HeaderCase {
  const char* what;
  std::string line;
  LogScope scope;
  bool header;
};

// The excluded words stand in column 7, right after the time and one blank. Two blanks move SIGNED
// to column 8, and the line counts as a header. FORCED needs OFF after it to exclude a line.
const HeaderCase HEADER_CASES[] = {
    {"today's header", "14:02 SAMPLE USER [1] - ANYTOWN at 2400 baud 12/25/95", LogScope::Daily,
     true},
    {"tomorrow's header in a daily run", "00:02 SAMPLE USER [1] - X at 2400 baud 12/26/95",
     LogScope::Daily, false},
    {"any date in an entire run", "00:02 SAMPLE USER [1] - X at 2400 baud 01/02/93",
     LogScope::Entire, true},
    {"no date in an entire run", "00:02 SAMPLE USER [1] - X at 2400 baud", LogScope::Entire, false},
    {"an unknown scope opens nothing", "14:02 SAMPLE USER [1] - X at 2400 12/25/95",
     LogScope::TodaysFirstCall, false},
    {"no colon in column 3", "1402  SAMPLE USER [1] - X at 2400 12/25/95", LogScope::Daily, false},
    {"dash line", "-------------------- 12/25/95", LogScope::Daily, false},
    {"event in any case", "14:02 Event 3 started 12/25/95", LogScope::Daily, false},
    {"event in an entire run", "14:02 EVENT 3 started 12/25/95", LogScope::Entire, false},
    {"exceeded", "14:02 exceeded limit 12/25/95", LogScope::Daily, false},
    {"off by", "14:02 Off By carrier 12/25/95", LogScope::Daily, false},
    {"no act", "14:02 NO ACT 12/25/95", LogScope::Daily, false},
    {"signed", "14:02 Signed on 12/25/95", LogScope::Daily, false},
    {"ready", "14:02 ready 12/25/95", LogScope::Daily, false},
    {"forced off", "14:02 Forced Off 12/25/95", LogScope::Daily, false},
    {"bbs error", "14:02 BBS ERROR 12/25/95", LogScope::Daily, false},
    {"forced without off is a header", "14:02 FORCED BY [1] 12/25/95", LogScope::Daily, true},
    {"end word at column 8 is a header", "14:02  SIGNED 12/25/95", LogScope::Daily, true},
    {"short line", "1:", LogScope::Entire, false},
};

void PrintTo(const HeaderCase& c, std::ostream* out) { *out << c.what; }

class IsCallHeader : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(IsCallHeader, OpensTheNextCall) {
  const HeaderCase& c = GetParam();
  // The key is passed in every case; the entire scope accepts 01/02/93 in spite of it.
  EXPECT_EQ(isCallHeader(c.line, c.scope, "12/25/95"), c.header) << c.line;
}

INSTANTIATE_TEST_SUITE_P(Lines, IsCallHeader, ::testing::ValuesIn(HEADER_CASES));

}  // namespace
}  // namespace logtaly
