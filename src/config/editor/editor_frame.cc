/*
 * Paints the editor's empty screen in layers: a blue ground, then the border, then the title. The
 * order matters, since each layer overwrites cells of the one before.
 */
#include "config/editor/editor_frame.h"

#include <string>

namespace logtaly {

namespace {

constexpr int FRAME_TOP = 1;
constexpr int FRAME_BOTTOM = 22;
constexpr int TITLE_COLUMN = 27;
const std::string kEditorTitle = "[ Logtaly v2.0 Config ]";

std::string borderRow(char left, char middle, char right) {
  // The two corners take a cell each, so the row spans the screen's full width.
  return left + std::string(Screen::COLUMNS - 2, middle) + right;
}

}  // namespace

void drawEditorFrame(Screen& screen) {
  screen.setColour(BRIGHT_WHITE, BLUE);
  const std::string blankRow(Screen::COLUMNS, ' ');
  for (int row = FRAME_TOP; row <= FRAME_BOTTOM; ++row) {
    screen.locate(row, 1);
    screen.write(blankRow);
  }
  screen.locate(FRAME_TOP, 1);
  screen.write(borderRow('\xD5', '\xCD', '\xB8'));
  // Only the rows between top and bottom need side bars.
  for (int row = FRAME_TOP + 1; row < FRAME_BOTTOM; ++row) {
    screen.locate(row, 1);
    screen.write("\xB3");
    screen.locate(row, Screen::COLUMNS);
    screen.write("\xB3");
  }
  screen.locate(FRAME_BOTTOM, 1);
  screen.write(borderRow('\xD4', '\xCD', '\xBE'));
  screen.locate(FRAME_TOP, TITLE_COLUMN);
  screen.write(kEditorTitle);
}

}  // namespace logtaly
