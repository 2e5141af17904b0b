// SPDX-License-Identifier: MIT
// Two views made in one reading of a file (a web page and its picture):
// every line goes to the first, then to the second.
#pragma once

#include "view/view_writer.h"

namespace logtaly {

class BothWriters final : public ViewWriter {
 public:
  BothWriters(ViewWriter& first, ViewWriter& second) : first_(first), second_(second) {}

  void ripLine(std::string_view line, std::size_t cutAt, std::uint64_t leftOut) override {
    first_.ripLine(line, cutAt, leftOut);
    second_.ripLine(line, cutAt, leftOut);
  }
  void ripCommands(const RipCommands& commands) override {
    first_.ripCommands(commands);
    second_.ripCommands(commands);
  }
  // Stops when either asks to.
  bool textLine(std::string_view line) override {
    const bool first = first_.textLine(line);
    return second_.textLine(line) && first;
  }
  bool cutLine(std::string_view line, std::size_t cutAt, std::uint64_t leftOut) override {
    const bool first = first_.cutLine(line, cutAt, leftOut);
    return second_.cutLine(line, cutAt, leftOut) && first;
  }

 private:
  ViewWriter& first_;
  ViewWriter& second_;
};

}  // namespace logtaly
