// SPDX-License-Identifier: MIT
// Lines for standard error held back while the screen is drawn on the same
// terminal: written then, they would land in the middle of the drawn screen.
// Released after the display is finished, they come below it, where the
// shell's prompt comes too.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/line_output.h"

namespace logtaly {

class HeldLines final : public LineOutput {
 public:
  explicit HeldLines(LineOutput& out) : out_(out) {}

  void writeLine(std::string_view utf8Text) override {
    if (holding_) {
      held_.emplace_back(utf8Text);
    } else {
      out_.writeLine(utf8Text);
    }
  }

  // From now on lines wait for release().
  void hold() { holding_ = true; }
  // Writes the lines held, in order, and lets the next ones through.
  void release() {
    holding_ = false;
    for (const std::string& line : held_) out_.writeLine(line);
    held_.clear();
  }

 private:
  LineOutput& out_;
  bool holding_ = false;
  std::vector<std::string> held_;
};

}  // namespace logtaly
