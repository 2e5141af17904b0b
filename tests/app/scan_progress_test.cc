// SPDX-License-Identifier: MIT
// The status screen as the scan moves it: the labels done, the spinners, the
// caller number, the free memory and the caller line.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/scan_run.h"
#include "scan/scan_test_logs.h"
#include "support/test_support.h"

namespace logtaly {
namespace {

using testing::callHeader;
using testing::ScanRun;
using testing::SearchCase;
using testing::textAt;

// The cell at (row, column) holds `ch` in `foreground` (16 and over: blinking)
// on blue.
void expectCell(const Screen& screen, int row, int column, unsigned char ch, int foreground) {
  const Cell& cell = screen.cell(row, column);
  EXPECT_EQ(cell.ch, ch) << row << "," << column;
  EXPECT_EQ(cell.foreground(), foreground & 0x0F) << row << "," << column;
  EXPECT_EQ(cell.blink(), foreground >= 16) << row << "," << column;
  EXPECT_EQ(cell.background(), BLUE) << row << "," << column;
}

TEST(ScanOnStatusScreen, DailyCallsMoveTheSpinnerAndShowTheLastCaller) {
  ScanRun r;
  r.openDaily(testing::twoCallsTodayAfterYesterday());
  r.scan();
  const Screen& screen = r.test.screen;
  // Spinner: two lines searched (/ -), two read in the first call (\ |), the
  // second header found (/), one line in the second call (-).
  EXPECT_EQ(r.run.status.spinnerGlyph(), '-');
  expectCell(screen, 8, 51, '-', BRIGHT_WHITE);
  EXPECT_EQ(textAt(screen, 4, 29, 22), "Checking CONFIG File..");
  expectCell(screen, 4, 29, 'C', BRIGHT_WHITE);
  EXPECT_EQ(textAt(screen, 6, 25, 30), "Searching for Today's Date (\xFB)");
  expectCell(screen, 6, 25, 'S', BRIGHT_WHITE);
  expectCell(screen, 6, 53, 0xFB, LIGHT_RED);
  EXPECT_EQ(textAt(screen, 8, 25, 28), "Reading through the data (-)");
  expectCell(screen, 8, 25, 'R', YELLOW);
  EXPECT_EQ(textAt(screen, 20, 5, 10), "Caller #2 ");
  expectCell(screen, 20, 5, 'C', BRIGHT_WHITE);
  EXPECT_EQ(textAt(screen, 21, 5, 22), "Free memory:  500000  ");
  expectCell(screen, 21, 5, 'F', BRIGHT_WHITE);
  // The first caller line "SAMPLE USER at 2400    " is overwritten only as far
  // as the second reaches.
  EXPECT_EQ(textAt(screen, 20, 45, 24), "SECOND at 9600    0     ");
  EXPECT_EQ(textAt(screen, 21, 45, 17), "Date on 12/25    ");
}

TEST(ScanOnStatusScreen, TodayNotFoundLeavesTheSearchLabelDoneWithoutItsSpinner) {
  ScanRun r;
  r.openDaily(testing::noCallToday());
  EXPECT_EQ(r.scan(), ScanStop::TodayNotFound);
  const Screen& screen = r.test.screen;
  EXPECT_EQ(r.run.status.spinnerGlyph(), '-');
  EXPECT_EQ(textAt(screen, 6, 25, 30), "Searching for Today's Date ( )");
  expectCell(screen, 6, 25, 'S', BRIGHT_WHITE);
  expectCell(screen, 6, 53, ' ', BRIGHT_WHITE);
}

// The spinner has advanced once for every line the search passed over.
class SearchSpinner : public ::testing::TestWithParam<SearchCase> {};

TEST_P(SearchSpinner, AdvancesOncePerLinePassed) {
  const SearchCase& c = GetParam();
  ScanRun r;
  r.openDailyText("log opened\r\n" + c.afterFirstLine);
  EXPECT_EQ(r.scan(), c.found ? ScanStop::EndOfLog : ScanStop::TodayNotFound);
  const char glyph = r.run.status.spinnerGlyph();
  EXPECT_EQ(glyph, "|/-\\"[c.linesPassed % 4]);
  if (c.found) expectCell(r.test.screen, 8, 51, static_cast<unsigned char>(glyph), BRIGHT_WHITE);
}

INSTANTIATE_TEST_SUITE_P(Logs, SearchSpinner, ::testing::ValuesIn(testing::searchCases()));

TEST(ScanOnStatusScreen, ExcludedLocalLogonShowsNoCaller) {
  ScanRun r;
  r.cfg.includeLocal = "N";
  r.openDaily(testing::twoLocalLogons());
  r.scan();
  const Screen& screen = r.test.screen;
  expectCell(screen, 6, 53, 0xFB, LIGHT_RED);
  EXPECT_EQ(textAt(screen, 20, 5, 8), "        ") << "no Caller #";
  EXPECT_EQ(textAt(screen, 20, 45, 8), "        ");
  EXPECT_EQ(screen.foreground(), YELLOW);
}

TEST(ScanOnStatusScreen, IncludedLocalLogonShowsItsLocalForm) {
  ScanRun r;
  r.openDaily(testing::oneLocalLogon());
  r.scan();
  EXPECT_EQ(textAt(r.test.screen, 20, 45, 17), "SYSOP on locally.");
  expectCell(r.test.screen, 20, 45, 'S', BRIGHT_WHITE);
}

TEST(ScanOnStatusScreen, CallerLineShowsTheSpeedAsParsed) {
  ScanRun r;
  r.openDaily(testing::speedWithSuffix());
  r.scan();
  EXPECT_EQ(textAt(r.test.screen, 20, 45, 22), "CALLER at 2400/ARQ    ");
}

// The caller line of row 20 is cut at column 79: a long name never reaches
// the box's right border nor wraps onto the free-memory line of row 21.
TEST(ScanOnStatusScreen, CallerLineIsCutBeforeTheRightBorder) {
  const std::string name40(40, 'N');
  const std::string name50 = std::string(46, 'M') + "WXYZ";
  const struct {
    const char* what;
    std::string header;
    std::string row20;  // columns 45 to 79
  } cases[] = {
      // 32 characters with the blanks: ends at column 76, as before.
      {"fits", callHeader("14:00", "SHORT NAME OF 20 CHR", "2400", "12/25/95"),
       "SHORT NAME OF 20 CHR at 2400    "},
      // The blanks after the speed would reach column 80: cut at 79.
      {"blanks cut", callHeader("14:00", std::string(24, 'B'), "2400", "12/25/95"),
       std::string(24, 'B') + " at 2400   "},
      {"speed cut", callHeader("14:00", name40, "14400", "12/25/95"), name40.substr(0, 35)},
      {"name cut", callHeader("14:00", name50, "2400", "12/25/95"), name50.substr(0, 35)},
      {"local name cut",
       "14:00 " + std::string("THE ") + name50 + " [1] - HOME on locally 12/25/95",
       name50.substr(0, 35)},
  };
  for (const auto& c : cases) {
    ScanRun r;
    r.run.config.includeLocal = "Y";
    r.run.status.setUp();
    r.openDaily({"12/25/95 log opened", c.header, "14:10 SIGNED OFF"});
    r.scan();
    const Screen& screen = r.test.screen;
    std::string expected = c.row20;
    expected.resize(35, ' ');
    EXPECT_EQ(textAt(screen, 20, 45, 35), expected) << c.what;
    expectCell(screen, 20, 80, 0xB3, YELLOW);
    EXPECT_EQ(textAt(screen, 21, 5, 13), "Free memory: ") << c.what;
    EXPECT_EQ(textAt(screen, 21, 45, 17), "Date on 12/25    ") << c.what;
    expectCell(screen, 21, 80, 0xB3, YELLOW);
    EXPECT_EQ(textAt(screen, 22, 1, 3), "\xD4\xCD\xCD") << c.what;
  }
}

TEST(ScanOnStatusScreen, FreeMemoryColourAndTheExactFigure) {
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
    ScanRun r;
    r.test.memory.setFreeBytes(c.free);
    r.openDaily({"first", callHeader("14:00", "A", "2400", "12/25/95")});
    r.scan();
    const Screen& screen = r.test.screen;
    EXPECT_EQ(textAt(screen, 21, 5, 21), c.text) << c.free;
    EXPECT_EQ(screen.cell(21, 5).foreground(), c.colour & 0x0F) << c.free;
    EXPECT_EQ(screen.cell(21, 5).blink(), c.colour >= 16) << c.free;
    EXPECT_EQ(screen.foreground(), BRIGHT_WHITE) << "white is set again";
  }
}

TEST(ScanOnStatusScreen, EntireMovesTheSpinnerFromTheFirstHeaderOn) {
  ScanRun r;
  r.openEntire(testing::entireWithAGivenUpHeader());
  r.scan();
  // Spinner: first header (|, not advanced), one line (/), the given-up
  // header (-), the third header (\), one line (|).
  EXPECT_EQ(r.run.status.spinnerGlyph(), '|');
  expectCell(r.test.screen, 6, 53, 0xFB, LIGHT_RED);
  EXPECT_EQ(textAt(r.test.screen, 21, 45, 16), "Date on 12/22   ");
}

// A call of the day the date line shows already leaves it as it stands; a
// call of another day writes its own, whatever came before.
TEST(ScanOnStatusScreen, TheDateLineIsTheLastCallsDay) {
  const std::vector<std::vector<std::string>> dayLists = {
      {"12/21/95", "12/21/95", "12/22/95"},
      {"12/22/95", "12/21/95", "12/21/95"},
      {"12/21/95", "12/22/95", "12/21/95", "12/21/95"},
  };
  for (const auto& days : dayLists) {
    testing::EntireLog log{callHeader("09:00", "FIRST", "2400", days.front()),
                           {"09:10 SIGNED OFF"}};
    for (std::size_t i = 1; i < days.size(); ++i) {
      log.rest.push_back(callHeader("10:00", "NEXT", "2400", days[i]));
      log.rest.push_back("10:10 SIGNED OFF");
    }
    ScanRun r;
    r.openEntire(log);
    r.scan();
    const std::string last = days.back().substr(0, 5);
    EXPECT_EQ(textAt(r.test.screen, 21, 45, 16), "Date on " + last + "   ") << last;
    expectCell(r.test.screen, 21, 53, last[0], BRIGHT_WHITE);
  }
}

}  // namespace
}  // namespace logtaly
