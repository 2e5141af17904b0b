// SPDX-License-Identifier: MIT
#include "platform/console/terminal_size.h"

#include <sys/ioctl.h>

#include "platform/screen.h"

namespace logtaly {

// Asks the terminal driver for the window size and compares it with the screen's minimum; a 0 in
// either dimension counts as unknown.
std::optional<TerminalSize> terminalSize(int fd) {
  winsize size{};
  if (::ioctl(fd, TIOCGWINSZ, &size) != 0) return std::nullopt;
  if (size.ws_col == 0 || size.ws_row == 0) return std::nullopt;
  return TerminalSize{size.ws_col, size.ws_row};
}

// Both must hold: 80x24 fits, 79x50 does not.
bool screenFits(const TerminalSize& size) {
  return size.columns >= Screen::COLUMNS && size.rows >= Screen::MIN_ROWS;
}

}  // namespace logtaly
