// SPDX-License-Identifier: MIT
// The terminal renderer: glyphs, colour escapes, and sending only what
// changed since the frame the terminal already shows.
#include "platform/console/terminal_renderer.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/screen.h"

namespace logtaly {
namespace {

// A frame that says the terminal already shows `screen`, cursor unknown.
TerminalFrame frameShowing(const Screen& screen) {
  TerminalFrame frame;
  frame.drawn = true;
  for (int row = 1; row <= Screen::ROWS; ++row) {
    for (int column = 1; column <= Screen::COLUMNS; ++column) {
      frame.cells[(row - 1) * Screen::COLUMNS + (column - 1)] = screen.cell(row, column);
    }
  }
  return frame;
}

std::string changes(TerminalFrame& frame, const Screen& screen) {
  static FixedBuffer out;
  out.clear();
  appendChangedCells(frame, screen, out);
  return std::string(out.view());
}

// The output with every CSI sequence (ESC [ parameters final) taken out.
std::string withoutEscapes(const std::string& text) {
  std::string rest;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\x1b' && i + 1 < text.size() && text[i + 1] == '[') {
      i += 2;
      while (i < text.size() && (text[i] < 0x40 || text[i] > 0x7E)) ++i;
      continue;
    }
    rest += text[i];
  }
  return rest;
}

int glyphCount(const std::string& utf8) {
  int count = 0;
  for (unsigned char c : utf8) count += (c & 0xC0) != 0x80;
  return count;
}

TEST(TerminalRenderer, ColoursAsSgr) {
  struct Case {
    int foreground, background;
    const char* sgr;
  };
  const Case cases[] = {
      // The PC's own colours are the terminal's defaults; black is the
      // default background under any colour.
      {LIGHT_GREY, BLACK, "\x1b[0;39;49m"},
      {BRIGHT_WHITE, BLACK, "\x1b[0;97;49m"},
      {0, 0, "\x1b[0;30;49m"},
      {LIGHT_GREY, BLUE, "\x1b[0;37;44m"},
      {YELLOW, BLUE, "\x1b[0;93;44m"},
      {BRIGHT_WHITE, BLUE, "\x1b[0;97;44m"},
      {LIGHT_RED, BLUE, "\x1b[0;91;44m"},
      {BLINKING_RED, BLUE, "\x1b[0;31;44;5m"},
      {1, 7, "\x1b[0;34;47m"},
      {3, 4, "\x1b[0;36;41m"},
      {6, 6, "\x1b[0;33;43m"},
      {2, 5, "\x1b[0;32;45m"},
      {5, 2, "\x1b[0;35;42m"},
      {0, 3, "\x1b[0;30;46m"},
      {8, 0, "\x1b[0;90;49m"},
      {9, 0, "\x1b[0;94;49m"},
      {31, 0, "\x1b[0;97;49;5m"},
      {LIGHT_GREY + 16, BLACK, "\x1b[0;39;49;5m"},
  };
  for (const Case& c : cases) {
    Screen screen;
    TerminalFrame frame = frameShowing(screen);
    screen.setColour(c.foreground, c.background);
    screen.locate(2, 3);
    screen.write("x");
    EXPECT_EQ(changes(frame, screen), std::string("\x1b[2;3H") + c.sgr + "x")
        << "colour " << c.foreground << " on " << c.background;
  }
}

TEST(TerminalRenderer, Cp437BytesAsGlyphs) {
  struct Case {
    unsigned char byte;
    const char* glyph;
  };
  const Case cases[] = {
      {0xD5, "╒"}, {0xCD, "═"}, {0xB8, "╕"}, {0xB3, "│"}, {0xD4, "╘"}, {0xBE, "╛"}, {0xFB, "√"},
      {0xB1, "▒"}, {0xF9, "∙"}, {0xAE, "«"}, {0xAF, "»"}, {0x82, "é"}, {0x01, "☺"}, {0x07, "•"},
      {0x08, "◘"}, {0x0A, "◙"}, {0x0D, "♪"}, {0x1B, "←"}, {0x7F, "⌂"}, {0x00, " "}, {'A', "A"},
  };
  for (const Case& c : cases) {
    Screen screen;
    TerminalFrame frame = frameShowing(screen);
    screen.locate(2, 3);
    screen.write(std::string(1, static_cast<char>(c.byte)));
    // 0x00 draws as a blank, but it is still a change of the cell.
    EXPECT_EQ(changes(frame, screen), std::string("\x1b[2;3H\x1b[0;39;49m") + c.glyph)
        << "byte " << int{c.byte};
  }
}

TEST(TerminalRenderer, SendsOnlyChangedCellsAndStylesOnChange) {
  Screen screen;
  screen.setColour(YELLOW, BLUE);
  screen.clear();
  screen.locate(4, 29);
  screen.writeLine("Checking CONFIG File..");
  TerminalFrame frame = frameShowing(screen);

  // One cell far from another, in the same colours: one style escape.
  screen.locate(4, 29);
  screen.write("c");
  screen.locate(20, 5);
  screen.write("#");
  EXPECT_EQ(changes(frame, screen), "\x1b[4;29H\x1b[0;93;44mc\x1b[20;5H#");

  // Neighbours need no cursor move; a colour change inside the run does.
  screen.locate(8, 10);
  screen.write("AB");
  screen.setColour(BRIGHT_WHITE, BLUE);
  screen.write("C");
  EXPECT_EQ(changes(frame, screen), "\x1b[8;10HAB\x1b[0;97;44mC");

  // Writing what is already there sends nothing.
  screen.locate(4, 29);
  screen.setColour(YELLOW, BLUE);
  screen.write("c");
  EXPECT_EQ(changes(frame, screen), "");
}

TEST(TerminalRenderer, MovesAgainAfterColumn80) {
  Screen screen;
  TerminalFrame frame = frameShowing(screen);
  screen.locate(3, 80);
  screen.write("XY");  // wraps: Y lands at row 4, column 1
  EXPECT_EQ(changes(frame, screen), "\x1b[3;80H\x1b[0;39;49mX\x1b[4;1HY");
}

TEST(TerminalRenderer, FirstFrameClearsAndDrawsEveryCell) {
  Screen screen;
  TerminalFrame frame;
  std::string expected = "\x1b[0m\x1b[H\x1b[2J\x1b[0;39;49m";
  for (int row = 1; row <= Screen::ROWS; ++row) {
    if (row > 1) expected += "\x1b[" + std::to_string(row) + ";1H";
    expected += std::string(Screen::COLUMNS, ' ');
  }
  EXPECT_EQ(changes(frame, screen), expected);
  EXPECT_EQ(changes(frame, screen), "");
}

// The rows drawn are the screen's (24 on a terminal of 24 rows) and no more
// than the window takes: a row the window lacks is never moved to, since the
// terminal would put it on its last row.
TEST(TerminalRenderer, DrawsOnlyTheRowsOfTheScreenAndTheWindow) {
  struct Case {
    int screenRows, windowRows, drawn;
  };
  for (const Case c : {Case{25, 25, 25}, Case{24, 25, 24}, Case{25, 24, 24}, Case{24, 24, 24}}) {
    Screen screen;
    screen.setRows(c.screenRows);
    TerminalFrame frame;
    frame.rows = c.windowRows;
    const std::string text = changes(frame, screen);
    const std::string lastMove = "\x1b[" + std::to_string(c.drawn) + ";1H";
    EXPECT_NE(text.find(lastMove), std::string::npos) << c.screenRows << " " << c.windowRows;
    EXPECT_EQ(text.find("\x1b[" + std::to_string(c.drawn + 1) + ";1H"), std::string::npos)
        << c.screenRows << " " << c.windowRows;
    EXPECT_EQ(glyphCount(withoutEscapes(text)), c.drawn * Screen::COLUMNS);
  }
  Screen screen;
  screen.setRows(24);
  screen.locate(24, 1);
  screen.setColour(YELLOW, BLUE);
  screen.write("x");
  EXPECT_EQ(lowestTextRow(screen), 24);
}

TEST(TerminalRenderer, AllCellsRedrawsWithoutClearing) {
  Screen screen;
  screen.setColour(YELLOW, BLUE);
  screen.write("box");
  TerminalFrame frame = frameShowing(screen);
  FixedBuffer out;
  appendAllCells(frame, screen, out);
  const std::string text(out.view());
  EXPECT_EQ(text.find("\x1b[2J"), std::string::npos);
  EXPECT_EQ(text.rfind("\x1b[1;1H\x1b[0;93;44mbox\x1b[0;39;49m", 0), 0u);
  EXPECT_EQ(glyphCount(withoutEscapes(text)), Screen::ROWS * Screen::COLUMNS);
}

TEST(TerminalRenderer, NoControlByteReachesTheTerminal) {
  // Every byte value in every colour, blinking too, as a log line or a CFG
  // value could put on the screen.
  Screen screen;
  for (int i = 0; i < Screen::ROWS * Screen::COLUMNS; ++i) {
    screen.setColour(i % 32, (i / 32) % 8);
    screen.write(std::string(1, static_cast<char>(i % 256)));
  }
  TerminalFrame frame;
  const std::string text = withoutEscapes(changes(frame, screen));
  for (unsigned char c : text) {
    EXPECT_TRUE(c >= 0x20 && c != 0x7F) << "raw byte " << int{c};
  }
  EXPECT_EQ(glyphCount(text), Screen::ROWS * Screen::COLUMNS);
}

TEST(TerminalRenderer, LowestTextRowCountsGlyphsAndColouredBlanks) {
  struct Case {
    int row, foreground, background;
    const char* text;
    int lowest;
  };
  const Case cases[] = {
      {25, LIGHT_GREY, BLACK, "", 0},       // nothing written
      {7, LIGHT_GREY, BLACK, "x", 7},       // a glyph in the default colours
      {25, LIGHT_GREY, BLACK, "   ", 0},    // blanks in the default colours
      {24, BRIGHT_WHITE, BLACK, "  ", 0},   // blanks on black, whatever the ink
      {23, YELLOW, BLUE, " ", 23},          // a blue blank shows
      {25, LIGHT_GREY, BLACK, "\xDB", 25},  // a block glyph on the last row
  };
  for (const Case& c : cases) {
    Screen screen;
    screen.setColour(c.foreground, c.background);
    screen.locate(c.row, 10);
    screen.write(c.text);
    EXPECT_EQ(lowestTextRow(screen), c.lowest) << "row " << c.row << " [" << c.text << "]";
  }
}

TEST(TerminalRenderer, ExitPositionIsUnderTheLowestText) {
  struct Case {
    int textRow;
    const char* expected;
  };
  // The cursor goes to column 1 of the lowest text row and a line feed moves
  // it down, scrolling the window when that row is its last.
  const Case cases[] = {
      {22, "\x1b[22;1H\n"},
      {25, "\x1b[25;1H\n"},
      {1, "\x1b[1;1H\n"},
      {0, "\x1b[1;1H"},  // an empty screen: the top left, nothing to pass
  };
  for (const Case& c : cases) {
    Screen screen;
    screen.setColour(YELLOW, BLUE);
    if (c.textRow > 0) {
      screen.locate(c.textRow, 40);
      screen.write("=");
    }
    screen.locate(5, 7);  // the model's cursor plays no part
    TerminalFrame frame;
    frame.row = 12;
    frame.column = 1;
    FixedBuffer out;
    appendExitPosition(frame, screen, out);
    EXPECT_EQ(out.view(), c.expected) << "text on row " << c.textRow;
    EXPECT_EQ(screen.cursorRow(), 5);
    EXPECT_EQ(screen.cursorColumn(), 7);
  }
}

TEST(TerminalRenderer, CursorMoveOnlyWhenElsewhere) {
  TerminalFrame frame;
  FixedBuffer out;
  appendCursorMove(frame, 6, 1, out);
  appendCursorMove(frame, 6, 1, out);
  appendCursorMove(frame, 25, 80, out);
  EXPECT_EQ(out.view(), "\x1b[6;1H\x1b[25;80H");
}

}  // namespace
}  // namespace logtaly
