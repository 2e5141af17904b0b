// SPDX-License-Identifier: MIT
// A CFG file written by hand whose nine values do not come one to a line:
// an unquoted comma or text after a closing quote puts two values on one
// line, and every value after it would be read from the line above its own.
// The loaders refuse such a file; standard error names the line.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "config/read_field.h"
#include "platform/files.h"

namespace logtaly {

// The first of the nine values of the file `path` that shares its line with
// the next; nothing when the file cannot be read or its values stand one to
// a line. Never fails.
std::optional<CfgLayoutProblem> cfgLayoutProblem(FileSystem& files, std::string_view path) noexcept;

// The line that says so, for standard error: "logtaly: LOGTALY.CFG line 2
// holds two values (a comma ends a value): put the value in double quotes,
// or write the file anew with logtaly /C".
std::string cfgLayoutHint(std::string_view path, const CfgLayoutProblem& problem);

}  // namespace logtaly
