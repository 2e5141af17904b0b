// SPDX-License-Identifier: MIT
#include "platform/console/line_keyboard.h"

#include "platform/console/terminal_mode.h"

namespace logtaly {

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
        display_.typing(line, line.size());
        restoreTerminalMode();
        return line;
      case KEY_BACKSPACE:
        if (cursor > 0) line.erase(--cursor, 1);
        break;
      case KEY_DELETE:
        if (cursor < line.size()) line.erase(cursor, 1);
        break;
      case KEY_LEFT:
        if (cursor > 0) --cursor;
        break;
      case KEY_RIGHT:
        if (cursor < line.size()) ++cursor;
        break;
      case KEY_HOME:
        cursor = 0;
        break;
      case KEY_END:
        cursor = line.size();
        break;
      case KEY_ERASE_TO_START:
        line.erase(0, cursor);
        cursor = 0;
        break;
      case KEY_ERASE_TO_END:
        line.erase(cursor);
        break;
      case KEY_NONE:
        continue;
      default:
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
  if (c != '\n') return static_cast<unsigned char>(c);
  line_.clear();
  next_ = 0;
  display_.lineEntered();
  return KEY_ENTER;
}

}  // namespace logtaly
