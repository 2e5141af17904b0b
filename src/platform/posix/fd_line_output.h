// Lines written to a file descriptor: standard error, or standard output for
// the help and version texts.
#pragma once

#include <string_view>

#include "platform/line_output.h"

namespace logtaly {

// Writes all of `text` to `fd`, going on after an interrupted write; any
// other failure ends it without a word (there is nowhere left to say it).
// Allocates nothing, so the exit signal handlers may use it.
void writeQuietly(int fd, std::string_view text) noexcept;

class FdLineOutput : public LineOutput {
 public:
  explicit FdLineOutput(int fd) : fd_(fd) {}
  // The text and its line feed go out in one write, so lines from this
  // program and another writer on the same stream do not interleave.
  void writeLine(std::string_view utf8Text) override;

 private:
  const int fd_;
};

}  // namespace logtaly
