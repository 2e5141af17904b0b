// SPDX-License-Identifier: MIT
// A CFG file that did not load, read again to say why: one written by hand
// whose nine values do not come one to a line (an unquoted comma or text
// after a closing quote puts two values on one line, and every value after
// it would be read from the line above its own), or one that ends before its
// ninth value. The loaders refuse both; standard error names the line.
#pragma once

#include <optional>
#include <string_view>

#include "config/read_field.h"
#include "platform/files.h"

namespace logtaly {

struct CfgFileShape {
  // The first of the nine values that shares its line with the next.
  std::optional<CfgLayoutProblem> layoutProblem;
  // How many values the file holds, when it ends before the ninth.
  std::optional<int> valuesFound;
};

// The shape of the CFG file `path`, read by the loaders' rule; nothing of
// either when the file cannot be read, or is too large to. Never fails.
CfgFileShape cfgFileShape(FileSystem& files, std::string_view path) noexcept;

}  // namespace logtaly
