// SPDX-License-Identifier: MIT
// The arguments of a RIPscrip command: numbers in base 36 ("MegaNums", the
// digits 0-9 then A-Z; a-z are read as A-Z), each of a fixed number of
// digits, one after the other, and after the last number the command's text.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace logtaly {

// The value of a MegaNum digit, or -1.
int megaNumDigit(char c);

class RipArguments {
 public:
  explicit RipArguments(std::string_view text) : text_(text) {}

  // The next number of `digits` digits; false (and nothing taken) when the
  // command ends first or a character is no digit.
  bool take(int digits, int& value);
  // Every one of `values`, two digits each.
  template <std::size_t N>
  bool takePairs(std::array<int, N>& values) {
    for (int& value : values) {
      if (!take(2, value)) return false;
    }
    return true;
  }
  // What is left: the command's text.
  std::string_view rest() const { return text_.substr(at_); }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace logtaly
