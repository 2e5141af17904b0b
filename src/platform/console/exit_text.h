// SPDX-License-Identifier: MIT
// For a program that writes colours straight to the terminal: when it is
// stopped from outside (Ctrl-C, SIGTERM, a hang-up), the terminal mode is
// restored and a fixed text (such as a colour reset) is written to standard
// output before it ends with status 1.
#pragma once

namespace logtaly {

// Installs the exit handlers with `text`, which must live as long as the
// program (a literal). Call once, when standard output is a terminal.
void installExitText(const char* text);

}  // namespace logtaly
