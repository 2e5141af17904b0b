// SPDX-License-Identifier: MIT
// Lines on a file descriptor, as the program writes its standard error.
#include "platform/posix/fd_line_output.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

namespace logtaly {
namespace {

TEST(FdLineOutput, WritesEachLineWithItsLineFeed) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  FdLineOutput out(fds[1]);
  out.writeLine("logtaly: first");
  out.writeLine("");
  out.writeLine("Now writing File: ÜBER.BUL");
  ::close(fds[1]);
  std::string text;
  char buffer[256];
  for (ssize_t got; (got = ::read(fds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, got);
  ::close(fds[0]);
  EXPECT_EQ(text, "logtaly: first\n\nNow writing File: ÜBER.BUL\n");
}

}  // namespace
}  // namespace logtaly
