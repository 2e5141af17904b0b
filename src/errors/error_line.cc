#include "errors/error_line.h"

#include <charconv>
#include <cstdio>

namespace logtaly {

std::string_view numberTextIn(std::span<char, NUMBER_TEXT_SIZE> buffer, long long value) {
  buffer[0] = value < 0 ? '-' : ' ';
  const unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                                 : static_cast<unsigned long long>(value);
  char* const end =
      std::to_chars(buffer.data() + 1, buffer.data() + buffer.size() - 1, magnitude).ptr;
  *end = ' ';
  return std::string_view(buffer.data(), static_cast<std::size_t>(end + 1 - buffer.data()));
}

std::string numberText(long long value) {
  char buffer[NUMBER_TEXT_SIZE];
  return std::string(numberTextIn(buffer, value));
}

std::string errorLine(int errorCode, int step, const DateTime& when) {
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%02d-%02d-%04d at %02d:%02d:%02d", when.month, when.day,
                when.year, when.hour, when.minute, when.second);
  return "Error " + numberText(errorCode) + " occurred in line " + numberText(step) + " on " +
         stamp + "!!";
}

}  // namespace logtaly
