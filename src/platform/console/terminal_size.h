// SPDX-License-Identifier: MIT
// The size of the terminal window, and whether the screen fits in it.
#pragma once

#include <optional>

namespace logtaly {

struct TerminalSize {
  int columns = 0;
  int rows = 0;
};

// The window size of the terminal `fd`; nothing when it is not a terminal or
// does not tell (a size of 0x0, as some serial lines report).
std::optional<TerminalSize> terminalSize(int fd);

// True when the screen can be drawn in a window of `size`: 80 columns and
// 24 rows (Screen::MIN_ROWS) are enough, since no page needs row 25.
bool screenFits(const TerminalSize& size);

}  // namespace logtaly
