// SPDX-License-Identifier: MIT
// The keyboard of the line-mode editor: a typed line is read with the
// terminal's own line editing and echo (its canonical mode), and handed out
// key by key like a scripted line; a single key (a yes/no answer, the menu)
// is read in raw mode, as on the full screen, and the terminal goes back to
// its own mode after it. Ctrl-C at a key, or the end of the input, throws
// InputEnded; Ctrl-C while a line is typed stops the program as a signal.
#pragma once

#include <cstddef>
#include <string>

#include "platform/console/line_display.h"
#include "platform/console/terminal_keyboard.h"
#include "platform/keyboard.h"

namespace logtaly {

class LineKeyboard : public Keyboard {
 public:
  LineKeyboard(int fd, LineDisplay& display) : fd_(fd), display_(display), keys_(fd, display) {}

  int readKey() override;
  // The bytes of the typed line in CP437, then KEY_ENTER.
  int readLineKey() override;

 private:
  const int fd_;
  LineDisplay& display_;
  TerminalKeyboard keys_;
  std::string line_;  // what is left of the typed line, its end included
  std::size_t next_ = 0;
};

}  // namespace logtaly
