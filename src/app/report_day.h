// SPDX-License-Identifier: MIT
// The day a DAILY run reports: today by the clock (the default), the day
// before it (--yesterday), or a date given as YYYY-MM-DD (--date).
#pragma once

#include <optional>
#include <string_view>

#include "platform/clock.h"

namespace logtaly {

struct ReportDay {
  enum class Kind { Today, Yesterday, Given };
  Kind kind = Kind::Today;
  DateTime given;  // Kind::Given: the date (its time of day unused)
};

// A real calendar date written YYYY-MM-DD (four digits, a dash, two, a dash,
// two; years 0001 to 9999 of the Gregorian calendar), else nothing.
std::optional<DateTime> parseIsoDate(std::string_view text);

// The date `day` names, for a run that started at `now`: `now` itself for
// today, `now` a calendar day earlier for yesterday, the given date with
// `now`'s time of day for a given date.
DateTime reportDateFor(const ReportDay& day, const DateTime& now);

}  // namespace logtaly
