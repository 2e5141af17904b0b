// SPDX-License-Identifier: MIT
// The keyboard of the line-mode editor. A typed line is read in raw mode with
// a small line editor of its own (the terminal's canonical mode would keep
// the escape sequences of the arrow keys in the answer): characters are put
// in at the cursor, Backspace and Delete take one out, Left, Right, Home and
// End (Ctrl-A, Ctrl-E) move the cursor, Ctrl-U and Ctrl-K erase to the start
// and to the end, and a control byte or an answer over MAX_TYPED_LINE beeps.
// The display echoes the line as it is edited. At Enter the line is handed
// out key by key like a scripted line. A single key (a yes/no answer, the
// menu) is read in raw mode too; the terminal goes back to its own mode after
// each. Ctrl-C, or the end of the input, throws InputEnded.
#pragma once

#include <cstddef>
#include <string>

#include "platform/console/line_display.h"
#include "platform/console/terminal_keyboard.h"
#include "platform/keyboard.h"

namespace logtaly {

class LineKeyboard : public Keyboard {
 public:
  LineKeyboard(int fd, LineDisplay& display) : display_(display), keys_(fd, display) {}

  int readKey() override;
  // The bytes of the typed line in CP437, then KEY_ENTER.
  int readLineKey() override;

 private:
  LineDisplay& display_;
  TerminalKeyboard keys_;
  // Reads keys until Enter; returns the line typed, in CP437.
  std::string editLine();

  std::string line_;  // what is left of the typed line, its end included
  std::size_t next_ = 0;
};

}  // namespace logtaly
