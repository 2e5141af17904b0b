// SPDX-License-Identifier: MIT
// Lines written to a file descriptor: standard error, or standard output for
// the help and version texts.
#pragma once

#include <string_view>

#include "platform/line_output.h"

namespace logtaly {

class FdLineOutput : public LineOutput {
 public:
  explicit FdLineOutput(int fd) : fd_(fd) {}
  // The text and its line feed go out in one write, so lines from this
  // program and another writer on the same stream do not interleave.
  void writeLine(std::string_view utf8Text) override;
  // The errno of the first line that could not be written, or 0.
  int failure() const { return failure_; }

 private:
  const int fd_;
  int failure_ = 0;
};

}  // namespace logtaly
