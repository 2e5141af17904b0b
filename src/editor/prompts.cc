// SPDX-License-Identifier: MIT
#include "editor/prompts.h"

#include "base/text.h"
#include "editor/line_input.h"

namespace logtaly {

// Places the label and leaves parsing and repeats to readAnswer, while askKey loops over single
// keys itself.
std::string askText(Platform& platform, int row, int column, std::string_view label) {
  platform.screen.locate(row, column);
  platform.screen.write(label);
  return readAnswer(platform.screen, platform.keyboard);
}

std::string askKey(Platform& platform, std::string_view accepted) {
  for (;;) {
    const char key = upperCaseLetter(static_cast<char>(platform.keyboard.readKey()));
    // `accepted` must hold capitals, as the key is raised first: with "YNE", "n" returns "N".
    if (accepted.find(key) != std::string_view::npos) return std::string(1, key);
    platform.screen.beep();
  }
}

}  // namespace logtaly
