// SPDX-License-Identifier: MIT
// A pipe that code under test writes a terminal's bytes into and a test reads
// back: the write end for the display, what came through so far from
// sent(). Both ends are non-blocking, so a test that reads too early gets
// what there is and a display never waits; the pipe holds 64 KiB.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

namespace logtaly::testing {

class CapturePipe {
 public:
  CapturePipe() {
    if (::pipe2(fds_, O_NONBLOCK) != 0) throw std::runtime_error("pipe2 failed");
  }
  ~CapturePipe() {
    ::close(fds_[0]);
    ::close(fds_[1]);
  }
  CapturePipe(const CapturePipe&) = delete;
  CapturePipe& operator=(const CapturePipe&) = delete;

  int writeEnd() const { return fds_[1]; }

  // The bytes written since the last call.
  std::string sent() {
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = ::read(fds_[0], buffer, sizeof buffer)) > 0;) {
      text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
  }

 private:
  int fds_[2] = {-1, -1};
};

}  // namespace logtaly::testing
