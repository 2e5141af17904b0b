// SPDX-License-Identifier: MIT
// The report run's status screen, cell by cell. Each case builds the screen it
// expects by applying, in order, the status screen's writes (row,
// column, text, colour, line end) to a blank 80x25 grid, runs the report on the
// in-memory platform and compares every byte, every attribute and the cursor.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

#include "app/report_run.h"
#include "support/cfg_builder.h"
#include "support/log_builder.h"
#include "support/test_support.h"

namespace logtaly {
namespace {

using testing::cfgText;
using testing::TestPlatform;

constexpr int ROWS = 25;
constexpr int COLUMNS = 80;

// The colour numbers of the status screen; all on blue.
constexpr int Y = 14;    // yellow
constexpr int BW = 15;   // bright white
constexpr int LR = 12;   // light red
constexpr int BLR = 20;  // blinking red

// The screen a run should leave: CP437 bytes, PC attributes and the cursor.
// Writes never run past column 80 here, so there is no wrapping to model.
class ExpectedScreen {
 public:
  ExpectedScreen() {
    // A cleared console before any colour is set: light grey on black.
    chars_.fill(' ');
    attributes_.fill(0x07);
  }

  // `text` at (row, column) in `colour` on blue; a line end then puts the
  // cursor at column 1 of the next row, otherwise it stays after the text.
  void put(int row, int column, std::string_view text, int colour, bool lineEnd = true) {
    row_ = row;
    column_ = column;
    putAtCursor(text, colour, lineEnd);
  }

  void putAtCursor(std::string_view text, int colour, bool lineEnd = true) {
    const unsigned char attribute =
        static_cast<unsigned char>((colour >= 16 ? 0x80 : 0) | (1 << 4) | (colour & 0x0F));
    for (char c : text) {
      const std::size_t at = static_cast<std::size_t>((row_ - 1) * COLUMNS + (column_ - 1));
      chars_[at] = static_cast<unsigned char>(c);
      attributes_[at] = attribute;
      ++column_;
    }
    if (lineEnd) {
      ++row_;
      column_ = 1;
    }
  }

  unsigned char charAt(int row, int column) const { return chars_[index(row, column)]; }
  unsigned char attributeAt(int row, int column) const { return attributes_[index(row, column)]; }
  int row() const { return row_; }
  int column() const { return column_; }

 private:
  static std::size_t index(int row, int column) {
    return static_cast<std::size_t>((row - 1) * COLUMNS + (column - 1));
  }
  std::array<unsigned char, ROWS * COLUMNS> chars_{};
  std::array<unsigned char, ROWS * COLUMNS> attributes_{};
  int row_ = 1;
  int column_ = 1;
};

// Every differing cell (up to a few) and the cursor.
::testing::AssertionResult sameScreen(const ExpectedScreen& expected, const Screen& actual) {
  std::ostringstream differences;
  int count = 0;
  for (int row = 1; row <= ROWS; ++row) {
    for (int column = 1; column <= COLUMNS; ++column) {
      const Cell& cell = actual.cell(row, column);
      if (cell.ch == expected.charAt(row, column) &&
          cell.attribute == expected.attributeAt(row, column)) {
        continue;
      }
      if (++count > 8) continue;
      char line[120];
      std::snprintf(line, sizeof line,
                    "\n  (%d,%d): expected 0x%02X attr 0x%02X, got 0x%02X attr 0x%02X", row, column,
                    expected.charAt(row, column), expected.attributeAt(row, column), cell.ch,
                    cell.attribute);
      differences << line;
    }
  }
  if (actual.cursorRow() != expected.row() || actual.cursorColumn() != expected.column()) {
    ++count;
    differences << "\n  cursor: expected (" << expected.row() << "," << expected.column()
                << "), got (" << actual.cursorRow() << "," << actual.cursorColumn() << ")";
  }
  if (count == 0) return ::testing::AssertionSuccess();
  std::ostringstream rows;
  for (int row = 1; row <= ROWS; ++row) rows << "\n  |" << actual.rowText(row) << "|";
  return ::testing::AssertionFailure()
         << count << " difference(s):" << differences.str() << "\nscreen:" << rows.str();
}

// The spinner's cycle, advanced in place: the next glyph, written at a place.
struct Spinner {
  std::size_t at = 0;
  std::string_view glyph() const { return std::string_view("|/-\\").substr(at, 1); }
  void advance(ExpectedScreen& screen, int row, int column, int colour) {
    at = (at + 1) % 4;
    screen.put(row, column, glyph(), colour);
  }
};

const std::string NOW_WRITING = "Now writing File: OUT.BUL";

// Step 4: the box in yellow, the banner, "Checking CONFIG File.." in yellow.
ExpectedScreen statusFrame() {
  ExpectedScreen s;
  for (int row = 1; row <= 22; ++row) s.put(row, 1, std::string(80, ' '), Y);
  std::string top = "\xD5", bottom = "\xD4";
  top += std::string(78, '\xCD') + "\xB8";
  bottom += std::string(78, '\xCD') + "\xBE";
  s.put(1, 1, top, Y);
  for (int row = 2; row <= 21; ++row) {
    s.put(row, 1, "\xB3", Y);
    s.put(row, 80, "\xB3", Y);
  }
  s.put(22, 1, bottom, Y);
  s.put(1, 31, "[ Logtaly v2.0 ]", BW);
  s.put(4, 29, "Checking CONFIG File..", Y);
  return s;
}

// End of step 22, DAILY: the CONFIG label done, the search label and "|".
void dateSearchStarted(ExpectedScreen& s) {
  s.put(4, 29, "Checking CONFIG File..", BW);
  s.put(6, 25, "Searching for Today's Date ( )", Y);
  s.put(6, 53, "|", Y);
}

// The writes at the start of every call.
void callStart(ExpectedScreen& s, const Spinner& spinner) {
  s.put(4, 29, "Checking CONFIG File..", BW);
  s.put(6, 25, "Searching for Today's Date ( )", BW);
  s.put(6, 53, "\xFB", LR);
  s.put(8, 25, "Reading through the data ( )", Y);
  s.put(8, 51, spinner.glyph(), BW);
}

// A counted call: "Caller #" and the free memory (nothing at exactly 200000).
void callCounted(ExpectedScreen& s, int count, long freeBytes) {
  s.put(20, 5, "Caller #", BW, false);
  s.putAtCursor(std::to_string(count), BW);
  if (freeBytes == 200000) return;
  s.put(21, 5, "Free memory: ", freeBytes > 200000 ? BW : BLR, false);
  s.putAtCursor(" " + std::to_string(freeBytes) + " ", freeBytes > 200000 ? BW : BLR);
}

// The caller and date lines at column 45, in bright white (set last).
void callerShown(ExpectedScreen& s, const std::string& caller, const std::string& date) {
  s.put(20, 45, caller, BW);
  s.put(21, 45, "Date on " + date + "   ", BW);
}

// The start of writing.
void writingStarted(ExpectedScreen& s, bool todayFound = true) {
  if (todayFound) s.put(8, 25, "Reading through the data (|)", BW);
  s.put(11, 18, NOW_WRITING, Y);
}

// The end of the run.
void runEnded(ExpectedScreen& s, bool logTooLong, bool noCalls) {
  if (logTooLong) {
    s.put(14, 14, " Trouble was encountered on reading the ACTIVITY log. ", BW);
    s.put(15, 14, "Because the ACTIVITY log was so long, some information", BW);
    s.put(16, 14, "     may not be complete. Run with the /O option.     ", BW);
  }
  s.put(23, 1, "", BW, false);
  s.put(11, 18, NOW_WRITING, BW);
  if (noCalls) s.put(16, 25, "Cannot find data for today....", Y);
}

// The test clock's day is 12-25-1995.
const std::string SAMPLE_HEADER =
    "14:02 SAMPLE USER [Level 10] - ANYTOWN, ST at 2400 baud 12/25/95\r\n";
const std::string SAMPLE_CALLER = "SAMPLE USER at 2400    ";
const std::string CARRIER_LOST = "14:20 Off by carrier loss.  Time logged: 18 minutes\r\n";

// One call today, after one line the date search passes over.
const std::string ONE_CALL_TODAY =
    "BBS up at 08:00                     12/24/95\r\n"
    "08:00 Event: Nightly maintenance done\r\n" +
    SAMPLE_HEADER + "14:03   New user added to the user base\r\n" + CARRIER_LOST;

// The screen of ONE_CALL_TODAY up to the end of the scan.
ExpectedScreen oneCallTodayScanned(long freeBytes) {
  ExpectedScreen s = statusFrame();
  Spinner spinner;
  dateSearchStarted(s);
  spinner.advance(s, 6, 53, Y);
  callStart(s, spinner);
  callCounted(s, 1, freeBytes);
  callerShown(s, SAMPLE_CALLER, "12/25");
  spinner.advance(s, 8, 51, BW);
  spinner.advance(s, 8, 51, BW);
  return s;
}

struct ReportRun {
  TestPlatform test;
  int status = -1;

  ReportRun(const std::string& cfg, const std::string& log) {
    test.files.files["LOGTALY.CFG"] = cfg;
    test.files.files["ACT.LOG"] = log;
  }
  void go() {
    RunOptions options;
    options.cfgPath = "LOGTALY.CFG";
    status = runReport(test.platform, options);
  }
};

TEST(StatusScreen, DailyCallFoundByFreeMemory) {
  for (const long freeBytes : {500000L, 199999L, 200000L}) {
    SCOPED_TRACE(freeBytes);
    ReportRun run(cfgText(), ONE_CALL_TODAY);
    run.test.memory.setFreeBytes(freeBytes);
    run.go();
    EXPECT_EQ(run.status, 0);
    ExpectedScreen expected = oneCallTodayScanned(freeBytes);
    writingStarted(expected);
    runEnded(expected, false, false);
    EXPECT_TRUE(sameScreen(expected, run.test.screen));
  }
}

TEST(StatusScreen, DailyTodayNotFound) {
  ReportRun run(cfgText(),
                "BBS up\r\n08:00 Event: Nightly maintenance done\r\n" +
                    std::string("14:02 SAMPLE USER [Level 10] - ANYTOWN, ST at 2400 baud "
                                "12/24/95\r\n"));
  run.go();
  EXPECT_EQ(run.status, 0);
  ExpectedScreen expected = statusFrame();
  Spinner spinner;
  dateSearchStarted(expected);
  spinner.advance(expected, 6, 53, Y);
  spinner.advance(expected, 6, 53, Y);
  expected.put(6, 25, "Searching for Today's Date ( )", BW);
  writingStarted(expected, false);
  runEnded(expected, false, true);
  EXPECT_TRUE(sameScreen(expected, run.test.screen));
  EXPECT_EQ(run.test.screen.cursorRow(), 17);
}

TEST(StatusScreen, EntireShowsTheDateLabelAtTheFirstCall) {
  ReportRun run(cfgText({.scope = "E"}),
                "BBS up at 08:00                     12/20/95\r\n"
                "14:02 SAMPLE USER [Level 10] - ANYTOWN, ST at 2400 baud 12/20/95\r\n" +
                    CARRIER_LOST + std::string(76, '-') +
                    "\r\n"
                    "09:15 JANE DOE [Level 20] - SPRINGFIELD, IL at 14400/V42 baud 12/21/95\r\n"
                    "09:40 Exceeded time limit.  Time logged: 25 minutes\r\n");
  run.go();
  EXPECT_EQ(run.status, 0);
  ExpectedScreen expected = statusFrame();
  Spinner spinner;
  callStart(expected, spinner);
  callCounted(expected, 1, 500000);
  callerShown(expected, SAMPLE_CALLER, "12/20");
  spinner.advance(expected, 8, 51, BW);  // the end line
  spinner.advance(expected, 8, 51, BW);  // the next header found
  callStart(expected, spinner);
  callCounted(expected, 2, 500000);
  // The speed as parsed, before the unknown text becomes "?????".
  callerShown(expected, "JANE DOE at 14400/V42    ", "12/21");
  spinner.advance(expected, 8, 51, BW);
  writingStarted(expected);
  runEnded(expected, false, false);
  EXPECT_TRUE(sameScreen(expected, run.test.screen));
}

TEST(StatusScreen, LogTooLongShowsTheThreeWarningLines) {
  const int CALLS = 250;
  testing::LogText log;
  log.line("BBS up");
  for (int n = 1; n <= CALLS; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "CALLER %03d", n);
    log.call({.time = "10:00",
              .name = name,
              .from = "TOWN",
              .end = testing::endLine("10:05", "Signed off.", "5 minutes")});
  }
  ReportRun run(cfgText(), log.text());
  run.go();
  EXPECT_EQ(run.status, 0);
  ExpectedScreen expected = statusFrame();
  Spinner spinner;
  dateSearchStarted(expected);
  // The 249th stored row stops the reading: call 250 is never read.
  for (int n = 1; n <= 249; ++n) {
    if (n > 1) spinner.advance(expected, 8, 51, BW);  // header found between calls
    callStart(expected, spinner);
    callCounted(expected, n, 500000);
    char caller[32];
    std::snprintf(caller, sizeof caller, "CALLER %03d at 2400    ", n);
    callerShown(expected, caller, "12/25");
    spinner.advance(expected, 8, 51, BW);
  }
  writingStarted(expected);
  runEnded(expected, true, false);
  EXPECT_TRUE(sameScreen(expected, run.test.screen));
}

TEST(StatusScreen, LocalLogonExcludedOrIncluded) {
  const std::string log = "BBS up\r\n" + SAMPLE_HEADER + CARRIER_LOST +
                          "11:00 The Sysop [Level 99] - the console on locally 12/25/95\r\n"
                          "11:01   Listed new files\r\n"
                          "11:05 Signed off normally.  Time logged: 5 minutes\r\n";
  for (const char* includeLocal : {"N", "Y"}) {
    SCOPED_TRACE(includeLocal);
    ReportRun run(cfgText({.includeLocal = includeLocal}), log);
    run.go();
    EXPECT_EQ(run.status, 0);
    ExpectedScreen expected = statusFrame();
    Spinner spinner;
    dateSearchStarted(expected);
    callStart(expected, spinner);
    callCounted(expected, 1, 500000);
    callerShown(expected, SAMPLE_CALLER, "12/25");
    spinner.advance(expected, 8, 51, BW);  // the end line
    spinner.advance(expected, 8, 51, BW);  // the local logon's header
    callStart(expected, spinner);
    if (std::string(includeLocal) == "Y") {
      callCounted(expected, 2, 500000);
      // The name from its fifth character; the longer caller line before it
      // shows through after the text.
      callerShown(expected, "Sysop on locally.", "12/25");
      spinner.advance(expected, 8, 51, BW);
      spinner.advance(expected, 8, 51, BW);
    }
    writingStarted(expected);
    runEnded(expected, false, false);
    EXPECT_TRUE(sameScreen(expected, run.test.screen));
  }
}

TEST(StatusScreen, EntireWithoutCountedCallShowsTheNoDataNotice) {
  ReportRun run(cfgText({.includeLocal = "N", .scope = "E"}),
                "11:00 The Sysop [Level 99] - the console on locally 12/20/95\r\n"
                "11:05 Signed off normally.  Time logged: 5 minutes\r\n");
  run.go();
  EXPECT_EQ(run.status, 0);
  ExpectedScreen expected = statusFrame();
  callStart(expected, Spinner{});
  writingStarted(expected);
  runEnded(expected, false, true);
  EXPECT_TRUE(sameScreen(expected, run.test.screen));
}

// Each failure of a report run leaves the screen as far as the run got, with
// its message or the error line.
TEST(StatusScreen, FailuresOfTheReportRun) {
  struct Case {
    const char* name;
    const char* cfg;      // null: no CFG file
    const char* logText;  // null: no ACTIVITY log
    std::function<void(MemoryFileSystem&)> prepare;
    std::function<ExpectedScreen()> expected;
  };
  const std::string eightLines = "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n";
  const std::string daily = cfgText();
  const std::string entire = cfgText({.scope = "E"});
  const auto nothing = [](MemoryFileSystem&) {};
  const Case cases[] = {
      {"step 5: no CFG file", nullptr, nullptr, nothing,
       [] {
         ExpectedScreen s = statusFrame();
         s.putAtCursor("Bad input filename: LOGTALY.CFG!", Y);
         return s;
       }},
      {"step 6: eight CFG lines", eightLines.c_str(), nullptr, nothing,
       [] {
         ExpectedScreen s = statusFrame();
         s.putAtCursor("Config file problems. Re-run \"LOGTALY.EXE /C\"", Y);
         return s;
       }},
      {"step 15: no ACTIVITY log", daily.c_str(), nullptr, nothing,
       [] {
         ExpectedScreen s = statusFrame();
         s.put(7, 15, "No ACTIVITY log found (Line 1): ACT.LOG!", Y);
         return s;
       }},
      {"step 16: empty log", daily.c_str(), "", nothing,
       [] {
         ExpectedScreen s = statusFrame();
         s.put(7, 15, "Your specified ACTIVITY log is EMPTY: ACT.LOG!", Y);
         return s;
       }},
      {"step 200: no dated line", entire.c_str(), "BBS up\r\n08:00 Event: maintenance\r\n", nothing,
       [] {
         ExpectedScreen s = statusFrame();
         s.put(7, 15, "Your specified ACTIVITY log is EMPTY: ACT.LOG!", Y);
         return s;
       }},
      {"step 48: bulletin cannot be opened", daily.c_str(), ONE_CALL_TODAY.c_str(),
       [](MemoryFileSystem& fs) { fs.failOpen["OUT.BUL"] = 76; },
       [] {
         ExpectedScreen s = oneCallTodayScanned(500000);
         writingStarted(s);
         s.put(15, 15, "Bad Output File (Line 4): OUT.BUL!", Y);
         return s;
       }},
      {"disk full in the header block: the error line", daily.c_str(), ONE_CALL_TODAY.c_str(),
       [](MemoryFileSystem& fs) { fs.diskSpace = 0; },
       [] {
         ExpectedScreen s = oneCallTodayScanned(500000);
         writingStarted(s);
         s.putAtCursor("Error  61  occurred in line  46  on 12-25-1995 at 13:45:07!!", Y);
         return s;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestPlatform test;
    if (c.cfg != nullptr) test.files.files["LOGTALY.CFG"] = c.cfg;
    if (c.logText != nullptr) test.files.files["ACT.LOG"] = c.logText;
    c.prepare(test.files);
    RunOptions options;
    options.cfgPath = "LOGTALY.CFG";
    EXPECT_EQ(runReport(test.platform, options), 1);
    EXPECT_TRUE(sameScreen(c.expected(), test.screen));
  }
}

}  // namespace
}  // namespace logtaly
