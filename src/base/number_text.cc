// SPDX-License-Identifier: MIT
#include "base/number_text.h"

#include <charconv>

namespace logtaly {

// Writes sign or blank, digits and a closing blank into the caller's buffer; the view returned
// points into it, so numberText copies it before its own buffer goes.
std::string_view numberTextIn(std::span<char, NUMBER_TEXT_SIZE> buffer, long long value) {
  buffer[0] = value < 0 ? '-' : ' ';
  // Negated as unsigned, because negating the smallest long long would overflow.
  const unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                                 : static_cast<unsigned long long>(value);
  // Holds back the last byte for the closing blank.
  char* const end =
      std::to_chars(buffer.data() + 1, buffer.data() + buffer.size() - 1, magnitude).ptr;
  *end = ' ';
  return std::string_view(buffer.data(), static_cast<std::size_t>(end + 1 - buffer.data()));
}

std::string numberText(long long value) {
  char buffer[NUMBER_TEXT_SIZE];
  return std::string(numberTextIn(buffer, value));
}

}  // namespace logtaly
