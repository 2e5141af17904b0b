// SPDX-License-Identifier: MIT
#include "app/report_day.h"

#include <chrono>

namespace logtaly {

namespace {

// Checks a YYYY-MM-DD text and works out which date a run reports. parseIsoDate makes sure of the
// length, dashes and digits before digitsValue does its unchecked arithmetic, and std::chrono then
// judges the calendar. reportDateFor starts from a copy of now and replaces only the year, month
// and day.
bool isDigit(char c) { return c >= '0' && c <= '9'; }

int digitsValue(std::string_view digits) {
  int value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

}  // namespace

std::optional<DateTime> parseIsoDate(std::string_view text) {
  // The length is tested first, so the fixed positions read here and below exist.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  for (std::size_t at : {0, 1, 2, 3, 5, 6, 8, 9}) {
    if (!isDigit(text[at])) return std::nullopt;
  }
  const int year = digitsValue(text.substr(0, 4));
  const int month = digitsValue(text.substr(5, 2));
  const int day = digitsValue(text.substr(8, 2));
  const std::chrono::year_month_day date{std::chrono::year{year},
                                         std::chrono::month{static_cast<unsigned>(month)},
                                         std::chrono::day{static_cast<unsigned>(day)}};
  // ok() refuses days such as 2026-02-29 but accepts year 0, hence the separate test.
  if (year < 1 || !date.ok()) return std::nullopt;
  DateTime result;
  result.year = year;
  result.month = month;
  result.day = day;
  return result;
}

DateTime reportDateFor(const ReportDay& day, const DateTime& now) {
  DateTime date = now;
  switch (day.kind) {
    case ReportDay::Kind::Today:
      break;
    case ReportDay::Kind::Yesterday: {
      const std::chrono::year_month_day today{std::chrono::year{now.year},
                                              std::chrono::month{static_cast<unsigned>(now.month)},
                                              std::chrono::day{static_cast<unsigned>(now.day)}};
      // Subtracting in sys_days carries over month and year ends: 2026-03-01 gives 2026-02-28, and
      // 2026-01-01 gives 2025-12-31.
      const std::chrono::year_month_day before{std::chrono::sys_days{today} - std::chrono::days{1}};
      date.year = static_cast<int>(before.year());
      date.month = static_cast<int>(static_cast<unsigned>(before.month()));
      date.day = static_cast<int>(static_cast<unsigned>(before.day()));
      break;
    }
    case ReportDay::Kind::Given:
      date.year = day.given.year;
      date.month = day.given.month;
      date.day = day.given.day;
      break;
  }
  return date;
}

}  // namespace logtaly
