// The texts the error trap writes: numbers in the program's number form and
// the error-log line.
#pragma once

#include <string>

#include "platform/clock.h"

namespace logtaly {

// A number written as a number: one blank (or a minus sign) before it and one
// blank after it: " 61 ", "-5 ".
std::string numberText(long long value);

// "Error  61  occurred in line  49  on 12-25-1995 at 13:45:07!!"
std::string errorLine(int errorCode, int step, const DateTime& when);

}  // namespace logtaly
