// SPDX-License-Identifier: MIT
// Writing RIPscrip commands in tests: numbers as MegaNums, and a command of
// two-digit arguments.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace logtaly::testing {

// `value` in base 36 with `digits` digits.
inline std::string mega(int value, int digits = 2) {
  constexpr char DIGITS[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::string text(static_cast<std::size_t>(digits), '0');
  for (int i = digits - 1; i >= 0; --i) {
    text[static_cast<std::size_t>(i)] = DIGITS[value % 36];
    value /= 36;
  }
  return text;
}

// The command `name` with each of `arguments` in two digits, then `text`.
inline std::string rip(std::string_view name, std::initializer_list<int> arguments,
                       std::string_view text = {}) {
  std::string command(name);
  for (const int argument : arguments) command += mega(argument);
  command += text;
  return command;
}

}  // namespace logtaly::testing
