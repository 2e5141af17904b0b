#include "scan/log_scanner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/failure.h"
#include "scan/counters_text.h"
#include "support/test_support.h"

namespace logtaly {
namespace {

using testing::countersText;
using testing::TestPlatform;
using testing::textAt;

const char* const kLogPath = "ACTIVITY.LOG";

// A header line of the usual form.
std::string header(const std::string& time, const std::string& name, const std::string& speed,
                   const std::string& date) {
  return time + " " + name + " [1] - ANYTOWN at " + speed + " baud " + date;
}

struct ScanFixture : ::testing::Test {
  TestPlatform test;
  RunContext run{test.platform};
  Screen& screen = test.screen;

  void SetUp() override {
    run.config.includeLocal = "Y";
    run.config.logScope = "D";
    run.scan.todayKey = "12/25/95";
  }

  void openLog(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    test.files.files[kLogPath] = text;
    run.files.log = test.files.openForReading(kLogPath);
  }

  // As the spine leaves a DAILY run: the first line read and set aside.
  void openDaily(const std::vector<std::string>& lines) {
    openLog(lines);
    std::span<char> first;
    ASSERT_TRUE(run.files.log->readLine(first));
    run.scan.phase = ScanPhase::DateSearch;
  }

  // As the spine leaves an ENTIRE run: the first dated line already read.
  void openEntire(const std::string& firstHeader, const std::vector<std::string>& rest) {
    run.config.logScope = "E";
    openLog(rest);
    run.firstHeaderLine = firstHeader;
    run.scan.rowCursor = 1;
    run.scan.phase = ScanPhase::FirstHeader;
  }

  bool has(int slot, const std::string& piece) const {
    return run.rows[static_cast<std::size_t>(slot)].find(piece) != std::string::npos;
  }

  void expectCell(int row, int column, unsigned char ch, int foreground) const {
    const Cell& cell = screen.cell(row, column);
    EXPECT_EQ(cell.ch, ch) << row << "," << column;
    EXPECT_EQ(cell.foreground(), foreground & 0x0F) << row << "," << column;
    EXPECT_EQ(cell.blink(), foreground >= 16) << row << "," << column;
    EXPECT_EQ(cell.background(), BLUE) << row << "," << column;
  }
};

TEST_F(ScanFixture, DailyFindsTodayAndReportsItsCalls) {
  openDaily({
      "12/24/95 log opened",
      header("23:10", "OLD CALLER", "2400", "12/24/95"),
      "23:30 OFF BY CARRIER",
      header("14:02", "SAMPLE USER", "2400", "12/25/95"),
      "14:05   new user added",
      "14:20 OFF BY CARRIER   TIME LOGGED: 18 MINUTES",
      "14:21   NEW USER ADDED",
      header("15:00", "SECOND", "9600", "12/25/95"),
      "15:10 SIGNED OFF   TIME LOGGED: 10 MIN",
  });
  EXPECT_EQ(scanLog(run), ScanStop::EndOfLog);
  EXPECT_TRUE(run.scan.logEndReached);
  EXPECT_FALSE(run.scan.todayNotFound);
  EXPECT_EQ(countersText(run.stats),
            "callCount=2 calls2400=1 calls9600=1 newUsers=1 droppedCarriers=1");
  EXPECT_TRUE(has(1, "@0C@SAMPLE USER "));
  EXPECT_TRUE(has(1, "@CF@C@0A@N@08@*"));
  EXPECT_TRUE(has(1, "@07@ 18    "));
  EXPECT_TRUE(has(2, "@0C@SECOND "));
  EXPECT_TRUE(has(2, "@07@ 10    "));
  EXPECT_TRUE(run.rows[3].empty());

  // Spinner: two lines searched (/ -), two read in the first call (\ |), the
  // second header found (/), one line in the second call (-).
  EXPECT_EQ(run.scan.spinnerGlyph, '-');
  expectCell(8, 51, '-', BRIGHT_WHITE);
  EXPECT_EQ(textAt(screen, 4, 29, 22), "Checking CONFIG File..");
  expectCell(4, 29, 'C', BRIGHT_WHITE);
  EXPECT_EQ(textAt(screen, 6, 25, 30), "Searching for Today's Date (\xFB)");
  expectCell(6, 25, 'S', BRIGHT_WHITE);
  expectCell(6, 53, 0xFB, LIGHT_RED);
  EXPECT_EQ(textAt(screen, 8, 25, 28), "Reading through the data (-)");
  expectCell(8, 25, 'R', YELLOW);
  EXPECT_EQ(textAt(screen, 20, 5, 10), "Caller #2 ");
  expectCell(20, 5, 'C', BRIGHT_WHITE);
  EXPECT_EQ(textAt(screen, 21, 5, 22), "Free memory:  500000  ");
  expectCell(21, 5, 'F', BRIGHT_WHITE);
  // The first caller line "SAMPLE USER at 2400    " is overwritten only as far
  // as the second reaches.
  EXPECT_EQ(textAt(screen, 20, 45, 24), "SECOND at 9600    0     ");
  EXPECT_EQ(textAt(screen, 21, 45, 17), "Date on 12/25    ");
}

TEST_F(ScanFixture, DailyWithoutTodayEndsAsNotFound) {
  openDaily({"12/24/95 log opened", header("23:10", "OLD", "2400", "12/24/95"), "23:30 SIGNED OFF"});
  EXPECT_EQ(scanLog(run), ScanStop::TodayNotFound);
  EXPECT_TRUE(run.scan.todayNotFound);
  EXPECT_FALSE(run.scan.logEndReached);
  EXPECT_EQ(run.files.log, nullptr) << "the log is closed";
  EXPECT_EQ(run.stats.callCount, 0);
  EXPECT_EQ(run.scan.spinnerGlyph, '-');
  EXPECT_EQ(textAt(screen, 6, 25, 30), "Searching for Today's Date ( )");
  expectCell(6, 25, 'S', BRIGHT_WHITE);
  expectCell(6, 53, ' ', BRIGHT_WHITE);
}

TEST_F(ScanFixture, DailyNeverMatchesTheFirstLine) {
  openDaily({
      header("14:00", "FIRST", "2400", "12/25/95"),
      "14:10 SIGNED OFF",
      header("15:00", "SECOND", "2400", "12/25/95"),
      "15:10 SIGNED OFF",
  });
  scanLog(run);
  EXPECT_EQ(run.stats.callCount, 1);
  EXPECT_TRUE(has(1, "@0C@SECOND "));
}

TEST_F(ScanFixture, DailySearchTakesAnyLineEndingToday) {
  openDaily({
      "12/25/95 log opened",
      "14:10 SIGNED OFF 12/25/95",  // no bracket: counted, then given up
      "14:11   NEW USER ADDED",
      header("15:00", "SECOND", "2400", "12/25/95"),
      "15:10 SIGNED OFF",
  });
  scanLog(run);
  EXPECT_EQ(countersText(run.stats), "callCount=2 calls2400=1");
  EXPECT_TRUE(run.rows[1].empty());
  EXPECT_TRUE(has(2, "@0C@SECOND "));
}

// The date search over logs larger than the read buffer (256 KiB): the
// spinner has advanced once for every line passed over.
struct SearchCase {
  const char* what;
  std::string afterFirstLine;
  bool found;
  std::size_t linesPassed;
};

void PrintTo(const SearchCase& c, std::ostream* out) { *out << c.what; }

constexpr std::size_t BUFFER = 256 * 1024;
const std::string kToday = header("14:02", "TODAY", "2400", "12/25/95");

// `count` lines of 10 bytes with their CR LF that never end in a date.
std::string otherLines(std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += "10:00 xx\r\n";
  return text;
}

std::vector<SearchCase> searchCases() {
  std::vector<SearchCase> cases = {
      {"many buffers of lines, no today", otherLines(100001), false, 100001},
      {"no today, the last line without an end", otherLines(70000) + "10:00 x", false, 70001},
      {"today's header is the last line, without an end", otherLines(70001) + kToday, true, 70001},
      {"today's header after many buffers", otherLines(70002) + kToday + "\r\n", true, 70002},
      {"a lone CR before the line end is no match",
       otherLines(3) + "A 12/25/95\r\r\n" + kToday + "\n", true, 4},
      {"a line longer than the buffer", std::string(BUFFER + 999, 'x') + "\r\n" + kToday + "\r\n",
       true, 1},
  };
  // Today's header with its key, CR or LF cut at the buffer's end: the first
  // line (12 bytes) and one long line come before it.
  for (int cut = -3; cut <= 12; ++cut) {
    const std::size_t before = BUFFER - 12 - kToday.size() + static_cast<std::size_t>(cut + 3) - 3;
    cases.push_back({"key across the buffer end",
                     std::string(before - 2, 'y') + "\r\n" + kToday + "\r\n", true, 1});
  }
  return cases;
}

class DailySearch : public ScanFixture, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(DailySearch, FindsTodayAcrossBuffersAndCountsTheLinesPassed) {
  const SearchCase& c = GetParam();
  test.files.files[kLogPath] = "log opened\r\n" + c.afterFirstLine;
  run.files.log = test.files.openForReading(kLogPath);
  std::span<char> first;
  ASSERT_TRUE(run.files.log->readLine(first));
  run.scan.phase = ScanPhase::DateSearch;

  const ScanStop stop = scanLog(run);
  EXPECT_EQ(stop, c.found ? ScanStop::EndOfLog : ScanStop::TodayNotFound);
  EXPECT_EQ(run.scan.todayNotFound, !c.found);
  EXPECT_EQ(run.scan.spinnerGlyph, "|/-\\"[c.linesPassed % 4]);
  if (c.found) {
    EXPECT_EQ(run.stats.callCount, 1);
    EXPECT_EQ(run.call.callerName, "TODAY");
    EXPECT_EQ(run.call.callDate, "12/25");
    expectCell(8, 51, static_cast<unsigned char>(run.scan.spinnerGlyph), BRIGHT_WHITE);
  }
}

INSTANTIATE_TEST_SUITE_P(Logs, DailySearch, ::testing::ValuesIn(searchCases()));

TEST_F(ScanFixture, CallWithoutEndTakesInTheNextCall) {
  openDaily({
      "12/25/95 log opened",
      header("14:00", "FIRST", "2400", "12/25/95"),
      header("15:00", "SECOND", "9600", "12/25/95"),
      "15:05   NEW USER ADDED",
      "15:30 SIGNED OFF   TIME LOGGED: 30 MIN",
  });
  scanLog(run);
  EXPECT_EQ(countersText(run.stats), "callCount=1 calls2400=1 newUsers=1");
  EXPECT_TRUE(has(1, "@0C@FIRST "));
  EXPECT_TRUE(has(1, "@0A@15:30 "));
  EXPECT_TRUE(has(1, "@0A@N"));
  EXPECT_TRUE(has(1, "@07@ 30    "));
  EXPECT_TRUE(run.rows[2].empty());
}

TEST_F(ScanFixture, LogEndingInsideACallLeavesItsSlotEmpty) {
  openDaily({
      "12/25/95 log opened",
      header("14:00", "FIRST", "2400", "12/25/95"),
      "14:10 SIGNED OFF",
      header("15:00", "SECOND", "2400", "12/25/95"),
      "15:05   BIRTHDAY",
  });
  EXPECT_EQ(scanLog(run), ScanStop::EndOfLog);
  EXPECT_FALSE(run.scan.logEndReached);
  EXPECT_EQ(run.stats.callCount, 2);
  EXPECT_EQ(run.stats.birthdays, 1);
  EXPECT_FALSE(run.rows[1].empty());
  EXPECT_TRUE(run.rows[2].empty());
}

TEST_F(ScanFixture, ExcludedLocalLogonIsNeitherCountedNorShown) {
  run.config.includeLocal = "N";
  openDaily({
      "12/25/95 log opened",
      "14:00 SYSOP [1] - HOME on locally 12/25/95",
      "14:05   NEW USER ADDED",
      "14:10 SIGNED OFF",
      "14:30 SYSOP [1] - HOME on line 12/25/95",  // the local form without "locally"
      "14:40 SIGNED OFF",
  });
  EXPECT_EQ(scanLog(run), ScanStop::EndOfLog);
  EXPECT_EQ(countersText(run.stats), "");
  for (const std::string& row : run.rows) EXPECT_TRUE(row.empty());
  expectCell(6, 53, 0xFB, LIGHT_RED);
  EXPECT_EQ(textAt(screen, 20, 5, 8), "        ") << "no Caller #";
  EXPECT_EQ(textAt(screen, 20, 45, 8), "        ");
  EXPECT_EQ(screen.foreground(), YELLOW);
}

TEST_F(ScanFixture, ExcludedLocalLogonLeavesTheCountAsItWas) {
  run.config.includeLocal = "N";
  openDaily({
      "12/25/95 log opened",
      header("13:00", "CALLER", "2400", "12/25/95"),
      "13:10 SIGNED OFF",
      "14:00 SYSOP [1] - HOME on locally 12/25/95",
      "14:10 SIGNED OFF",
      header("15:00", "LATER", "2400", "12/25/95"),
      "15:10 SIGNED OFF",
  });
  scanLog(run);
  EXPECT_EQ(run.stats.callCount, 2);
  EXPECT_TRUE(has(1, "@0C@CALLER "));
  EXPECT_TRUE(has(2, "@0C@LATER "));
}

TEST_F(ScanFixture, IncludedLocalLogonShowsItsLocalForm) {
  openDaily({
      "12/25/95 log opened",
      "14:00 THE SYSOP [1] - HOME on locally 12/25/95",
      "14:10 SIGNED OFF   TIME LOGGED: 10 MIN",
  });
  scanLog(run);
  EXPECT_EQ(countersText(run.stats), "callCount=1 localLogons=1");
  EXPECT_TRUE(has(1, "@0D@L0CAL  "));
  EXPECT_EQ(textAt(screen, 20, 45, 17), "SYSOP on locally.");
  expectCell(20, 45, 'S', BRIGHT_WHITE);
}

TEST_F(ScanFixture, CallerLineShowsTheSpeedAsParsed) {
  openDaily({
      "12/25/95 log opened",
      header("14:00", "CALLER", "2400/ARQ", "12/25/95"),
      "14:10 SIGNED OFF",
  });
  scanLog(run);
  EXPECT_EQ(textAt(screen, 20, 45, 22), "CALLER at 2400/ARQ    ");
  EXPECT_TRUE(has(1, "@0D@?????  "));
}

TEST_F(ScanFixture, FreeMemoryColourAndTheExactFigure) {
  const struct {
    std::int64_t free;
    std::string text;
    int colour;
  } cases[] = {
      {500000, "Free memory:  500000 ", BRIGHT_WHITE},
      {200001, "Free memory:  200001 ", BRIGHT_WHITE},
      {150000, "Free memory:  150000 ", BLINKING_RED},
      {200000, "                     ", LIGHT_GREY},  // nothing written
  };
  for (const auto& c : cases) {
    TestPlatform fresh;
    fresh.memory.setFreeBytes(c.free);
    RunContext one(fresh.platform);
    one.config.includeLocal = "Y";
    one.config.logScope = "D";
    one.scan.todayKey = "12/25/95";
    fresh.files.files[kLogPath] = "first\r\n" + header("14:00", "A", "2400", "12/25/95") + "\r\n";
    one.files.log = fresh.files.openForReading(kLogPath);
    std::span<char> first;
    one.files.log->readLine(first);
    scanLog(one);
    EXPECT_EQ(textAt(fresh.screen, 21, 5, 21), c.text) << c.free;
    EXPECT_EQ(fresh.screen.cell(21, 5).foreground(), c.colour & 0x0F) << c.free;
    EXPECT_EQ(fresh.screen.cell(21, 5).blink(), c.colour >= 16) << c.free;
    EXPECT_EQ(fresh.screen.foreground(), BRIGHT_WHITE) << "white is set again";
  }
}

// `count` calls of today, each with its own end line.
std::vector<std::string> manyCalls(int count) {
  std::vector<std::string> lines{"12/25/95 log opened"};
  for (int i = 1; i <= count; ++i) {
    lines.push_back(header("10:00", "CALLER " + std::to_string(i), "2400", "12/25/95"));
    lines.push_back("10:10 SIGNED OFF   TIME LOGGED: 10 MIN");
  }
  return lines;
}

TEST_F(ScanFixture, WithoutLongLogModeReadingStopsAtRow249) {
  openDaily(manyCalls(300));
  EXPECT_EQ(scanLog(run), ScanStop::RowLimit);
  EXPECT_TRUE(run.scan.logTooLong);
  EXPECT_FALSE(run.scan.logEndReached);
  EXPECT_EQ(run.stats.callCount, 249);
  EXPECT_TRUE(has(249, "@0C@CALLER 249 "));
  EXPECT_TRUE(run.rows[250].empty());
  EXPECT_FALSE(run.files.log->atEnd()) << "the rest of the log is not read";
}

TEST_F(ScanFixture, WithoutLongLogMode248RowsAreReadToTheEnd) {
  openDaily(manyCalls(248));
  EXPECT_EQ(scanLog(run), ScanStop::EndOfLog);
  EXPECT_FALSE(run.scan.logTooLong);
  EXPECT_EQ(run.stats.callCount, 248);
}

TEST_F(ScanFixture, LongLogModeHandsOverAndGoesOn) {
  run.options.longLogMode = true;
  openDaily(manyCalls(260));
  EXPECT_EQ(scanLog(run), ScanStop::BatchFull);
  EXPECT_EQ(run.stats.callCount, 249);
  EXPECT_TRUE(run.scan.batchMode);
  EXPECT_FALSE(run.scan.continuationBatch);
  EXPECT_EQ(run.scan.nextBatchAt, 499);
  EXPECT_FALSE(run.scan.logTooLong);
  EXPECT_TRUE(has(249, "@0C@CALLER 249 "));

  // What the writer does after a batch.
  for (std::string& row : run.rows) row.clear();
  run.scan.rowCursor = 1;
  run.scan.batchBase = run.stats.callCount;
  run.scan.rowsInBatch = 0;
  run.scan.phase = ScanPhase::BetweenCalls;

  EXPECT_EQ(scanLog(run), ScanStop::EndOfLog);
  EXPECT_TRUE(run.scan.logEndReached);
  EXPECT_EQ(run.stats.callCount, 260);
  EXPECT_TRUE(has(1, "@0C@CALLER 250 "));
  EXPECT_TRUE(has(11, "@0C@CALLER 260 "));
  EXPECT_TRUE(run.rows[12].empty());
}

TEST_F(ScanFixture, EntireStartsAtTheFirstHeaderAndCountsStoredRows) {
  openEntire(header("09:00", "FIRST", "2400", "12/20/95"),
             {
                 "09:10 SIGNED OFF",
                 "10:00 NOBRACKET 12/21/95",  // a header that is given up
                 "10:05   BIRTHDAY",
                 header("11:00", "THIRD", "9600", "12/22/95"),
                 "11:10 SIGNED OFF",
             });
  EXPECT_EQ(scanLog(run), ScanStop::EndOfLog);
  EXPECT_EQ(countersText(run.stats), "callCount=3 calls2400=1 calls9600=1");
  EXPECT_TRUE(has(1, "@0C@FIRST "));
  EXPECT_TRUE(has(1, "@0F@@07@12/20  @07@"));
  EXPECT_TRUE(run.rows[2].empty());
  EXPECT_TRUE(has(3, "@07@12/22  "));
  EXPECT_EQ(run.scan.rowCursor, 3) << "two rows stored";
  // Spinner: first header (|, not advanced), one line (/), the given-up
  // header (-), the third header (\), one line (|).
  EXPECT_EQ(run.scan.spinnerGlyph, '|');
  expectCell(6, 53, 0xFB, LIGHT_RED);
  EXPECT_EQ(textAt(screen, 21, 45, 16), "Date on 12/22   ");
}

TEST_F(ScanFixture, EntireAcceptsEveryDatedHeader) {
  openEntire(header("09:00", "FIRST", "2400", "01/02/93"),
             {"09:10 SIGNED OFF", header("10:00", "NEXT", "2400", "06/30/94"), "10:10 SIGNED OFF",
              "10:20 Event 1 started 06/30/94", "10:30   BIRTHDAY"});
  scanLog(run);
  EXPECT_EQ(countersText(run.stats), "callCount=2 calls2400=2");
  EXPECT_TRUE(has(2, "@07@06/30  "));
}

TEST_F(ScanFixture, CallCountOverflowFailsInStep25) {
  run.stats.callCount = 32767;
  openDaily({"first", header("14:00", "A", "2400", "12/25/95")});
  try {
    scanLog(run);
    ADD_FAILURE() << "no failure";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.errorCode, 6);
    EXPECT_EQ(failure.step, 25);
  }
}

}  // namespace
}  // namespace logtaly
