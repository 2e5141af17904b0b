// SPDX-License-Identifier: MIT
// ACTIVITY logs for tests and benchmarks, in the line forms a BBS writes: a
// call is its header, the lines read during it and the line that ends it.
// The one writer of the log's format outside the program, so a test names
// only the parts it is about ({.name = "ANN SMITH", .date = "12/21/95"}) and
// a change of the usual forms is made once. Header-only: the benchmark's log
// generator writes through it too.
//
// The program's reader of the format is src/scan/log_format.h; this writer is
// kept apart from it on purpose, so a test of the reader is not a test of the
// reader against itself.
#pragma once

#include <cstddef>
#include <cstdio>
#include <ctime>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace logtaly::testing {

// "TIME WORDS  Time logged: MINUTES": the line that ends a call, with the
// time off and the minutes on line.
inline std::string endLine(std::string_view time, std::string_view words,
                           std::string_view minutes) {
  std::string line(time);
  line += ' ';
  line += words;
  line += "  Time logged: ";
  line += minutes;
  return line;
}

// A call as the log holds it. The defaults: a caller from SPRINGFIELD at
// 2400 baud on 12/25/95 (the tests' today) who drops carrier after 19
// minutes. In the order the header names them, so a test writes the parts it
// changes: {.name = "ANN SMITH", .speed = "14400"}.
struct Call {
  std::string time = "10:01";  // the time on, HH:MM
  std::string name = "CALLER";
  std::string field = "1";  // what stands between the brackets (the level)
  std::string from = "SPRINGFIELD";
  std::string speed = "2400";
  std::string date = "12/25/95";         // MM/DD/YY
  std::vector<std::string> events = {};  // the lines between the header and the end
  std::string end = endLine("10:20", "Off by carrier", "19 min");  // empty: no end line
};

// "10:01 CALLER [1] - SPRINGFIELD at 2400 baud 12/25/95".
inline std::string headerLine(const Call& call) {
  return call.time + " " + call.name + " [" + call.field + "] - " + call.from + " at " +
         call.speed + " baud " + call.date;
}

// The lines, each followed by CR LF.
inline std::string crlfText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

// A log, line by line; written with CR LF line ends.
class LogText {
 public:
  LogText& line(std::string text) {
    lines_.push_back(std::move(text));
    return *this;
  }
  LogText& call(const Call& call) {
    line(headerLine(call));
    for (const std::string& event : call.events) line(event);
    if (!call.end.empty()) line(call.end);
    return *this;
  }
  const std::vector<std::string>& lines() const { return lines_; }
  std::string text() const { return crlfText(lines_); }

 private:
  std::vector<std::string> lines_;
};

// Three callers of the tests' today, each ended by an end line.
inline const Call ANN_SMITH{.name = "ANN SMITH"};
inline const Call BOB_JONES{.time = "10:30",
                            .name = "BOB JONES",
                            .field = "2",
                            .from = "SHELBYVILLE",
                            .speed = "14400",
                            .end = endLine("10:45", "Signed off", "15 min")};
inline const Call CAROL_KING{.time = "11:00",
                             .name = "CAROL KING",
                             .field = "3",
                             .from = "OGDENVILLE",
                             .speed = "9600",
                             .end = endLine("11:10", "Signed off", "10 min")};

// "BBS up", then the calls of ANN SMITH, BOB JONES and CAROL KING.
inline std::string threeCallsLog() {
  return LogText().line("BBS up").call(ANN_SMITH).call(BOB_JONES).call(CAROL_KING).text();
}

// The day `day` as the log writes its dates: MM/DD/YY.
inline std::string logDate(const std::tm& day) {
  char date[32];
  std::snprintf(date, sizeof date, "%02d/%02d/%02d", day.tm_mon + 1, day.tm_mday,
                day.tm_year % 100);
  return date;
}

// The local day `daysBack` days before today by the machine's clock (taken
// at noon, away from the hour a change of summer time moves).
inline std::tm localDayBefore(int daysBack) {
  std::time_t when = std::time(nullptr);
  std::tm local{};
  localtime_r(&when, &local);
  local.tm_mday -= daysBack;
  local.tm_hour = 12;
  local.tm_isdst = -1;
  when = std::mktime(&local);
  localtime_r(&when, &local);
  return local;
}

// Today by the machine's clock, as the log writes it.
inline std::string todayLogDate() { return logDate(localDayBefore(0)); }

}  // namespace logtaly::testing
