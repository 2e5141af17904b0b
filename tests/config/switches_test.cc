// SPDX-License-Identifier: MIT
#include "config/switches.h"

#include <gtest/gtest.h>

#include <string>

#include "config/config.h"

namespace logtaly {
namespace {

// Checks how the five switch texts of a Config become the typed values of Switches. Each row of
// the table holds one text and what it must mean on every switch line, so one text is tried on all
// five lines in a single call of switchesOf. The second test gives the lines different texts, to
// show that none is decided by a neighbour. The Config is filled by hand and no file is read, so
// the texts reach switchesOf exactly as written.
struct SwitchCase {
  std::string value;
  LocalLogons localLogons;  // as line 5
  bool yes;                 // as line 6 or line 8
  LogScope scope;           // as line 7
  ErrorsLine errorsLine;    // as line 9
};

// Each value on every switch line at once: the one letter a line names, in
// either case, decides; anything else, blanks and longer words included,
// takes that line's rule for other values.
TEST(SwitchesOf, DecidesEachLineByItsLetterInEitherCase) {
  const SwitchCase cases[] = {
      {"Y", LocalLogons::AsLocal, true, LogScope::TodaysFirstCall, ErrorsLine::Count},
      {"N", LocalLogons::LeftOut, false, LogScope::TodaysFirstCall, ErrorsLine::NotAvailable},
      {"E", LocalLogons::AsUnknownSpeed, false, LogScope::Entire, ErrorsLine::Omitted},
      {"D", LocalLogons::AsUnknownSpeed, false, LogScope::Daily, ErrorsLine::Count},
      {"y", LocalLogons::AsLocal, true, LogScope::TodaysFirstCall, ErrorsLine::Count},
      {"n", LocalLogons::LeftOut, false, LogScope::TodaysFirstCall, ErrorsLine::NotAvailable},
      {"e", LocalLogons::AsUnknownSpeed, false, LogScope::Entire, ErrorsLine::Omitted},
      {"d", LocalLogons::AsUnknownSpeed, false, LogScope::Daily, ErrorsLine::Count},
      {"", LocalLogons::AsUnknownSpeed, false, LogScope::TodaysFirstCall, ErrorsLine::Count},
      {"YES", LocalLogons::AsUnknownSpeed, false, LogScope::TodaysFirstCall, ErrorsLine::Count},
      {"yes", LocalLogons::AsUnknownSpeed, false, LogScope::TodaysFirstCall, ErrorsLine::Count},
      {"E ", LocalLogons::AsUnknownSpeed, false, LogScope::TodaysFirstCall, ErrorsLine::Count},
      {" N", LocalLogons::AsUnknownSpeed, false, LogScope::TodaysFirstCall, ErrorsLine::Count},
      {"x", LocalLogons::AsUnknownSpeed, false, LogScope::TodaysFirstCall, ErrorsLine::Count},
      {"\xD9", LocalLogons::AsUnknownSpeed, false, LogScope::TodaysFirstCall, ErrorsLine::Count},
  };
  for (const SwitchCase& c : cases) {
    Config config;
    config.includeLocal = c.value;
    config.appendOutput = c.value;
    config.logScope = c.value;
    config.createRip = c.value;
    config.bbsErrors = c.value;
    const Switches switches = switchesOf(config);
    EXPECT_EQ(switches.localLogons, c.localLogons) << '"' << c.value << '"';
    EXPECT_EQ(switches.append, c.yes) << '"' << c.value << '"';
    EXPECT_EQ(switches.scope, c.scope) << '"' << c.value << '"';
    // The shorthand must agree with the scope itself: true for "E" and "e", false for the other
    // rows.
    EXPECT_EQ(switches.entireScope(), c.scope == LogScope::Entire) << '"' << c.value << '"';
    EXPECT_EQ(switches.writeRip, c.yes) << '"' << c.value << '"';
    EXPECT_EQ(switches.errorsLine, c.errorsLine) << '"' << c.value << '"';
  }
}

// Each line is decided by its own text only.
TEST(SwitchesOf, ReadsEachSwitchFromItsOwnLine) {
  Config config;
  config.includeLocal = "N";
  config.appendOutput = "Y";
  config.logScope = "D";
  config.createRip = "N";
  config.bbsErrors = "E";
  const Switches switches = switchesOf(config);
  EXPECT_EQ(switches.localLogons, LocalLogons::LeftOut);
  EXPECT_TRUE(switches.append);
  EXPECT_EQ(switches.scope, LogScope::Daily);
  EXPECT_FALSE(switches.writeRip);
  EXPECT_EQ(switches.errorsLine, ErrorsLine::Omitted);
}

}  // namespace
}  // namespace logtaly
