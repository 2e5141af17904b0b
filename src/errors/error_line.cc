// SPDX-License-Identifier: MIT
#include "errors/error_line.h"

#include <cstdio>

#include "base/number_text.h"

namespace logtaly {

// Builds the line from a fixed-width stamp, 22 characters as in "12-25-1995 at 13:45:07", and two
// numbers that numberText pads with spaces of its own.
std::string errorLine(int errorCode, int step, const DateTime& when) {
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%02d-%02d-%04d at %02d:%02d:%02d", when.month, when.day,
                when.year, when.hour, when.minute, when.second);
  return "Error " + numberText(errorCode) + " occurred in line " + numberText(step) + " on " +
         stamp + "!!";
}

}  // namespace logtaly
