// SPDX-License-Identifier: MIT
// Keys from the terminal on standard input for a program that mostly writes
// and only now and then waits for a key (a "-- more --" prompt): the terminal
// is in raw mode only while a key is awaited and goes back to its own mode
// after each one, so between keys Ctrl-C stops the program as usual. Keys
// arrive as TerminalKeyboard delivers them; Ctrl-C at a prompt throws
// InputEnded.
#pragma once

#include "platform/keyboard.h"

namespace logtaly {

class PromptKeyboard : public Keyboard {
 public:
  int readKey() override;
  int readLineKey() override;

 private:
  int pendingScan_ = -1;  // the scan code after a 0 handed out by readKey
};

}  // namespace logtaly
