// SPDX-License-Identifier: MIT
// The input mode of the terminal on standard input. Key input needs raw mode
// (no echo, no line editing, Ctrl-C as a byte); every way out of the program
// must give the terminal its old mode back, including a signal handler, so
// the saved mode lives in fixed storage and restoring it is signal-safe.
#pragma once

namespace logtaly {

// Saves the mode of the terminal `fd` and switches it to raw input: no echo,
// no canonical lines, no signals from keys, no flow control, CR not turned
// into LF; one byte satisfies a read. Output processing is left as it was.
// Returns false when `fd` is not a terminal. Does nothing when already raw.
bool enterRawMode(int fd);

// Gives the terminal the mode saved by enterRawMode; does nothing when the
// mode was not changed. Async-signal-safe.
void restoreTerminalMode() noexcept;

}  // namespace logtaly
