// SPDX-License-Identifier: MIT
#include "platform/console/terminal_renderer.h"

#include "base/cp437.h"

namespace logtaly {

namespace {

// ANSI colour index of each of the eight PC colours.
constexpr int ANSI_COLOUR[8] = {0, 4, 2, 6, 1, 5, 3, 7};

void drawCells(TerminalFrame& shown, const Screen& screen, FixedBuffer& out, bool everyCell) {
  const int rows = screen.rows() < shown.rows ? screen.rows() : shown.rows;
  for (int row = 1; row <= rows; ++row) {
    for (int column = 1; column <= Screen::COLUMNS; ++column) {
      const Cell& cell = screen.cell(row, column);
      Cell& old = shown.cells[(row - 1) * Screen::COLUMNS + (column - 1)];
      if (!everyCell && old == cell) continue;
      appendCursorMove(shown, row, column, out);
      if (shown.attribute != cell.attribute) {
        appendStyle(cell.attribute, out);
        shown.attribute = cell.attribute;
      }
      out.append(cp437ToUtf8(cell.ch));
      old = cell;
      // After column 80 the terminal's cursor waits to wrap; where it then
      // stands differs between terminals, so the next cell moves it again.
      if (column == Screen::COLUMNS) {
        shown.row = 0;
        shown.column = 0;
      } else {
        shown.column = column + 1;
      }
    }
  }
}

}  // namespace

void appendStyle(unsigned char attribute, FixedBuffer& out) {
  const Cell cell{' ', attribute};
  const int foreground = cell.foreground();
  const bool defaultBackground = cell.background() == BLACK;
  out.append("\x1b[0;");
  if (defaultBackground && foreground == LIGHT_GREY) {
    out.appendNumber(DEFAULT_FOREGROUND);
  } else {
    out.appendNumber((foreground < 8 ? 30 : 90) + ANSI_COLOUR[foreground & 7]);
  }
  out.append(';');
  out.appendNumber(defaultBackground ? DEFAULT_BACKGROUND : 40 + ANSI_COLOUR[cell.background()]);
  if (cell.blink()) out.append(";5");
  out.append('m');
}

int lowestTextRow(const Screen& screen) {
  for (int row = screen.rows(); row >= 1; --row) {
    for (int column = 1; column <= Screen::COLUMNS; ++column) {
      const Cell cell = screen.cell(row, column);
      const bool blank = cell.ch == ' ' || cell.ch == '\0';
      // A blank on a coloured background counts as content, so the cursor ends up below coloured
      // bars too.
      if (!blank || cell.background() != BLACK) return row;
    }
  }
  return 0;
}

void appendExitPosition(TerminalFrame& shown, const Screen& screen, FixedBuffer& out) {
  const int lowest = lowestTextRow(screen);
  if (lowest == 0) {
    appendCursorMove(shown, 1, 1, out);
    return;
  }
  // A line feed from column 1 of the lowest row goes down one row, and
  // scrolls the terminal once when that row is the window's last.
  appendCursorMove(shown, lowest, 1, out);
  out.append('\n');
  // Whether the line feed scrolled depends on the window, so the position is marked unknown.
  shown.row = 0;
  shown.column = 0;
}

void appendChangedCells(TerminalFrame& shown, const Screen& screen, FixedBuffer& out) {
  const bool first = !shown.drawn;
  if (first) {
    out.append(CLEAR_TERMINAL);
    shown.drawn = true;
    shown.attribute = -1;
    shown.row = 1;
    shown.column = 1;
  }
  drawCells(shown, screen, out, first);
}

void appendAllCells(TerminalFrame& shown, const Screen& screen, FixedBuffer& out) {
  if (!shown.drawn) {
    appendChangedCells(shown, screen, out);
    return;
  }
  drawCells(shown, screen, out, true);
}

void appendCursorMove(TerminalFrame& shown, int row, int column, FixedBuffer& out) {
  // Drawing a cell advances the recorded column, so changed neighbours at columns 5 and 6 share
  // one move. An unknown position of 0 matches no real cell and forces one.
  if (shown.row == row && shown.column == column) return;
  out.append("\x1b[");
  out.appendNumber(row);
  out.append(';');
  out.appendNumber(column);
  out.append('H');
  shown.row = row;
  shown.column = column;
}

}  // namespace logtaly
