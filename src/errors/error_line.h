// SPDX-License-Identifier: MIT
// The error-log line, as the trap shows it and appends it to LOGTALY.ERR.
#pragma once

#include <string>
#include <string_view>

#include "platform/clock.h"

namespace logtaly {

// "Error  61  occurred in line  49  on 12-25-1995 at 13:45:07!!"
std::string errorLine(int errorCode, int step, const DateTime& when);

}  // namespace logtaly
