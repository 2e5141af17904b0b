// SPDX-License-Identifier: MIT
#include "platform/console/terminal_mode.h"

#include <termios.h>

#include <csignal>

namespace logtaly {

namespace {

// Switches one terminal to raw input and back; g_raw tells restoreTerminalMode whether g_savedMode
// and g_rawFd hold a mode to put back.
termios g_savedMode{};
int g_rawFd = -1;
volatile std::sig_atomic_t g_raw = 0;

}  // namespace

bool enterRawMode(int fd) {
  if (g_raw) return true;
  termios mode{};
  if (::tcgetattr(fd, &mode) != 0) return false;
  g_savedMode = mode;
  g_rawFd = fd;
  mode.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  mode.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR | IGNCR | ISTRIP | BRKINT);
  mode.c_cc[VMIN] = 1;
  mode.c_cc[VTIME] = 0;
  // Set before the switch but after the mode and descriptor are saved: a signal handler running in
  // between then restores from complete values.
  g_raw = 1;
  if (::tcsetattr(fd, TCSANOW, &mode) != 0) {
    g_raw = 0;
    return false;
  }
  return true;
}

void restoreTerminalMode() noexcept {
  if (!g_raw) return;
  g_raw = 0;
  ::tcsetattr(g_rawFd, TCSANOW, &g_savedMode);
}

}  // namespace logtaly
