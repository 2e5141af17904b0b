// SPDX-License-Identifier: MIT
// A line being typed, as the editor's answer fields and the line-mode
// keyboard both edit and show it: the editing keys (keyboard.h) applied to
// the text and its cursor, and the part of a line too long for its field
// that the field shows.
#pragma once

#include <cstddef>
#include <string>

namespace logtaly {

// Applies `key` to `line`, whose cursor (where the next character goes) is
// `cursor`, 0 to line.size(), when it is an editing key: Backspace and
// Delete take out the character before or at the cursor, Left, Right, Home
// and End move the cursor, the two erase keys take out everything before or
// from it. Returns false, with both left alone, for any other key.
bool applyEditingKey(int key, std::string& line, std::size_t& cursor);

// The part of a typed line a field shows: `first`, the index of its first
// character shown.
struct TypedWindow {
  std::size_t first = 0;

  // Moves the window over a line of `length` characters only as far as it
  // must to keep `cursor` (0 to `length`) within `room` cells, the cell after
  // the last character included, and leaves no room unused while text is
  // hidden on the left, so with the cursor at the end the field shows the
  // line's end. Returns how many characters the field shows from `first`.
  std::size_t follow(std::size_t length, std::size_t cursor, std::size_t room);
};

}  // namespace logtaly
