// SPDX-License-Identifier: MIT
// Colour escapes in the ANSI.SYS form that every ANSI art renderer reads:
// ESC[0m resets to light grey on black, 30-37 set the foreground, 40-47 the
// background, 1 makes the foreground bright (colours 8-15) and 5 sets the
// attribute's top bit (blink, or a bright background in iCE mode). Nothing
// else (no 90-97, no 256-colour or true-colour forms). A bright foreground or
// the top bit can only be cleared by a reset, so such a change starts with 0.
#pragma once

#include <string>

namespace logtaly {

// Appends the escape that turns a renderer showing attribute `from` into one
// showing `to`, with only the parameters that change; nothing when they are
// the same.
void appendSgrChange(unsigned char from, unsigned char to, std::string& out);

// Appends the escape that sets `to` whatever the renderer showed before: a
// reset, then what differs from light grey on black ("ESC[0m" for that one).
void appendSgrFromReset(unsigned char to, std::string& out);

}  // namespace logtaly
