// SPDX-License-Identifier: MIT
#include "platform/screen.h"

#include <gtest/gtest.h>

#include "platform/console/console.h"
#include "support/test_support.h"

namespace logtaly {
namespace {

using testing::textAt;
using testing::trimmedRow;

TEST(Screen, WriteLeavesCursorAfterTextAndLineEndMovesDown) {
  Screen s;
  s.locate(3, 10);
  s.write("abc");
  EXPECT_EQ(s.cursorRow(), 3);
  EXPECT_EQ(s.cursorColumn(), 13);
  s.writeLine("de");
  EXPECT_EQ(s.cursorRow(), 4);
  EXPECT_EQ(s.cursorColumn(), 1);
  EXPECT_EQ(textAt(s, 3, 10, 5), "abcde");
}

// Filling column 80 does not yet move the cursor to the next row. If it did, the line end would
// add a second move, from row 2 to row 4, and leave row 3 blank.
TEST(Screen, WriteEndingAtColumnEightyThenLineEndMovesOneRow) {
  Screen s;
  s.locate(2, 1);
  s.writeLine(std::string(80, '#'));
  EXPECT_EQ(s.cursorRow(), 3);
  EXPECT_EQ(s.cursorColumn(), 1);
  s.locate(5, 80);
  s.writeLine("|");
  EXPECT_EQ(s.cursorRow(), 6);
  EXPECT_EQ(trimmedRow(s, 6), "");
}

TEST(Screen, TextPastColumnEightyWrapsToNextRow) {
  Screen s;
  s.locate(20, 75);
  s.writeLine("0123456789");
  // Columns 75 to 80 take six characters, the other four start row 21, and the line end then leads
  // to row 22.
  EXPECT_EQ(textAt(s, 20, 75, 6), "012345");
  EXPECT_EQ(textAt(s, 21, 1, 4), "6789");
  EXPECT_EQ(s.cursorRow(), 22);
}

TEST(Screen, LineEndOnLastRowScrollsUp) {
  Screen s;
  s.locate(1, 1);
  s.write("top");
  s.locate(25, 1);
  s.setColour(YELLOW, BLUE);
  s.writeLine("bottom");
  EXPECT_EQ(trimmedRow(s, 1), "");
  EXPECT_EQ(trimmedRow(s, 24), "bottom");
  EXPECT_EQ(s.cursorRow(), 25);
  EXPECT_EQ(s.cell(25, 1).background(), BLUE) << "new row takes the colours in force";
}

// "ab" fills columns 79 and 80 of row 25; "c" finds no row below, so the screen moves up and "ab"
// ends on row 24.
TEST(Screen, WrapBelowLastRowScrolls) {
  Screen s;
  s.locate(25, 79);
  s.write("abcd");
  EXPECT_EQ(textAt(s, 24, 79, 2), "ab");
  EXPECT_EQ(textAt(s, 25, 1, 2), "cd");
}

// A screen of 24 rows (a terminal of 24 rows) scrolls at row 24 what a
// screen of 25 would write on row 25; row 25 is never used.
TEST(Screen, ScreenOf24RowsScrollsAtRow24) {
  Screen s;
  s.setRows(24);
  EXPECT_EQ(s.rows(), 24);
  s.locate(1, 1);
  s.write("top");
  s.locate(25, 1);
  EXPECT_EQ(s.cursorRow(), 24) << "a place below the last row goes to its edge";
  s.writeLine("bottom");
  EXPECT_EQ(trimmedRow(s, 1), "");
  EXPECT_EQ(trimmedRow(s, 23), "bottom");
  EXPECT_EQ(s.cursorRow(), 24);
  s.locate(24, 79);
  s.write("abcd");
  EXPECT_EQ(textAt(s, 23, 79, 2), "ab");
  EXPECT_EQ(textAt(s, 24, 1, 2), "cd");
  EXPECT_EQ(trimmedRow(s, 25), "");
  // The second scroll took "bottom" from row 23 to row 22, so 21 empty rows come first.
  EXPECT_EQ(plainScreenText(s), "\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\nbottom\n" +
                                    std::string(78, ' ') + "ab\ncd\n");
}

TEST(Screen, ClearFillsInColoursInForceAndHomes) {
  Screen s;
  s.setColour(BRIGHT_WHITE, BLUE);
  s.locate(9, 9);
  s.clear();
  EXPECT_EQ(s.cursorRow(), 1);
  EXPECT_EQ(s.cursorColumn(), 1);
  // 0x1F is background 1 in the high digit and foreground 15 in the low one; the far corner shows
  // that the fill reaches the last cell.
  EXPECT_EQ(s.cell(25, 80).attribute, 0x1F);
}

TEST(Screen, AttributeHoldsForegroundBackgroundAndBlink) {
  Screen s;
  s.setColour(BLINKING_RED, BLUE);
  s.write("x");
  const Cell& c = s.cell(1, 1);
  EXPECT_EQ(c.foreground(), 4);
  EXPECT_EQ(c.background(), BLUE);
  EXPECT_TRUE(c.blink());
  s.setForeground(LIGHT_RED);
  s.write("y");
  // Light red is 12, hence 0x1C: the blue background stays and the blink bit, 0x80, is gone.
  EXPECT_EQ(s.cell(1, 2).attribute, 0x1C);
}

// The empty row 2 is kept because row 3 has text; only empty rows after the last text are dropped.
// The bytes 0x1B and 0x7F become glyphs, so "[2J" stays plain text.
TEST(PlainScreenText, RowsAsUtf8WithoutTrailingBlanksOrEmptyRows) {
  Screen s;
  s.locate(1, 1);
  s.write("\xD5\xCD\xB8 ");
  s.locate(3, 5);
  s.write("\xFB\x01\x1B[2J\x7F");
  EXPECT_EQ(plainScreenText(s), "╒═╕\n\n    √☺←[2J⌂\n");
}

}  // namespace
}  // namespace logtaly
