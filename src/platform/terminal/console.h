// The console devices of the real program: a display for standard output (a
// terminal, or plain text at exit) and a keyboard for standard input (a
// terminal, or a script).
#pragma once

#include <memory>
#include <string>

#include "platform/terminal/display.h"
#include "platform/keyboard.h"
#include "platform/screen.h"

namespace logtaly {

struct Console {
  std::unique_ptr<Display> display;
  std::unique_ptr<Keyboard> keyboard;
};

// Picks the devices for the program's standard input and output and attaches
// the display to `screen`.
Console openConsole(Screen& screen);

// The screen as plain UTF-8 text: one line per row up to the last row that
// is not blank, each ending in a line feed, blanks at the end of rows left out.
std::string plainScreenText(const Screen& screen);

}  // namespace logtaly
