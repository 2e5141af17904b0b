// SPDX-License-Identifier: MIT
// A stream of text lines for the user beside the screen: standard error in
// the program, a list of lines in tests. Messages that a scheduler or a shell
// must be able to tell from the screen go here (a usage error, a terminal too
// small for the screen, the line a failure ends on).
#pragma once

#include <string_view>

namespace logtaly {

class LineOutput {
 public:
  virtual ~LineOutput() = default;
  // Writes `utf8Text` and a line feed. Text from the screen or a CFG file is
  // CP437: convert it first (utf8FromCp437). A failure to write is ignored;
  // there is nowhere else to report it.
  virtual void writeLine(std::string_view utf8Text) = 0;
};

}  // namespace logtaly
