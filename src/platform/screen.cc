// SPDX-License-Identifier: MIT
#include "platform/screen.h"

#include <algorithm>
#include <cstring>

namespace logtaly {

void Screen::clear() {
  chars_.fill(' ');
  attributes_.fill(attribute_);
  row_ = 1;
  column_ = 1;
  placedColumn_ = 1;
  changed();
}

void Screen::scrollUp() {
  ++scrolls_;
  // The new bottom row takes the colours in force.
  const std::size_t kept = static_cast<std::size_t>(rows_ - 1) * COLUMNS;
  std::memmove(chars_.data(), chars_.data() + COLUMNS, kept);
  std::memmove(attributes_.data(), attributes_.data() + COLUMNS, kept);
  std::memset(chars_.data() + kept, ' ', COLUMNS);
  std::memset(attributes_.data() + kept, attribute_, COLUMNS);
}

void Screen::writeWrapping(std::string_view text) {
  const char* next = text.data();
  std::size_t left = text.size();
  // A run at a time: the characters that fit on the cursor's row.
  while (left > 0) {
    if (column_ > COLUMNS) newLine();
    const std::size_t run = std::min(left, static_cast<std::size_t>(COLUMNS + 1 - column_));
    putRun(next, run);
    next += run;
    left -= run;
  }
  changed();
}

void Screen::beep() {
  ++beeps_;
  if (observer_ != nullptr) observer_->beeped();
}

std::string Screen::rowText(int row) const {
  const auto* start = reinterpret_cast<const char*>(chars_.data() + index(row, 1));
  return std::string(start, COLUMNS);
}

}  // namespace logtaly
