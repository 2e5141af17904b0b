// SPDX-License-Identifier: MIT
#include "platform/posix/fd_line_output.h"

#include <unistd.h>

#include <cerrno>
#include <string>

namespace logtaly {

int writeQuietly(int fd, std::string_view text) noexcept {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t put = ::write(fd, text.data() + done, text.size() - done);
    if (put < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    done += static_cast<std::size_t>(put);
  }
  return 0;
}

void FdLineOutput::writeLine(std::string_view utf8Text) {
  std::string line(utf8Text);
  line += '\n';
  const int error = writeQuietly(fd_, line);
  if (failure_ == 0) failure_ = error;
}

}  // namespace logtaly
