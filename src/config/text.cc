#include "config/text.h"

#include <cmath>

namespace logtaly {

std::string upperCase(std::string_view text) {
  std::string result(text);
  upperCaseInPlace(result);
  return result;
}

void upperCaseInPlace(std::span<char> text) {
  for (char& c : text) c = upperCaseLetter(c);
}

std::string trimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

long roundHalfEven(double value) { return std::lrint(std::nearbyint(value)); }

std::string blanks(long count) { return count > 0 ? std::string(static_cast<std::size_t>(count), ' ') : std::string(); }

}  // namespace logtaly
