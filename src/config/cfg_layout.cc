// SPDX-License-Identifier: MIT
#include "config/cfg_layout.h"

#include <memory>

#include "base/cp437.h"

namespace logtaly {

namespace {
constexpr int VALUES = 9;
}  // namespace

std::optional<CfgLayoutProblem> cfgLayoutProblem(FileSystem& files,
                                                 std::string_view path) noexcept {
  std::optional<CfgLayoutProblem> problem;
  try {
    const std::unique_ptr<InputFile> file = files.openForReading(path);
    CfgFields fields(*file);
    for (int value = 0; value < VALUES && !problem; ++value) {
      fields.next();
      problem = fields.layoutProblem();
    }
  } catch (...) {
    // Unreadable or too large: another line says what is wrong. A file that
    // ends early still names the line that lost a value.
  }
  return problem;
}

std::string cfgLayoutHint(std::string_view path, const CfgLayoutProblem& problem) {
  const bool comma = problem.kind == CfgLayoutProblem::Kind::Comma;
  return "logtaly: " + utf8FromCp437(path) + " line " + std::to_string(problem.line) +
         " holds two values " +
         (comma ? "(a comma ends a value): put the value in double quotes"
                : "(a value in double quotes ends at its closing quote): put the whole value "
                  "in double quotes") +
         ", or write the file anew with logtaly /C";
}

}  // namespace logtaly
