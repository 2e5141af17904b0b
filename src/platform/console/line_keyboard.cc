// SPDX-License-Identifier: MIT
#include "platform/console/line_keyboard.h"

#include <unistd.h>

#include <cerrno>

#include "base/cp437.h"
#include "platform/console/terminal_mode.h"

namespace logtaly {

int LineKeyboard::readKey() {
  const int key = keys_.readKey();
  restoreTerminalMode();
  return key;
}

int LineKeyboard::readLineKey() {
  if (next_ == line_.size()) {
    restoreTerminalMode();
    display_.present();
    // One typed line, up to its line feed; the terminal echoes it.
    std::string bytes;
    char buffer[512];
    while (bytes.empty() || bytes.back() != '\n') {
      const ssize_t got = ::read(fd_, buffer, sizeof buffer);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) throw InputEnded{};
      bytes.append(buffer, static_cast<std::size_t>(got));
    }
    bytes.pop_back();
    line_ = utf8ToCp437(bytes) + '\n';
    next_ = 0;
  }
  const char c = line_[next_++];
  if (c != '\n') return static_cast<unsigned char>(c);
  line_.clear();
  next_ = 0;
  display_.lineEntered();
  return KEY_ENTER;
}

}  // namespace logtaly
