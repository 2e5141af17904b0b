#include "platform/posix/fd_line_output.h"

#include <unistd.h>

#include <cerrno>
#include <string>

namespace logtaly {

void FdLineOutput::writeLine(std::string_view utf8Text) {
  std::string line(utf8Text);
  line += '\n';
  std::size_t done = 0;
  while (done < line.size()) {
    const ssize_t put = ::write(fd_, line.data() + done, line.size() - done);
    if (put < 0) {
      if (errno == EINTR) continue;
      return;
    }
    done += static_cast<std::size_t>(put);
  }
}

}  // namespace logtaly
