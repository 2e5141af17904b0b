// SPDX-License-Identifier: MIT
// Leaving the terminal as it was when the program is stopped from outside:
// Ctrl-C outside raw mode (SIGINT), SIGTERM, SIGHUP, Ctrl-\ (SIGQUIT), and an
// exception that no one catches. The handler removes the temporary and lock
// files of unfinished outputs, restores the terminal mode and draws the final
// screen the way the display draws it at any exit. A signal then ends the
// program by that signal, its default action restored and the signal raised
// again, so that the shell sees it (status 128+N) and a loop of runs stops;
// an uncaught exception ends it with status 1 after one line on standard
// error.
#pragma once

namespace logtaly {

// Draws the final screen; runs inside a signal handler, so it may only use
// async-signal-safe calls and must not allocate.
using FinalDraw = void (*)();

// The display registers how its final screen is drawn; returns the one
// registered before.
FinalDraw setFinalDraw(FinalDraw draw);

// Installs the handlers, and ignores SIGPIPE and SIGXFSZ so that such writes
// fail as writes. Call once the console is open.
void installExitHandlers();

// The program is ending by itself: from now on the signals wait, so that they
// cannot cut into the last frame or the restoring of the terminal.
void holdExitSignals();

// Ends the program by `signal`: its default action restored and the signal
// raised again. Async-signal-safe.
[[noreturn]] void endBySignal(int signal);

// For Ctrl-C read as a key in raw mode, once the program has put everything
// right itself: SIGINT to the program's process group, as the terminal sends
// it for Ctrl-C in its own mode, so that a shell running the program (in a
// loop, say) knows the user's Ctrl-C and stops too; the program ends by it.
[[noreturn]] void endByCtrlC();

}  // namespace logtaly
