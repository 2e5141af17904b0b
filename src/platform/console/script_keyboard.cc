// SPDX-License-Identifier: MIT
#include "platform/console/script_keyboard.h"

namespace logtaly {

int ScriptKeyboard::peek() {
  while (position_ >= script_.size()) {
    if (!more_) return -1;
    std::string chunk;
    if (!more_(chunk)) {
      // Dropping the source makes its end final: later calls return -1 without asking it again.
      more_ = nullptr;
      return -1;
    }
    script_.erase(0, position_);
    position_ = 0;
    script_ += chunk;
  }
  // Where char is signed, byte 0xFF would without the cast come out as -1, the end mark.
  return static_cast<unsigned char>(script_[position_]);
}

int ScriptKeyboard::next() {
  const int c = peek();
  if (c >= 0) ++position_;
  return c;
}

int ScriptKeyboard::readKey() {
  const int c = next();
  if (c < 0) throw InputEnded{};
  return c;
}

int ScriptKeyboard::readLineKey() {
  const int c = next();
  if (c < 0) throw InputEnded{};
  if (c == '\n') return KEY_ENTER;
  // This peek may fetch another chunk, so a CR and LF split between two still make one Enter.
  if (c == '\r' && peek() == '\n') {
    ++position_;
    return KEY_ENTER;
  }
  if (c == 0x08 || c == 0x7F) return KEY_BACKSPACE;
  return c;
}

}  // namespace logtaly
