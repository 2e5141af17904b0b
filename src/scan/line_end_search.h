// SPDX-License-Identifier: MIT
// Searches over a block of log lines that look at line ends only, so the
// DAILY date search can pass over years of calls at the speed the bytes are
// read: the first line that ends in a key, and the count of line ends.
//
// A line ends at an LF; a CR just before the LF is not part of it; a lone CR
// is. The block begins at a line's start. A line whose LF lies beyond the
// block is not looked at: the caller reads more and searches again.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace logtaly {

// Where the line found lies in the block.
struct KeyedLine {
  std::size_t start = 0;   // its first byte
  std::size_t length = 0;  // its bytes as read: without the CR LF or LF
  std::size_t next = 0;    // the first byte after its LF
};

// The first line of `bytes` that ends in `key` and is followed by its LF in
// `bytes`; none when there is no such line. A line shorter than the key never
// matches. REQUIRES: `key` is not empty and holds no CR or LF.
std::optional<KeyedLine> findLineEndingIn(std::span<const char> bytes, std::string_view key);

// The number of LF bytes in `bytes`: the lines that end in it.
std::size_t countLineEnds(std::span<const char> bytes);

}  // namespace logtaly
