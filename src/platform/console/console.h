// SPDX-License-Identifier: MIT
// The console devices of the real program: a display for standard output (a
// terminal, or plain text at exit) and a keyboard for standard input (a
// terminal, or a script).
#pragma once

#include <memory>
#include <string>

#include "platform/console/display.h"
#include "platform/console/fixed_buffer.h"
#include "platform/keyboard.h"
#include "platform/line_output.h"
#include "platform/screen.h"

namespace logtaly {

struct ConsoleOptions {
  // Nothing on standard output, whatever the end (the editor drawn on a
  // terminal aside); without it the final screen is printed as plain text
  // when it is not drawn.
  bool quiet = false;
  // The program waits for the user's keys (the editor), so it is drawn on a
  // terminal even when quiet: a form nobody sees cannot be filled in.
  bool interactive = false;
};

struct Console {
  std::unique_ptr<Display> display;
  std::unique_ptr<Keyboard> keyboard;
  // The screen is drawn on the terminal that standard error writes to: lines
  // for standard error wait until the display is finished (see HeldLines).
  bool drawnBesideStandardError = false;
  // A report run (not interactive, not quiet) on a terminal narrower than
  // the screen: nothing of the screen is printed, at exit or at a stop, and
  // the program prints its outcome in lines of this many columns instead.
  // 0 otherwise.
  int summaryColumns = 0;
  // Standard input is no terminal: the keys are its bytes, a script's.
  bool keysFromScript = false;
};

// Picks the devices for the program's standard input and output and attaches
// the display to `screen`. The screen is drawn on standard output when that is
// a terminal of at least 80x24 (and the run is not quiet or is interactive);
// otherwise the final screen is printed as plain text at exit, but for a
// report run on a terminal narrower than 80 columns (summaryColumns). A
// terminal too small for the screen is otherwise said so on `errors`, in one
// line.
Console openConsole(Screen& screen, LineOutput& errors, const ConsoleOptions& options = {});

// The screen as plain UTF-8 text: one line per row up to the last row that
// is not blank, each ending in a line feed, blanks at the end of rows left out.
std::string plainScreenText(const Screen& screen);

// The same text added to `out`, without allocating (for a signal handler).
void appendPlainScreenText(const Screen& screen, FixedBuffer& out);

}  // namespace logtaly
