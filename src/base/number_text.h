// SPDX-License-Identifier: MIT
// Numbers written as numbers: one blank (or a minus sign) before the digits
// and one blank after them, as the error line and the free memory show them.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace logtaly {

// A number written as a number: one blank (or a minus sign) before it and one
// blank after it: " 61 ", "-5 ".
std::string numberText(long long value);

// Room for numberText of any long long.
constexpr std::size_t NUMBER_TEXT_SIZE = 24;

// numberText(value) written into `buffer`, for screens updated on the scan's
// hot path, which must not allocate.
std::string_view numberTextIn(std::span<char, NUMBER_TEXT_SIZE> buffer, long long value);

}  // namespace logtaly
