// The texts the error trap writes: numbers in the program's number form and
// the error-log line.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace logtaly {

// A number written as a number: one blank (or a minus sign) before it and one
// blank after it: " 61 ", "-5 ".
std::string numberText(long long value);

// Room for numberText of any long long.
constexpr std::size_t NUMBER_TEXT_SIZE = 24;

// numberText(value) written into `buffer`, for screens updated on the scan's
// hot path, which must not allocate.
std::string_view numberTextIn(std::span<char, NUMBER_TEXT_SIZE> buffer, long long value);

// "Error  61  occurred in line  49  on 12-25-1995 at 13:45:07!!"
std::string errorLine(int errorCode, int step, const DateTime& when);

}  // namespace logtaly
