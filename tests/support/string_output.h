// SPDX-License-Identifier: MIT
// An output file that keeps what is written in a string, for tests of code
// that writes to standard output.
#pragma once

#include <string>

#include "platform/files.h"

namespace logtaly::testing {

class StringOutput : public OutputFile {
 public:
  void write(std::string_view bytes) override { text.append(bytes); }
  void flush() override { ++flushes; }
  std::uint64_t length() override { return text.size(); }
  void close() override { closed = true; }
  void abandon() noexcept override {}

  std::string text;
  int flushes = 0;
  bool closed = false;
};

}  // namespace logtaly::testing
