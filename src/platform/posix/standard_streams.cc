// SPDX-License-Identifier: MIT
#include "platform/posix/standard_streams.h"

#include <unistd.h>

#include <cerrno>

#include "platform/buffered_files.h"
#include "platform/posix/os_error.h"
#include "platform/posix/output_sinks.h"

namespace logtaly {

namespace {

// A standard stream: written in place, never closed (the exit handlers may
// still write to it), nothing to cut back on a failure.
class StreamSink : public ByteSink {
 public:
  explicit StreamSink(int fd) : fd_(fd) {}
  void write(const char* data, std::size_t size) override { writeAll(fd_, data, size); }
  void commit() override {}
  void discard() noexcept override {}
  std::uint64_t initialLength() const override { return 0; }

 private:
  const int fd_;
};

// Standard input read as a file; the stream stays open.
class StreamSource : public ByteSource {
 public:
  std::size_t read(char* buffer, std::size_t size) override {
    for (;;) {
      const ssize_t got = ::read(STDIN_FILENO, buffer, size);
      if (got >= 0) return static_cast<std::size_t>(got);
      if (errno != EINTR) failWithOsError();
    }
  }
};

// Standard error passes every write straight on.
class UnbufferedStream : public OutputFile {
 public:
  explicit UnbufferedStream(int fd) : sink_(fd) {}
  void write(std::string_view bytes) override {
    sink_.write(bytes.data(), bytes.size());
    written_ += bytes.size();
  }
  void flush() override {}
  std::uint64_t length() override { return written_; }
  void close() override {}
  void abandon() noexcept override {}

 private:
  StreamSink sink_;
  std::uint64_t written_ = 0;
};

}  // namespace

std::unique_ptr<OutputFile> openStandardOutput() {
  return std::make_unique<BufferedOutputFile>(std::make_unique<StreamSink>(STDOUT_FILENO));
}

std::unique_ptr<OutputFile> openStandardError() {
  return std::make_unique<UnbufferedStream>(STDERR_FILENO);
}

bool standardOutputIsTerminal() { return ::isatty(STDOUT_FILENO) == 1; }

bool standardInputIsTerminal() { return ::isatty(STDIN_FILENO) == 1; }

std::unique_ptr<InputFile> openStandardInput() {
  return std::make_unique<BufferedInputFile>(std::make_unique<StreamSource>());
}

}  // namespace logtaly
