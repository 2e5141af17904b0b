#include "app/status_screen.h"

#include <string>

namespace logtaly {

namespace {
const std::string kTopEdge = "\xD5" + std::string(78, '\xCD') + "\xB8";
const std::string kBottomEdge = "\xD4" + std::string(78, '\xCD') + "\xBE";
constexpr const char* kBanner = "[ Logtaly v2.0 ]";
}  // namespace

void setUpStatusScreen(Screen& screen) {
  screen.clear();
  screen.setColour(YELLOW, BLUE);
  const std::string blankRow(Screen::COLUMNS, ' ');
  for (int row = 1; row <= 22; ++row) {
    screen.locate(row, 1);
    screen.writeLine(blankRow);
  }
  screen.locate(1, 1);
  screen.writeLine(kTopEdge);
  for (int row = 2; row <= 21; ++row) {
    screen.locate(row, 1);
    screen.writeLine("\xB3");
    screen.locate(row, 80);
    screen.writeLine("\xB3");
  }
  screen.locate(22, 1);
  screen.writeLine(kBottomEdge);
  screen.setColour(BRIGHT_WHITE, BLUE);
  screen.locate(1, 31);
  screen.writeLine(kBanner);
  screen.setColour(YELLOW, BLUE);
  screen.locate(4, 29);
  screen.writeLine(CHECKING_CONFIG_LABEL);
}

void showDateSearchStarted(Screen& screen) {
  screen.setColour(BRIGHT_WHITE, BLUE);
  screen.locate(4, 29);
  screen.writeLine(CHECKING_CONFIG_LABEL);
  screen.setColour(YELLOW, BLUE);
  screen.locate(6, 25);
  screen.writeLine(SEARCHING_TODAY_LABEL);
  screen.locate(6, 53);
  screen.writeLine("|");
}

}  // namespace logtaly
