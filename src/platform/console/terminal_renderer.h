// SPDX-License-Identifier: MIT
// Turns the screen model into ANSI terminal output. The terminal keeps what
// it was last sent; `TerminalFrame` is our copy of that, so each new frame
// sends only the cells that differ from it, and a style escape only where the
// style changes. The model sits at the top left of the terminal.
//
// Nothing here allocates or calls the OS: a signal handler uses the same code
// to draw the final screen.
#pragma once

#include <array>

#include "platform/console/fixed_buffer.h"
#include "platform/screen.h"

namespace logtaly {

// What the terminal shows, as far as our output has set it.
struct TerminalFrame {
  // False until the first frame: the terminal shows nothing of ours yet.
  bool drawn = false;
  std::array<Cell, Screen::ROWS * Screen::COLUMNS> cells{};
  // The PC attribute whose style is in force at the terminal; -1 unknown.
  int attribute = -1;
  // The terminal cursor, counted from 1; 0 when unknown.
  int row = 0;
  int column = 0;
  // The rows of the window that take the screen: rows below are not drawn
  // (a window of 24 rows shows 24 rows of a screen of 25).
  int rows = Screen::ROWS;
};

// SGR codes of the terminal's own colours.
constexpr int DEFAULT_FOREGROUND = 39;
constexpr int DEFAULT_BACKGROUND = 49;

// The SGR escape that selects the colours and blink of a PC attribute, from a
// reset: PC colour numbers 0-7 map to ANSI 30-37 / 40-47 in the order black,
// blue, green, cyan, red, magenta, brown, grey; 8-15 to the bright 90-97.
// The PC's own colours, a black background and light grey on it, are the
// terminal's default colours (39, 49), so the parts of the screen the program
// never coloured look like the rest of the window on any theme.
void appendStyle(unsigned char attribute, FixedBuffer& out);

// The lowest row (1 to the screen's rows) that holds text: a glyph other than a blank, or a
// background other than black. 0 when the screen is empty.
int lowestTextRow(const Screen& screen);

// Where the program leaves the terminal's cursor at exit: column 1 of the row
// below lowestTextRow, so the shell's prompt and what follows come under the
// final screen instead of over it. When that row is below the window the
// terminal scrolls once. Row 1 when the screen is empty.
void appendExitPosition(TerminalFrame& shown, const Screen& screen, FixedBuffer& out);

// Sends every cell of `screen` that differs from `shown` and updates `shown`.
// The first frame clears the terminal (so a larger one is blank beyond the
// model) and sends all cells.
void appendChangedCells(TerminalFrame& shown, const Screen& screen, FixedBuffer& out);

// Sends every cell again without clearing, for a terminal whose content may
// have been disturbed (typed characters echoed during the report run). The
// same as appendChangedCells before the first frame.
void appendAllCells(TerminalFrame& shown, const Screen& screen, FixedBuffer& out);

// Moves the terminal cursor to (row, column) unless it is known to be there.
void appendCursorMove(TerminalFrame& shown, int row, int column, FixedBuffer& out);

// Escape texts the display sends around the frames.
constexpr const char* HIDE_CURSOR = "\x1b[?25l";
constexpr const char* SHOW_CURSOR = "\x1b[?25h";
constexpr const char* RESET_STYLE = "\x1b[0m";
constexpr const char* CLEAR_TERMINAL = "\x1b[0m\x1b[H\x1b[2J";
constexpr char BELL = '\a';

}  // namespace logtaly
