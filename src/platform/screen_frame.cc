// SPDX-License-Identifier: MIT
#include "platform/screen_frame.h"

#include <string>

namespace logtaly {

namespace {

// The two corners take a column each, so the middle is repeated 78 times to make exactly 80.
std::string edgeRow(char left, char middle, char right) {
  return left + std::string(Screen::COLUMNS - 2, middle) + right;
}

}  // namespace

// `lastRow` must be less than screen.rows(): a line end on the screen's last row would scroll the
// box up.
void drawScreenFrame(Screen& screen, int lastRow) {
  const std::string blankRow(Screen::COLUMNS, ' ');
  for (int row = 1; row <= lastRow; ++row) {
    screen.locate(row, 1);
    screen.writeLine(blankRow);
  }
  screen.locate(1, 1);
  screen.writeLine(edgeRow('\xD5', '\xCD', '\xB8'));
  for (int row = 2; row < lastRow; ++row) {
    screen.locate(row, 1);
    screen.writeLine("\xB3");
    screen.locate(row, Screen::COLUMNS);
    screen.writeLine("\xB3");
  }
  screen.locate(lastRow, 1);
  screen.writeLine(edgeRow('\xD4', '\xCD', '\xBE'));
}

}  // namespace logtaly
