// SPDX-License-Identifier: MIT
// Fixed-column access to a log line. Columns count from 1. A field that runs
// past the end of the line is compared with the shorter remainder and so never
// matches; nothing is padded. These views copy nothing.
#pragma once

#include <cstddef>
#include <string_view>

#include "base/short_copy.h"

namespace logtaly {

// The character in `column`, or '\0' when the line has no such column.
inline char columnChar(std::string_view line, long column) {
  if (column < 1 || static_cast<std::size_t>(column) > line.size()) return '\0';
  return line[static_cast<std::size_t>(column - 1)];
}

// True iff the characters from `column` on are exactly `text`.
inline bool fieldIs(std::string_view line, long column, std::string_view text) {
  if (column < 1) return false;
  const auto start = static_cast<std::size_t>(column - 1);
  if (start > line.size() || line.size() - start < text.size()) return false;
  return equalShort(line.data() + start, text.data(), text.size());
}

// The characters `column` to `column` + `count` - 1, fewer if the line ends
// sooner.
inline std::string_view columns(std::string_view line, long column, long count) {
  const auto start = static_cast<std::size_t>(column - 1);
  if (column < 1 || count <= 0 || start >= line.size()) return {};
  return line.substr(start, static_cast<std::size_t>(count));
}

// The last `count` characters, or the whole line when it is shorter.
inline std::string_view lastChars(std::string_view line, std::size_t count) {
  return line.size() <= count ? line : line.substr(line.size() - count);
}

}  // namespace logtaly
