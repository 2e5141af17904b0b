// SPDX-License-Identifier: MIT
// Text rules shared by the whole program: upper-casing changes a to z only,
// trimming removes blanks only (not tabs), and pad counts that come from a
// division by two round an exact half to the even neighbour.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace logtaly {

inline char upperCaseLetter(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}

std::string upperCase(std::string_view text);
// Upper-cases a-z in place.
void upperCaseInPlace(std::span<char> text);
std::string trimBlanks(std::string_view text);

// The integer nearest to `value`, an exact half going to the even neighbour:
// 18.5 gives 18, 21.5 gives 22, -0.5 gives 0.
long roundHalfEven(double value);

// `count` blanks; a count below zero gives none.
std::string blanks(long count);

}  // namespace logtaly
