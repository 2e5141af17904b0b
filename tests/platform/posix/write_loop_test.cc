// SPDX-License-Identifier: MIT
// The one write loop under every output: the whole text arrives even where
// the descriptor was left non-blocking and its reader is slow, and a real
// failure ends it with the system's reason.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "base/failure.h"
#include "platform/posix/os_error.h"
#include "platform/posix/output_sinks.h"
#include "platform/posix/system_calls.h"
#include "support/failure_of.h"

namespace logtaly {
namespace {

struct Writer {
  const char* name;
  // Empty when all was written, else the system's reason it ended with.
  std::function<std::string(int fd, const std::string& text)> write;
};

const Writer WRITERS[] = {
    {"writeQuietly",
     [](int fd, const std::string& text) {
       const int error = writeQuietly(fd, text);
       return error == 0 ? std::string() : osErrorText(error);
     }},
    {"writeAll",
     [](int fd, const std::string& text) {
       const std::optional<Failure> failure =
           testing::failureOf([&] { writeAll(fd, text.data(), text.size()); });
       return failure ? failure->reason : std::string();
     }},
};

// Far more than a pipe holds, so the writer finds it full many times.
std::string longText() {
  std::string text;
  for (int i = 0; text.size() < 1024 * 1024; ++i) text += std::to_string(i) + '\n';
  return text;
}

TEST(WriteLoop, ANonBlockingPipeWithASlowReaderGetsTheWholeText) {
  const std::string text = longText();
  for (const Writer& writer : WRITERS) {
    SCOPED_TRACE(writer.name);
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    ASSERT_EQ(::fcntl(fds[1], F_SETFL, O_NONBLOCK), 0);
    std::string received;
    std::thread reader([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      char buffer[4096];
      for (ssize_t got; (got = ::read(fds[0], buffer, sizeof buffer)) > 0;) {
        received.append(buffer, static_cast<std::size_t>(got));
      }
    });
    const std::string reason = writer.write(fds[1], text);
    ::close(fds[1]);
    reader.join();
    ::close(fds[0]);
    EXPECT_EQ(reason, "");
    EXPECT_TRUE(received == text) << received.size() << " of " << text.size() << " bytes";
  }
}

TEST(WriteLoop, APipeWithNoReaderEndsItWithTheSystemsReason) {
  // As the program does, so that the write fails instead of killing it.
  struct sigaction ignore {};
  struct sigaction before {};
  ignore.sa_handler = SIG_IGN;
  ASSERT_EQ(::sigaction(SIGPIPE, &ignore, &before), 0);
  for (const Writer& writer : WRITERS) {
    SCOPED_TRACE(writer.name);
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    ::close(fds[0]);
    EXPECT_EQ(writer.write(fds[1], "lost\n"), osErrorText(EPIPE));
    ::close(fds[1]);
  }
  ::sigaction(SIGPIPE, &before, nullptr);
}

}  // namespace
}  // namespace logtaly
