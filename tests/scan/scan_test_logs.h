// SPDX-License-Identifier: MIT
// ACTIVITY logs for tests of the scan, shared by the scan's own tests and by
// the tests that run it with the status screen and the caller table. DAILY
// logs are searched for today, 12/25/95; their first line is read before
// the search, as the run reads it.
#pragma once

#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "platform/buffered_files.h"
#include "platform/files.h"
#include "scan/log_scanner.h"
#include "scan/scan_state.h"
#include "support/log_builder.h"
#include "support/memory_files.h"

namespace logtaly::testing {

using LogLines = std::vector<std::string>;

inline const std::string LOG_PATH = "ACTIVITY.LOG";
inline const std::string TODAY_KEY = "12/25/95";

// A header line of the usual form, from ANYTOWN.
inline std::string callHeader(const std::string& time, const std::string& name,
                              const std::string& speed, const std::string& date) {
  return headerLine({.time = time, .name = name, .from = "ANYTOWN", .speed = speed, .date = date});
}

// Stores `text` as the log and opens it.
inline std::unique_ptr<InputFile> openLogText(MemoryFileSystem& files, const std::string& text) {
  files.files[LOG_PATH] = text;
  return files.openForReading(LOG_PATH);
}

// Stores the lines, each ended by CR LF, as the log and opens it.
inline std::unique_ptr<InputFile> openLog(MemoryFileSystem& files, const LogLines& lines) {
  return openLogText(files, crlfText(lines));
}

// Opens the log with its first line already read, as the run reads it, and
// sets where the scan begins: at the search, or at the first line when it
// ends in today's date (kept in `state`).
inline std::unique_ptr<InputFile> openDailyLogText(MemoryFileSystem& files, const std::string& text,
                                                   ScanState& state, ScanEntry& entry) {
  std::unique_ptr<InputFile> log = openLogText(files, text);
  std::span<char> first;
  log->readLine(first);
  state.lineNumber = 1;
  entry = dailyScanEntry(std::string_view(first.data(), first.size()), state);
  return log;
}

inline std::unique_ptr<InputFile> openDailyLog(MemoryFileSystem& files, const LogLines& lines,
                                               ScanState& state, ScanEntry& entry) {
  return openDailyLogText(files, crlfText(lines), state, entry);
}

// The logs keep one log line per line.
// clang-format off

// Yesterday's call is passed over; today's first call has a new user and
// drops carrier after 18 minutes, the second signs off after 10.
inline LogLines twoCallsTodayAfterYesterday() {
  return {
      "12/24/95 log opened",
      callHeader("23:10", "OLD CALLER", "2400", "12/24/95"),
      "23:30 OFF BY CARRIER",
      callHeader("14:02", "SAMPLE USER", "2400", "12/25/95"),
      "14:05   new user added",
      "14:20 OFF BY CARRIER   TIME LOGGED: 18 MINUTES",
      "14:21   NEW USER ADDED",
      callHeader("15:00", "SECOND", "9600", "12/25/95"),
      "15:10 SIGNED OFF   TIME LOGGED: 10 MIN",
  };
}

// Two lines after the first, neither of today.
inline LogLines noCallToday() {
  return {"12/24/95 log opened", callHeader("23:10", "OLD", "2400", "12/24/95"),
          "23:30 SIGNED OFF"};
}

// Today's header on the first line: a log rotated at midnight.
inline LogLines todayOnTheFirstLine() {
  return {
      callHeader("14:00", "FIRST", "2400", "12/25/95"),
      "14:10 SIGNED OFF",
      callHeader("15:00", "SECOND", "2400", "12/25/95"),
      "15:10 SIGNED OFF",
  };
}

// The search stops at a line ending in today's date that is no header (an
// end line): it is not counted, and the scan goes on between calls.
inline LogLines todayFirstOnAnEndLine() {
  return {
      "12/25/95 log opened",
      "14:10 SIGNED OFF 12/25/95",
      "14:11   NEW USER ADDED",
      callHeader("15:00", "SECOND", "2400", "12/25/95"),
      "15:10 SIGNED OFF",
  };
}

// The first call's header has no bracket: it is counted as a call, then
// given up.
inline LogLines firstHeaderWithoutBracket() {
  return {
      "12/25/95 log opened",
      "14:10 NO BRACKETS HERE 12/25/95",
      "14:11   NEW USER ADDED",
      callHeader("15:00", "SECOND", "2400", "12/25/95"),
      "15:10 SIGNED OFF",
  };
}

// The first call has no end line: the second call's header ends it, and the
// second call has its own new user and end line.
inline LogLines callWithoutEnd() {
  return {
      "12/25/95 log opened",
      callHeader("14:00", "FIRST", "2400", "12/25/95"),
      callHeader("15:00", "SECOND", "9600", "12/25/95"),
      "15:05   NEW USER ADDED",
      "15:30 SIGNED OFF   TIME LOGGED: 30 MIN",
  };
}

// The log ends inside the second call.
inline LogLines endingInsideACall() {
  return {
      "12/25/95 log opened",
      callHeader("14:00", "FIRST", "2400", "12/25/95"),
      "14:10 SIGNED OFF",
      callHeader("15:00", "SECOND", "2400", "12/25/95"),
      "15:05   BIRTHDAY",
  };
}

// Two local logons, one with "locally" and one in the local form without it.
inline LogLines twoLocalLogons() {
  return {
      "12/25/95 log opened",
      "14:00 SYSOP [1] - HOME on locally 12/25/95",
      "14:05   NEW USER ADDED",
      "14:10 SIGNED OFF",
      "14:30 SYSOP [1] - HOME on line 12/25/95",
      "14:40 SIGNED OFF",
  };
}

// A local logon between two calls.
inline LogLines localLogonBetweenCalls() {
  return {
      "12/25/95 log opened",
      callHeader("13:00", "CALLER", "2400", "12/25/95"),
      "13:10 SIGNED OFF",
      "14:00 SYSOP [1] - HOME on locally 12/25/95",
      "14:10 SIGNED OFF",
      callHeader("15:00", "LATER", "2400", "12/25/95"),
      "15:10 SIGNED OFF",
  };
}

// A local logon of "THE SYSOP", ten minutes long.
inline LogLines oneLocalLogon() {
  return {
      "12/25/95 log opened",
      "14:00 THE SYSOP [1] - HOME on locally 12/25/95",
      "14:10 SIGNED OFF   TIME LOGGED: 10 MIN",
  };
}

// A speed that is no known speed: "2400/ARQ".
inline LogLines speedWithSuffix() {
  return {
      "12/25/95 log opened",
      callHeader("14:00", "CALLER", "2400/ARQ", "12/25/95"),
      "14:10 SIGNED OFF",
  };
}

// clang-format on

// `count` calls of today, "CALLER 1" on, each with its own end line.
inline LogLines manyCalls(int count) {
  LogLines lines{"12/25/95 log opened"};
  for (int i = 1; i <= count; ++i) {
    lines.push_back(callHeader("10:00", "CALLER " + std::to_string(i), "2400", "12/25/95"));
    lines.push_back("10:10 SIGNED OFF   TIME LOGGED: 10 MIN");
  }
  return lines;
}

// An ENTIRE log as the run leaves it: the first dated line already read, and
// the lines after it.
struct EntireLog {
  std::string firstHeader;
  LogLines rest;
};

// A call on 12/20, a dated line without bracket (counted, then given up) with
// a birthday after it, and a call on 12/22.
inline EntireLog entireWithAGivenUpHeader() {
  return {callHeader("09:00", "FIRST", "2400", "12/20/95"),
          {
              "09:10 SIGNED OFF",
              "10:00 NOBRACKET 12/21/95",
              "10:05   BIRTHDAY",
              callHeader("11:00", "THIRD", "9600", "12/22/95"),
              "11:10 SIGNED OFF",
          }};
}

// Calls of different years, then an event line and a birthday between calls.
inline EntireLog entireOverTwoYears() {
  return {callHeader("09:00", "FIRST", "2400", "01/02/93"),
          {"09:10 SIGNED OFF", callHeader("10:00", "NEXT", "2400", "06/30/94"), "10:10 SIGNED OFF",
           "10:20 Event 1 started 06/30/94", "10:30   BIRTHDAY"}};
}

// The date search over logs larger than the program's read buffer (256 KiB):
// the lines passed over before today's header, or to the log's end.
struct SearchCase {
  std::string what;
  std::string afterFirstLine;
  bool found;
  std::size_t linesPassed;
};

inline void PrintTo(const SearchCase& c, std::ostream* out) { *out << c.what; }

inline constexpr std::size_t READ_BUFFER = BufferedInputFile::BUFFER_SIZE;

// Today's header found by the search: a call of "TODAY".
inline const std::string TODAY_HEADER = callHeader("14:02", "TODAY", "2400", "12/25/95");

// `count` lines of 10 bytes with their CR LF that never end in a date.
inline std::string otherLines(std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += "10:00 xx\r\n";
  return text;
}

// The log after its first line, "log opened".
inline std::vector<SearchCase> searchCases() {
  std::vector<SearchCase> cases = {
      {"many buffers of lines, no today", otherLines(100001), false, 100001},
      {"no today, the last line without an end", otherLines(70000) + "10:00 x", false, 70001},
      {"today's header is the last line, without an end", otherLines(70001) + TODAY_HEADER, true,
       70001},
      {"today's header after many buffers", otherLines(70002) + TODAY_HEADER + "\r\n", true, 70002},
      {"a lone CR before the line end is no match",
       otherLines(3) + "A 12/25/95\r\r\n" + TODAY_HEADER + "\n", true, 4},
      {"a line longer than the buffer",
       std::string(READ_BUFFER + 999, 'x') + "\r\n" + TODAY_HEADER + "\r\n", true, 1},
  };
  // Today's header with its key, CR or LF cut at the buffer's end: the first
  // line (12 bytes) and one long line come before it.
  for (int cut = -3; cut <= 12; ++cut) {
    const std::size_t before =
        READ_BUFFER - 12 - TODAY_HEADER.size() + static_cast<std::size_t>(cut + 3) - 3;
    cases.push_back({"key across the buffer end, cut at " + std::to_string(cut),
                     std::string(before - 2, 'y') + "\r\n" + TODAY_HEADER + "\r\n", true, 1});
  }
  return cases;
}

}  // namespace logtaly::testing
