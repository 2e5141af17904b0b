// SPDX-License-Identifier: MIT
// Leaving the terminal as it was when the program is stopped from outside:
// Ctrl-C outside raw mode (SIGINT), SIGTERM, SIGHUP, and an exception that no
// one catches. The handler removes the temporary and lock files of unfinished
// outputs, restores the terminal mode, draws the final screen the way the
// display draws it at any exit, and ends the program with status 1.
#pragma once

namespace logtaly {

// Draws the final screen; runs inside a signal handler, so it may only use
// async-signal-safe calls and must not allocate.
using FinalDraw = void (*)();

// The display registers how its final screen is drawn.
void setFinalDraw(FinalDraw draw);

// Installs the handlers, and ignores SIGPIPE and SIGXFSZ so that such writes
// fail as writes. Call once the console is open.
void installExitHandlers();

// The program is ending by itself: from now on the signals wait, so that they
// cannot cut into the last frame or the restoring of the terminal.
void holdExitSignals();

}  // namespace logtaly
