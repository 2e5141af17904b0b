// SPDX-License-Identifier: MIT
// The lines a program wrote to its standard error, kept in memory for tests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/line_output.h"

namespace logtaly {

class CapturedLines : public LineOutput {
 public:
  void writeLine(std::string_view utf8Text) override { lines.emplace_back(utf8Text); }

  std::vector<std::string> lines;
};

}  // namespace logtaly
