// SPDX-License-Identifier: MIT
#include "view/rip/meganum.h"

namespace logtaly {

// Reads fixed-width base 36 numbers from the front of a command: each digit is turned into its
// value, and the read position moves on only once a whole number has been accepted.
int megaNumDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  if (c >= 'a' && c <= 'z') return c - 'a' + 10;
  return -1;
}

bool RipArguments::take(int digits, int& value) {
  if (text_.size() - at_ < static_cast<std::size_t>(digits)) return false;
  int number = 0;
  for (int i = 0; i < digits; ++i) {
    const int digit = megaNumDigit(text_[at_ + static_cast<std::size_t>(i)]);
    if (digit < 0) return false;
    // "1A" gives 1 * 36 + 10 = 46. Five digits reach 60466175, which fits a 32-bit int; six could
    // overflow it.
    number = number * 36 + digit;
  }
  // Position and result change together here, so a failed call leaves both as they were.
  at_ += static_cast<std::size_t>(digits);
  value = number;
  return true;
}

}  // namespace logtaly
