// SPDX-License-Identifier: MIT
#include "errors/notice_lines.h"

#include "base/problem_line.h"

namespace logtaly {

// Turns each notice into one problem line and writes it at once.
void NoticeLines::notice(std::string_view path, std::string_view detail) {
  errors_.writeLine(problemLine(path, detail));
}

}  // namespace logtaly
