// Line ends of a CFG file. Its lines must end in CR LF; a file saved by a
// Linux editor with bare LF ends reads as one long line, so it fails to load
// with "Config file problems": the user is told why.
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
