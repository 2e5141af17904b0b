#include "app/status_screen.h"

#include <string>

#include "platform/screen_frame.h"

namespace logtaly {

namespace {
constexpr const char* kBanner = "[ Logtaly v2.0 ]";
}  // namespace

void setUpStatusScreen(Screen& screen) {
  screen.clear();
  screen.setColour(YELLOW, BLUE);
  drawScreenFrame(screen, 22);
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
