// SPDX-License-Identifier: MIT
#include "editor/editor_frame.h"

#include <string>

#include "platform/screen_frame.h"

namespace logtaly {

namespace {

// Draws the border and title of the editor's screens; the title goes last because it overwrites
// part of the top border.
constexpr int FRAME_BOTTOM = 22;
constexpr int TITLE_COLUMN = 27;
const std::string EDITOR_TITLE = "[ Logtaly v2.0 Config ]";

}  // namespace

void drawEditorFrame(Screen& screen) {
  screen.setColour(BRIGHT_WHITE, BLUE);
  drawScreenFrame(screen, FRAME_BOTTOM);
  screen.locate(1, TITLE_COLUMN);
  screen.write(EDITOR_TITLE);
}

}  // namespace logtaly
