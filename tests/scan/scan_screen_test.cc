/*
 * Checks that advancing the spinner by many steps in one write gives the same glyph, cells and
 * cursor as advancing it step by step. Both ways run on screens prepared alike, which are then
 * compared whole.
 */
#include "scan/scan_screen.h"

#include <gtest/gtest.h>

namespace logtaly {
namespace {

// Rows and columns count from 1. The cursor is compared too, since writing the glyph moves it even
// where the cells agree.
bool sameScreen(const Screen& a, const Screen& b) {
  for (int row = 1; row <= Screen::ROWS; ++row) {
    for (int column = 1; column <= Screen::COLUMNS; ++column) {
      if (!(a.cell(row, column) == b.cell(row, column))) return false;
    }
  }
  return a.cursorRow() == b.cursorRow() && a.cursorColumn() == b.cursorColumn();
}

// One write for many lines leaves what one write per line leaves, from any
// glyph, including one outside the cycle.
TEST(AdvanceSpinnerBy, LeavesWhatOneAdvancePerStepLeaves) {
  for (const char start : {'|', '/', '-', '\\', ' '}) {
    // Zero steps must leave glyph and cursor untouched, as the single loop then writes nothing;
    // nine go more than twice round the four glyphs.
    for (std::size_t steps = 0; steps < 10; ++steps) {
      Screen batched;
      Screen single;
      for (Screen* s : {&batched, &single}) {
        s->setColour(YELLOW, BLUE);
        s->locate(2, 2);
      }
      char batchedGlyph = start;
      char singleGlyph = start;
      advanceSpinnerBy(batched, batchedGlyph, steps, 6, 53);
      for (std::size_t i = 0; i < steps; ++i) advanceSpinner(single, singleGlyph, 6, 53);
      EXPECT_EQ(batchedGlyph, singleGlyph) << start << " " << steps;
      EXPECT_TRUE(sameScreen(batched, single)) << start << " " << steps;
    }
  }
}

TEST(AdvanceSpinnerBy, WritesTheGlyphWithALineEnd) {
  Screen screen;
  screen.setColour(YELLOW, BLUE);
  char glyph = '|';
  advanceSpinnerBy(screen, glyph, 6, 6, 53);
  // Six steps are one full round of four and two more, which takes '|' to '-'.
  EXPECT_EQ(glyph, '-');
  EXPECT_EQ(screen.cell(6, 53).ch, '-');
  EXPECT_EQ(screen.cell(6, 53).foreground(), YELLOW);
  EXPECT_EQ(screen.cell(6, 53).background(), BLUE);
  EXPECT_EQ(screen.cursorRow(), 7);
  EXPECT_EQ(screen.cursorColumn(), 1);
}

}  // namespace
}  // namespace logtaly
