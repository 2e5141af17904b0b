// SPDX-License-Identifier: MIT
#include "editor/review_screen.h"

#include <string>

#include "base/step.h"
#include "base/text.h"
#include "editor/editor_frame.h"

namespace logtaly {

namespace {

constexpr int LABEL_COLUMN = 4;
constexpr int FIRST_ITEM_ROW = 3;
constexpr int DONE_ROW = 14;
constexpr int MENU_ROW = 16;
constexpr int MENU_COLUMN = 7;

const std::string DONE_LINE = "(D)one";
const std::string CHANGE_ANYTHING = "Change anything? ";

// A value is shown up to the column before the frame's right bar; a longer
// one is cut and ends in this mark (CP437 0xAF, "»").
constexpr int VALUE_LAST_COLUMN = Screen::COLUMNS - 1;
constexpr char CUT_MARK = '\xAF';

// The items in screen order; every label is 29 characters, so the values
// begin in column 33 and have 47 cells.
struct ReviewItem {
  const char* label;
  std::string EditorValues::*value;
};
constexpr ReviewItem REVIEW_ITEMS[] = {
    {"(1) CFG File:                ", &EditorValues::cfgFileName},
    {"(2) ACTIVITY Log:            ", &EditorValues::activityLogPath},
    {"(3) BBS Name:                ", &EditorValues::bbsName},
    {"(4) Sysop's Name:            ", &EditorValues::sysopName},
    {"(5) Output Filename:         ", &EditorValues::outputPath},
    {"(6) Create .RIP file?        ", &EditorValues::createRip},
    {"(7) Include Local Logons?    ", &EditorValues::includeLocal},
    {"(8) Append to existing file? ", &EditorValues::appendOutput},
    {"(9) ENTIRE or DAILY log?     ", &EditorValues::logScopeWord},
    {"(0) Include BBS Errors?      ", &EditorValues::bbsErrors},
};

// `value` as it fits in `cells`: whole, or cut with the mark in its last cell.
std::string fitted(const std::string& value, std::size_t cells) {
  if (value.size() <= cells) return value;
  return value.substr(0, cells - 1) + CUT_MARK;
}

void drawReviewScreen(Screen& screen, const EditorValues& values) {
  screen.setColour(BRIGHT_WHITE, BLACK);
  screen.clear();
  drawEditorFrame(screen);
  screen.setColour(YELLOW, BLUE);
  int row = FIRST_ITEM_ROW;
  for (const ReviewItem& item : REVIEW_ITEMS) {
    screen.locate(row++, LABEL_COLUMN);
    screen.write(item.label);
    const auto cells = static_cast<std::size_t>(VALUE_LAST_COLUMN + 1 - screen.cursorColumn());
    screen.writeLine(fitted(values.*item.value, cells));
  }
  screen.locate(DONE_ROW, LABEL_COLUMN);
  screen.writeLine(DONE_LINE);
  screen.setColour(BRIGHT_WHITE, BLUE);
  screen.locate(MENU_ROW, MENU_COLUMN);
  screen.write(CHANGE_ANYTHING);
}

}  // namespace

char showReviewScreen(EditorSession& session) {
  passStep(Step::ReviewMenu);
  drawReviewScreen(session.platform.screen, session.values);
  Keyboard& keyboard = session.platform.keyboard;
  for (;;) {
    const int code = keyboard.readKey();
    if (code == 0) {
      keyboard.readKey();  // the scan code of an extended key
      continue;
    }
    const char key = upperCaseLetter(static_cast<char>(code));
    if (key == 'D' || (key >= '0' && key <= '9')) return key;
  }
}

}  // namespace logtaly
