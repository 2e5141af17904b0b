// SPDX-License-Identifier: MIT
// The day a DAILY run reports: --date YYYY-MM-DD and --yesterday, through
// the real executable, and the calendar rules under them.
#include "app/report_day.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "support/bulletin_lines.h"
#include "support/log_builder.h"
#include "support/test_support.h"

namespace logtaly {
namespace {

using testing::RunResult;
using testing::TempDir;

// A date is taken only as four, two and two digits with dashes between them and nothing around
// them, and only if the calendar has that day. Years run from 0001 to 9999. A year divisible by
// 100 has a leap day only if 400 divides it too, so 2000-02-29 is taken and 1900-02-29 is not.
TEST(ReportDay, OnlyRealDatesAreTaken) {
  const struct {
    const char* text;
    // Without a value, the text has to be refused.
    std::optional<DateTime> date;
  } cases[] = {
      {"1995-12-21", DateTime{1995, 12, 21, 0, 0, 0}},
      {"1996-02-29", DateTime{1996, 2, 29, 0, 0, 0}},
      {"2000-02-29", DateTime{2000, 2, 29, 0, 0, 0}},
      {"0001-01-01", DateTime{1, 1, 1, 0, 0, 0}},
      {"9999-12-31", DateTime{9999, 12, 31, 0, 0, 0}},
      {"1995-02-29", std::nullopt},  // not a leap year
      {"1900-02-29", std::nullopt},  // a century that is no leap year
      {"1995-04-31", std::nullopt},
      {"1995-13-01", std::nullopt},
      {"1995-00-10", std::nullopt},
      {"1995-12-00", std::nullopt},
      {"0000-01-01", std::nullopt},
      {"1995-1-01", std::nullopt},
      {"95-12-21", std::nullopt},
      {"1995/12/21", std::nullopt},
      {"19951221", std::nullopt},
      {"1995-12-21x", std::nullopt},
      {" 1995-12-21", std::nullopt},
      {"1995-+1-21", std::nullopt},
      {"", std::nullopt},
      {"yesterday", std::nullopt},
  };
  for (const auto& c : cases) {
    const std::optional<DateTime> date = parseIsoDate(c.text);
    // Presence is compared first and ends the test on a mismatch, because the lines below
    // dereference both dates.
    ASSERT_EQ(date.has_value(), c.date.has_value()) << c.text;
    if (!date) continue;
    EXPECT_EQ(date->year, c.date->year) << c.text;
    EXPECT_EQ(date->month, c.date->month) << c.text;
    EXPECT_EQ(date->day, c.date->day) << c.text;
  }
}

// Yesterday is one calendar day back with the time of day unchanged. From 1996-03-01 it is 02-29,
// from 1995-03-01 it is 02-28, and from 1996-01-01 it is the last day of 1995.
TEST(ReportDay, YesterdayCrossesMonthsYearsAndLeapDays) {
  const struct {
    DateTime now;
    DateTime yesterday;
  } cases[] = {
      {{1995, 12, 25, 0, 5, 0}, {1995, 12, 24, 0, 5, 0}},
      {{1996, 1, 1, 0, 5, 0}, {1995, 12, 31, 0, 5, 0}},
      {{1996, 3, 1, 0, 5, 0}, {1996, 2, 29, 0, 5, 0}},
      {{1995, 3, 1, 0, 5, 0}, {1995, 2, 28, 0, 5, 0}},
      {{2000, 3, 1, 23, 59, 59}, {2000, 2, 29, 23, 59, 59}},
      {{1995, 5, 1, 12, 0, 0}, {1995, 4, 30, 12, 0, 0}},
  };
  for (const auto& c : cases) {
    // The given date stays empty here, because for Yesterday the result is worked out from the
    // clock alone.
    const DateTime day = reportDateFor({ReportDay::Kind::Yesterday, {}}, c.now);
    EXPECT_EQ(day.year, c.yesterday.year);
    EXPECT_EQ(day.month, c.yesterday.month);
    EXPECT_EQ(day.day, c.yesterday.day);
    EXPECT_EQ(day.hour, c.now.hour);
    EXPECT_EQ(day.minute, c.now.minute);
  }
  const DateTime now{1995, 12, 25, 13, 45, 7};
  // A default ReportDay means today, so the date of the clock comes back.
  const DateTime today = reportDateFor({}, now);
  EXPECT_EQ(today.day, 25);
  // A given day replaces only the date. The hour still comes from the clock, so the result is
  // 1995-12-21 at 13 hours, not at the 0 hours of the given value.
  const DateTime given = reportDateFor({ReportDay::Kind::Given, {1995, 12, 21, 0, 0, 0}}, now);
  EXPECT_EQ(given.year, 1995);
  EXPECT_EQ(given.month, 12);
  EXPECT_EQ(given.day, 21);
  EXPECT_EQ(given.hour, 13);
}

// DD-style date texts of the machine's local day `daysBack` days ago.
struct LocalDay {
  std::string key;     // MM/DD/YY, as the log writes it
  std::string header;  // MM-DD-YYYY, as the bulletin's header shows it
};

// Both texts are made from a single reading of the local time, so they name the same day.
LocalDay localDay(int daysBack) {
  const std::tm local = testing::localDayBefore(daysBack);
  // Even three ints of full width, 11 characters each, with two dashes and the terminator need
  // only 36 bytes.
  char header[48];
  // tm_mon counts from 0 and tm_year from 1900: the values 11, 21 and 95 give "12-21-1995".
  std::snprintf(header, sizeof header, "%02d-%02d-%04d", local.tm_mon + 1, local.tm_mday,
                local.tm_year + 1900);
  return {testing::logDate(local), header};
}

std::string cfgFor(const char* scope) {
  return std::string("ACT.LOG\r\nThe Pit\r\nJoe Sysop\r\nOUT.BUL\r\nY\r\nN\r\n") + scope +
         "\r\nN\r\nY\r\n";
}

// Three days of calls: one caller a day, named after the day.
std::string threeDayLog(const std::string& first, const std::string& second,
                        const std::string& third) {
  // Only name and date are set for each call. The rest comes from the builder's defaults, so a
  // caller's presence in a bulletin depends on the date alone.
  return testing::LogText()
      .line("BBS up                                   " + first)
      .call({.name = "FIRST CALLER", .date = first})
      .call({.name = "SECOND CALLER", .date = second})
      .call({.name = "THIRD CALLER", .date = third})
      .text();
}

// A plain search by bytes, in which case matters. An empty part is found in every text, so callers
// should pass something to look for.
bool holds(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The wanted caller is the middle one of three, so a report that takes in the day before or the
// day after is noticed. The last list also checks that a later --date overrides --yesterday.
TEST(ReportDayRun, DateReportsThatDaysCallsUnderItsDate) {
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--date", "1995-12-21"},
        std::vector<std::string>{"--date=1995-12-21"},
        std::vector<std::string>{"-q", "--date", "1995-12-21", "LOGTALY.CFG"},
        std::vector<std::string>{"--yesterday", "--date", "1995-12-21"}}) {
    // Each form gets a directory of its own, so no bulletin from an earlier form can satisfy the
    // checks.
    TempDir dir;
    dir.write("LOGTALY.CFG", cfgFor("D"));
    dir.write("ACT.LOG", threeDayLog("12/20/95", "12/21/95", "12/22/95"));
    const RunResult run = testing::runLogtaly(dir.path(), arguments);
    const std::string shown = arguments.front() + " " + arguments.back();
    ASSERT_EQ(run.status, 0) << shown << "\n" << run.errors;
    EXPECT_EQ(run.errors, "") << shown;
    const std::string bulletin = dir.read("OUT.BUL");
    EXPECT_TRUE(holds(bulletin, "SECOND CALLER")) << shown;
    EXPECT_FALSE(holds(bulletin, "FIRST CALLER")) << shown;
    EXPECT_FALSE(holds(bulletin, "THIRD CALLER")) << shown;
    // Both header dates: REPORT F0R and STATS F0R.
    EXPECT_TRUE(holds(bulletin, "@02@12-21-1995")) << shown;
    EXPECT_TRUE(holds(bulletin, "STATS F0R 12-21-1995")) << shown;
  }
}

// The log is dated by the machine's clock, because the executable works out yesterday from the
// real day. The caller of yesterday stands between one from the day before and one from today.
TEST(ReportDayRun, YesterdayReportsTheDayBeforeTheClocks) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    const LocalDay before = localDay(2);
    const LocalDay yesterday = localDay(1);
    const LocalDay today = localDay(0);
    TempDir dir;
    dir.write("LOGTALY.CFG", cfgFor("D"));
    dir.write("ACT.LOG", threeDayLog(before.key, yesterday.key, today.key));
    const RunResult run = testing::runLogtaly(dir.path(), {"-q", "--yesterday"});
    // The day changed while the test ran: try again on the new day.
    if (localDay(0).key != today.key) continue;
    // The results are judged only after the day check above, since a run after midnight would
    // report another day than the one the log was built for.
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.errors, "");
    const std::string bulletin = dir.read("OUT.BUL");
    EXPECT_TRUE(holds(bulletin, "SECOND CALLER"));
    EXPECT_FALSE(holds(bulletin, "FIRST CALLER"));
    EXPECT_FALSE(holds(bulletin, "THIRD CALLER"));
    EXPECT_TRUE(holds(bulletin, "STATS F0R " + yesterday.header));
    EXPECT_TRUE(holds(bulletin, "@02@" + yesterday.header));
    return;
  }
  // Reached only when both attempts were given up because the date had changed.
  FAIL() << "the day changed twice during the test";
}

// The BBS crashed during the day's last call, before midnight: the call has
// no end line, and the log goes on with the next day's first call. Each day's
// bulletin holds its own caller, with that caller's own events and end.
std::string crashBeforeMidnightLog(const std::string& first, const std::string& second) {
  // The empty end leaves out the first call's end line, so the next call's start follows its last
  // event directly. The second call lasts from 00:05 to 00:45, the 40 minutes its end line states.
  return testing::LogText()
      .line("BBS up                                   " + first)
      .call({.time = "23:50",
             .name = "LATE CALLER",
             .date = first,
             .events = {"23:55   Paged sysop"},
             .end = ""})
      .call({.time = "00:05",
             .name = "EARLY CALLER",
             .field = "2",
             .from = "SHELBYVILLE",
             .speed = "14400",
             .date = second,
             .events = {"00:07   New user added"},
             .end = testing::endLine("00:45", "Off by carrier", "40 min")})
      .text();
}

// The statistics line that holds `label`, colour codes taken out.
std::string statisticsLine(const std::string& bulletin, const std::string& label) {
  // The codes are taken out before the search, so that one inside a label or between a label and
  // its figure cannot hide the match. The first line that matches is returned.
  for (const std::string& line : testing::crlfLines(bulletin)) {
    const std::string shown = testing::visibleText(line);
    if (holds(shown, label)) return shown;
  }
  // With no match the text is empty, and a check for any expected figure then fails.
  return {};
}

// Takes the two bulletins as texts, with a label for failures. An ASSERT in here leaves only this
// helper, not the test that called it.
void expectBothDaysApart(const std::string& firstDay, const std::string& secondDay,
                         const std::string& shown) {
  const std::vector<std::string> first = testing::tableOf(firstDay);
  // Exactly one row is required, which also makes reading first[0] below valid.
  ASSERT_EQ(first.size(), 1u) << shown;
  // The cut-off call ends as at a dash line: no time off, no minutes.
  EXPECT_TRUE(holds(testing::visibleText(first[0]),
                    "23:50 LATE CALLER         SPRINGFIELD          ??:??  2400  ***    ???"))
      << shown << "\n"
      << first[0];
  EXPECT_FALSE(holds(firstDay, "EARLY CALLER")) << shown;
  // Two statistics share a line without a gap, so the 1 is the number of calls and "DR0PPED
  // CARRiERS" starts the next label. The call cut off by the crash is not counted as a dropped
  // carrier.
  EXPECT_TRUE(holds(statisticsLine(firstDay, "NUMBER 0F CALLS"),
                    "NUMBER 0F CALLS.:      1DR0PPED CARRiERS:      0"))
      << shown;
  // The new user was logged at 00:07, after the second call began, so the first day must count
  // none. The page at 23:55 does belong to the first day.
  EXPECT_TRUE(holds(statisticsLine(firstDay, "NEW USERS"), "NEW USERS.......:      0")) << shown;
  EXPECT_TRUE(holds(statisticsLine(firstDay, "SYS0P PAGED"), "SYS0P PAGED.....:      1")) << shown;

  const std::vector<std::string> second = testing::tableOf(secondDay);
  ASSERT_EQ(second.size(), 1u) << shown;
  // Start, end, speed and the 40 minutes are all the second caller's own: nothing of the
  // unfinished call before it has carried over.
  EXPECT_TRUE(holds(testing::visibleText(second[0]),
                    "00:05 EARLY CALLER        SHELBYVILLE          00:45 14400  CN*     40"))
      << shown << "\n"
      << second[0];
  // This call did end with "Off by carrier", so here the dropped carrier counts.
  EXPECT_TRUE(holds(statisticsLine(secondDay, "NUMBER 0F CALLS"),
                    "NUMBER 0F CALLS.:      1DR0PPED CARRiERS:      1"))
      << shown;
  EXPECT_TRUE(holds(statisticsLine(secondDay, "NEW USERS"), "NEW USERS.......:      1")) << shown;
}

// The same log is reported twice, once for each date, so the two bulletins differ only through the
// day asked for.
TEST(ReportDayRun, CrashBeforeMidnightLeavesBothCallersOnTheirOwnDays) {
  TempDir dir;
  dir.write("LOGTALY.CFG", cfgFor("D"));
  dir.write("ACT.LOG", crashBeforeMidnightLog("12/21/95", "12/22/95"));
  const RunResult first = testing::runLogtaly(dir.path(), {"-q", "--date", "1995-12-21"});
  ASSERT_EQ(first.status, 0) << first.errors;
  EXPECT_EQ(first.errors, "");
  // Read before the second run, which writes its bulletin under the same name.
  const std::string firstDay = dir.read("OUT.BUL");
  const RunResult second = testing::runLogtaly(dir.path(), {"-q", "--date", "1995-12-22"});
  ASSERT_EQ(second.status, 0) << second.errors;
  expectBothDaysApart(firstDay, dir.read("OUT.BUL"), "--date");
}

// The same crash dated by the machine's clock: --yesterday must show the late caller, and a run
// without a day option the early one.
TEST(ReportDayRun, CrashBeforeMidnightYesterdayAndToday) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    const LocalDay yesterday = localDay(1);
    const LocalDay today = localDay(0);
    TempDir dir;
    dir.write("LOGTALY.CFG", cfgFor("D"));
    dir.write("ACT.LOG", crashBeforeMidnightLog(yesterday.key, today.key));
    const RunResult before = testing::runLogtaly(dir.path(), {"-q", "--yesterday"});
    // Has to be kept now, as the run for today writes to OUT.BUL as well.
    const std::string yesterdays = dir.read("OUT.BUL");
    const RunResult now = testing::runLogtaly(dir.path(), {"-q"});
    // The day changed while the test ran: try again on the new day.
    if (localDay(0).key != today.key) continue;
    ASSERT_EQ(before.status, 0) << before.errors;
    ASSERT_EQ(now.status, 0) << now.errors;
    expectBothDaysApart(yesterdays, dir.read("OUT.BUL"), "--yesterday");
    return;
  }
  FAIL() << "the day changed twice during the test";
}

// With scope E the bulletin must be the same with and without a day option. The ignored option is
// no failure: the status stays 0, and the notice appears despite -q because it goes to standard
// error.
TEST(ReportDayRun, EntireIgnoresTheDay) {
  TempDir dir;
  dir.write("LOGTALY.CFG", cfgFor("E"));
  dir.write("ACT.LOG", threeDayLog("12/20/95", "12/21/95", "12/22/95"));
  const RunResult plain = testing::runLogtaly(dir.path(), {});
  ASSERT_EQ(plain.status, 0) << plain.errors;
  const std::string expected = dir.read("OUT.BUL");
  EXPECT_EQ(plain.errors, "");
  // The day asked for is not what the bulletin reports: standard error says so.
  const struct {
    const char* option;
    // The notice names the option without its value: --date=1995-12-21 is reported as --date.
    const char* named;
  } cases[] = {{"--date=1995-12-21", "--date"}, {"--yesterday", "--yesterday"}};
  for (const auto& c : cases) {
    const RunResult run = testing::runLogtaly(dir.path(), {"-q", c.option});
    ASSERT_EQ(run.status, 0) << c.option << "\n" << run.errors;
    EXPECT_EQ(dir.read("OUT.BUL"), expected) << c.option;
    EXPECT_EQ(run.errors, "logtaly: " + std::string(c.named) +
                              " is ignored: line 7 of LOGTALY.CFG asks for the ENTIRE log, which "
                              "is reported up to today\n");
  }
  // Callers of the first and the last day show that the reference itself covers the whole log.
  EXPECT_TRUE(holds(expected, "FIRST CALLER"));
  EXPECT_TRUE(holds(expected, "THIRD CALLER"));
}

// The texts made for today name the day of a run about another day: the
// search on the screen, its notice when the day is not in the log, and the
// bulletin's line for a table without callers. A --date of today keeps
// today's texts.
TEST(ReportDayRun, AnotherDaysTextsNameTheDay) {
  // The day asked for is one after the last call, so the search finds nothing. That is still a
  // successful run with a bulletin, not an error.
  TempDir dir;
  dir.write("LOGTALY.CFG", cfgFor("D"));
  dir.write("ACT.LOG", threeDayLog("12/20/95", "12/21/95", "12/22/95"));
  const RunResult run = testing::runLogtaly(dir.path(), {"--date", "1995-12-23"});
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_TRUE(holds(run.output, "Searching for the Date 12/23/95 ( )")) << run.output;
  EXPECT_TRUE(holds(run.output, "Cannot find data for 12/23/95....")) << run.output;
  EXPECT_FALSE(holds(run.output, "Today")) << run.output;
  // The text has 25 characters, and with 26 blanks on either side it fills 77 columns between the
  // two border characters, each the single byte B3. A date of another length would shift the right
  // border.
  const std::string noCallers = "@07@\xB3" + std::string(26, ' ') + "NO CALLERS ON 12-23-1995!" +
                                std::string(26, ' ') + "\xB3";
  EXPECT_TRUE(holds(dir.read("OUT.BUL"), noCallers + "\r\n"));

  // The log still ends in 1995, so today is not found in it either. This time the date equals the
  // clock's day, and the wording has to be that of a run without the option.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const LocalDay today = localDay(0);
    // Turns MM-DD-YYYY into the form --date takes: from "12-21-1995", the part from position 6 is
    // "1995" and the first five characters are "12-21", which gives "1995-12-21".
    const std::string iso = today.header.substr(6) + "-" + today.header.substr(0, 5);
    const RunResult todays = testing::runLogtaly(dir.path(), {"--date", iso});
    if (localDay(0).key != today.key) continue;
    ASSERT_EQ(todays.status, 0) << todays.errors;
    EXPECT_TRUE(holds(todays.output, "Searching for Today's Date ( )")) << todays.output;
    EXPECT_TRUE(holds(todays.output, "Cannot find data for today....")) << todays.output;
    EXPECT_TRUE(holds(dir.read("OUT.BUL"), "NO CALLERS YET!"));
    return;
  }
  FAIL() << "the day changed twice during the test";
}

// Each row must end with status 2 and exactly two lines on standard error. An argument after
// --date is its value even if it looks like an option, so "--yesterday" is reported as a bad date.
// An empty value leaves two blanks in the message.
TEST(ReportDayRun, NoRealDateIsAUsageError) {
  const struct {
    std::vector<std::string> arguments;
    const char* firstLine;
  } cases[] = {
      {{"--date", "1995-02-29"}, "logtaly: --date 1995-02-29 is no date; give one as YYYY-MM-DD"},
      {{"--date=2026-13-01"}, "logtaly: --date 2026-13-01 is no date; give one as YYYY-MM-DD"},
      {{"--date", "12/21/95"}, "logtaly: --date 12/21/95 is no date; give one as YYYY-MM-DD"},
      {{"--date="}, "logtaly: --date  is no date; give one as YYYY-MM-DD"},
      {{"-q", "--date"}, "logtaly: option '--date' requires an argument"},
      {{"--date", "--yesterday"}, "logtaly: --date --yesterday is no date; give one as YYYY-MM-DD"},
  };
  for (const auto& c : cases) {
    // The CFG file and the log are complete, so only the bad date can keep the run from writing a
    // bulletin.
    TempDir dir;
    dir.write("LOGTALY.CFG", cfgFor("D"));
    dir.write("ACT.LOG", threeDayLog("12/20/95", "12/21/95", "12/22/95"));
    const RunResult run = testing::runLogtaly(dir.path(), c.arguments);
    const std::string shown = c.arguments.back();
    EXPECT_EQ(run.status, 2) << shown;
    EXPECT_EQ(run.output, "") << shown;
    EXPECT_EQ(run.errors,
              std::string(c.firstLine) + "\nTry 'logtaly --help' for more information.\n")
        << shown;
    // Nothing was read or written.
    EXPECT_FALSE(dir.exists("OUT.BUL")) << shown;
    EXPECT_FALSE(dir.exists("LOGTALY.ERR")) << shown;
  }
}

}  // namespace
}  // namespace logtaly
