// SPDX-License-Identifier: MIT
#include "platform/console/line_keyboard.h"

#include "platform/console/terminal_mode.h"
#include "platform/typed_line.h"

namespace logtaly {

// Gives out keys one at a time: single keys straight from the terminal, line keys from a buffer
// filled by editing a whole line first.
int LineKeyboard::readKey() {
  const int key = keys_.readKey();
  restoreTerminalMode();
  return key;
}

std::string LineKeyboard::editLine() {
  std::string line;
  std::size_t cursor = 0;  // where the next character goes, 0 to line.size()
  for (;;) {
    const int key = keys_.readLineKey();
    switch (key) {
      case KEY_ENTER:
        // Enter may come with the cursor mid-line; this moves it to the end.
        display_.typing(line, line.size());
        restoreTerminalMode();
        return line;
      case KEY_NONE:
        continue;
      default:
        if (applyEditingKey(key, line, cursor)) break;
        if (key == KEY_REFUSED || key > 0xFF || line.size() == MAX_TYPED_LINE) {
          display_.beeped();
          continue;
        }
        line.insert(cursor++, 1, static_cast<char>(key));
        break;
    }
    display_.typing(line, cursor);
  }
}

int LineKeyboard::readLineKey() {
  if (next_ == line_.size()) {
    display_.present();
    line_ = editLine() + '\n';
    next_ = 0;
  }
  const char c = line_[next_++];
  // Without the cast, byte 0x84 could come out as -124 instead of 132.
  if (c != '\n') return static_cast<unsigned char>(c);
  line_.clear();
  next_ = 0;
  // Called only once every byte is taken, so whatever was drawn on the prompt's row meanwhile
  // counts as shown.
  display_.lineEntered();
  return KEY_ENTER;
}

}  // namespace logtaly
