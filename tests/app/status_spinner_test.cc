// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "app/status_screen.h"
#include "support/fixed_memory.h"
#include "support/row_recorder.h"

namespace logtaly {
namespace {

// Rows and columns count from 1, so both limits are inclusive; a colour set but not yet written
// with goes unnoticed.
bool sameScreen(const Screen& a, const Screen& b) {
  for (int row = 1; row <= Screen::ROWS; ++row) {
    for (int column = 1; column <= Screen::COLUMNS; ++column) {
      if (!(a.cell(row, column) == b.cell(row, column))) return false;
    }
  }
  return a.cursorRow() == b.cursorRow() && a.cursorColumn() == b.cursorColumn();
}

TEST(Spinner, CyclesThroughFourGlyphs) {
  EXPECT_EQ(nextSpinnerGlyph('|'), '/');
  EXPECT_EQ(nextSpinnerGlyph('/'), '-');
  EXPECT_EQ(nextSpinnerGlyph('-'), '\\');
  EXPECT_EQ(nextSpinnerGlyph('\\'), '|');
  EXPECT_EQ(nextSpinnerGlyph(' '), '|');
}

// The date search reports many lines at once: one write leaves what one
// write per line would.
TEST(Spinner, ManyLinesAtOnceLeaveWhatOneAdvancePerLineLeaves) {
  // Zero must leave the cursor at 2, 2; nine goes twice round the four glyphs and one further.
  for (std::size_t steps = 0; steps < 10; ++steps) {
    FixedMemory memory(500000);
    Screen batchedScreen;
    Screen singleScreen;
    StatusScreen batched(batchedScreen, memory);
    StatusScreen single(singleScreen, memory);
    for (Screen* s : {&batchedScreen, &singleScreen}) {
      s->setColour(YELLOW, BLUE);
      s->locate(2, 2);
    }
    batched.dateSearchPassed(steps);
    for (std::size_t i = 0; i < steps; ++i) single.dateSearchPassed(1);
    EXPECT_EQ(batched.spinnerGlyph(), single.spinnerGlyph()) << steps;
    EXPECT_TRUE(sameScreen(batchedScreen, singleScreen)) << steps;
  }
}

TEST(Spinner, WritesTheGlyphWithALineEndInTheColoursSetLast) {
  FixedMemory memory(500000);
  Screen screen;
  StatusScreen status(screen, memory);
  screen.setColour(YELLOW, BLUE);
  status.dateSearchPassed(6);
  EXPECT_EQ(status.spinnerGlyph(), '-');
  EXPECT_EQ(screen.cell(6, 53).ch, '-');
  EXPECT_EQ(screen.cell(6, 53).foreground(), YELLOW);
  EXPECT_EQ(screen.cell(6, 53).background(), BLUE);
  EXPECT_EQ(screen.cursorRow(), 7);
  EXPECT_EQ(screen.cursorColumn(), 1);

  {
    // A watched screen shows every turn of the spinner at once.
    testing::RowRecorder row8(screen, 8);
    status.lineRead();
    EXPECT_EQ(screen.cell(8, 51).ch, '\\');
    EXPECT_EQ(screen.cursorRow(), 9);
    ASSERT_FALSE(row8.states.empty());
    EXPECT_EQ(row8.states.back()[50], '\\');
  }
}

bool sameColours(const Screen& a, const Screen& b) {
  for (int row = 1; row <= Screen::ROWS; ++row) {
    for (int column = 1; column <= Screen::COLUMNS; ++column) {
      if (a.cell(row, column).attribute != b.cell(row, column).attribute) return false;
    }
  }
  return a.foreground() == b.foreground() && a.background() == b.background();
}

CallRecord caller(const std::string& name, const std::string& speed, const std::string& date,
                  bool local = false) {
  CallRecord call;
  call.callerName = name;
  call.connectSpeed = speed;
  call.callDate = date;
  call.localCall = local;
  return call;
}

// Nobody watches a screen without an observer (standard output no terminal):
// the spinner's turns, the last call's count and its caller line come to it
// when anything else is written, when the scan stops or before a failure's
// line, and it is then as the screen that got every write: the same cells,
// colours and cursor, the end of a longer caller line standing after a
// shorter one.
TEST(Spinner, AnUnwatchedScreenEndsAsOneThatGotEveryWrite) {
  FixedMemory memory(500000);
  Screen watched;
  Screen unwatched;
  StatusScreen watchedStatus(watched, memory);
  StatusScreen unwatchedStatus(unwatched, memory);
  testing::RowRecorder recorder(watched, 8);
  for (Screen* s : {&watched, &unwatched}) s->setColour(BRIGHT_WHITE, BLUE);
  const auto both = [&](const auto& step) {
    step(watchedStatus);
    step(unwatchedStatus);
  };
  const auto expectSame = [&](const char* what) {
    unwatchedStatus.showPending();
    EXPECT_TRUE(sameScreen(watched, unwatched)) << what;
    EXPECT_TRUE(sameColours(watched, unwatched)) << what;
  };
  const auto call = [&](int count, const CallRecord& record, int lines) {
    both([&](StatusScreen& s) {
      s.callStarted();
      s.callerCounted(count);
      s.callerShown(record);
      for (int i = 0; i < lines; ++i) s.lineRead();
    });
  };

  for (int i = 0; i < 3; ++i) both([](StatusScreen& s) { s.lineRead(); });
  EXPECT_EQ(unwatched.cell(8, 51).ch, ' ');
  EXPECT_EQ(unwatchedStatus.spinnerGlyph(), watchedStatus.spinnerGlyph());
  expectSame("turns");

  // Calls whose caller lines grow and shrink, with the screen looked at
  // after each run of them.
  call(1, caller("A LONG CALLER NAME HERE", "14400", "12/24"), 3);
  call(2, caller("SHORT", "2400", "12/24"), 2);
  expectSame("a shorter line after a longer one");
  call(3, caller("MIDDLE NAME", "9600", "12/25"), 0);
  call(4, caller("THE SYSOP", "L0CAL", "12/25", true), 1);
  call(5, caller("NAME OF FORTY CHARACTERS OR SO, CUT HERE", "28800", "12/25"), 4);
  call(6, caller("X", "300", "12/26"), 2);
  unwatchedStatus.scanStopped();
  EXPECT_TRUE(sameScreen(watched, unwatched)) << "the scan stopped";
  EXPECT_TRUE(sameColours(watched, unwatched)) << "the scan stopped";

  // A failure's line stands at the cursor the last write left: the
  // spinner's, or the date line's when no line was read after it.
  call(7, caller("SEVEN", "2400", "12/26"), 0);
  expectSame("after a caller line");
  EXPECT_EQ(unwatched.cursorRow(), 22);
  call(8, caller("EIGHTH CALLER", "2400", "12/26"), 1);
  expectSame("after a line read");
  EXPECT_EQ(unwatched.cursorRow(), 9);
  // A header given up: its count and no caller line.
  both([](StatusScreen& s) {
    s.callStarted();
    s.callerCounted(9);
  });
  expectSame("a count without its caller line");
}

}  // namespace
}  // namespace logtaly
