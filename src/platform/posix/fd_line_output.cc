// SPDX-License-Identifier: MIT
#include "platform/posix/fd_line_output.h"

#include <string>

#include "platform/posix/system_calls.h"

namespace logtaly {

void FdLineOutput::writeLine(std::string_view utf8Text) {
  std::string line(utf8Text);
  line += '\n';
  const int error = writeQuietly(fd_, line);
  // The first error stays: a later line that succeeds or fails differently must not replace it.
  if (failure_ == 0) failure_ = error;
}

}  // namespace logtaly
