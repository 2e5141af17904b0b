// SPDX-License-Identifier: MIT
// Line ends of a CFG file. A bare LF is read as CR LF, so a file saved by a
// Linux editor loads; one that still fails to load ("Config file problems")
// is not to be mended by converting its line ends, and the user is told so.
#pragma once

#include <string>
#include <string_view>

#include "platform/files.h"

namespace logtaly {

// True iff the file `path` can be read and holds an LF with no CR before it.
// Never fails.
bool hasBareLineFeeds(FileSystem& files, std::string_view path) noexcept;

// The line that says so, for standard error.
std::string bareLineFeedsHint(std::string_view path);

}  // namespace logtaly
