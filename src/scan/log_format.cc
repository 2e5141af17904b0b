// SPDX-License-Identifier: MIT
#include "scan/log_format.h"

#include <cstdio>

namespace logtaly {

std::string logDateOf(const DateTime& date) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d/%02d/%02d", date.month, date.day, date.year % 100);
  return text;
}

std::string withCentury(std::string_view date) {
  const std::string_view year = date.substr(date.size() - 2);
  const bool digits = year[0] >= '0' && year[0] <= '9' && year[1] >= '0' && year[1] <= '9';
  const std::string_view century = digits && year[0] < '8' ? "20" : "19";
  std::string written(date.substr(0, 6));
  written += century;
  written += year;
  return written;
}

long modemSpeedValue(std::string_view speed) {
  if (speed.empty() || speed.size() > MODEM_SPEED_DIGITS) return 0;
  long value = 0;
  for (const char c : speed) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
  }
  return value >= SLOWEST_MODEM_SPEED && value <= FASTEST_MODEM_SPEED ? value : 0;
}

}  // namespace logtaly
