// SPDX-License-Identifier: MIT
#include "platform/posix/system_clock.h"

#include <ctime>

namespace logtaly {

// Splits the current second into local calendar fields; tm_year 124 and tm_mon 0 become year 2024,
// month 1.
DateTime SystemClock::now() {
  const std::time_t seconds = std::time(nullptr);
  std::tm local{};
  localtime_r(&seconds, &local);
  return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                  local.tm_hour,        local.tm_min,     local.tm_sec};
}

}  // namespace logtaly
