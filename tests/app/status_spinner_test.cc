// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "app/status_screen.h"
#include "support/fixed_memory.h"
#include "support/row_recorder.h"

namespace logtaly {
namespace {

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

// Nobody watches a screen without an observer (standard output no terminal):
// the turns a call's lines make come to it as one write, before anything
// else is written and when the scan stops, so it ends as it would have.
TEST(Spinner, AnUnwatchedScreenGetsTheTurnsAsOneWrite) {
  FixedMemory memory(500000);
  Screen watched;
  Screen unwatched;
  StatusScreen watchedStatus(watched, memory);
  StatusScreen unwatchedStatus(unwatched, memory);
  testing::RowRecorder recorder(watched, 8);
  for (Screen* s : {&watched, &unwatched}) s->setColour(BRIGHT_WHITE, BLUE);
  for (int i = 0; i < 3; ++i) {
    watchedStatus.lineRead();
    unwatchedStatus.lineRead();
  }
  EXPECT_EQ(unwatched.cell(8, 51).ch, ' ');
  EXPECT_EQ(unwatchedStatus.spinnerGlyph(), watchedStatus.spinnerGlyph());
  unwatchedStatus.scanStopped();
  EXPECT_TRUE(sameScreen(watched, unwatched));

  // A call's caller number comes after the glyph, which its line covers.
  for (StatusScreen* s : {&watchedStatus, &unwatchedStatus}) {
    s->lineRead();
    s->callerCounted(7);
  }
  EXPECT_TRUE(sameScreen(watched, unwatched));
  // A failure's line stands at the cursor the glyph left.
  watchedStatus.lineRead();
  unwatchedStatus.lineRead();
  unwatchedStatus.showPending();
  EXPECT_TRUE(sameScreen(watched, unwatched));
  EXPECT_EQ(unwatched.cursorRow(), 9);
}

}  // namespace
}  // namespace logtaly
