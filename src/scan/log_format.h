// SPDX-License-Identifier: MIT
// What a line of the ACTIVITY log is: the time at its start, the date at its
// end, the parts of a call header, the minutes of an end line, and the
// connect speeds the program knows. The scan, the header builder and the run
// read the log through these names only, so a question about the format has
// one answer, here. (Which event line counts what is the classifier's table.)
//
// The tests the scan makes on every line are inline and copy nothing; the
// header test is made of its three parts, so they can be made in any order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "base/text.h"
#include "config/switches.h"
#include "platform/clock.h"
#include "scan/log_columns.h"
#include "scan/log_statistics.h"

namespace logtaly {

// --- The time at the start: "HH:MM" in columns 1 to 5. Only the ":" is ever
// tested; wherever a time is needed the five columns are taken as they stand.

constexpr long TIME_COLUMNS = 5;
constexpr long TIME_COLON_COLUMN = 3;

// Columns 1 to 5: the time on of a header, the time off of an end line.
inline std::string_view timeAtStart(std::string_view line) {
  return columns(line, 1, TIME_COLUMNS);
}

// True iff column 3 is ":".
inline bool hasTimeAtStart(std::string_view line) {
  return columnChar(line, TIME_COLON_COLUMN) == ':';
}

// --- The date at the end: the last eight characters, "MM/DD/YY".

constexpr std::size_t DATE_LENGTH = 8;

// The last eight characters, or the whole line when it is shorter.
inline std::string_view dateAtEnd(std::string_view line) { return lastChars(line, DATE_LENGTH); }

// True iff the line ends in some date: "/" at the third and the sixth of its
// last eight characters. A line shorter than eight never does.
inline bool endsInADate(std::string_view line) {
  if (line.size() < DATE_LENGTH) return false;
  const std::string_view date = dateAtEnd(line);
  return date[2] == '/' && date[5] == '/';
}

// True iff the line's last eight characters are `date`. A date of eight
// characters (every search key) is compared as one word.
inline bool endsInDate(std::string_view line, std::string_view date) {
  if (line.size() < DATE_LENGTH) return false;
  if (date.size() != DATE_LENGTH) return dateAtEnd(line) == date;
  std::uint64_t end;
  std::uint64_t wanted;
  std::memcpy(&end, line.data() + line.size() - DATE_LENGTH, DATE_LENGTH);
  std::memcpy(&wanted, date.data(), DATE_LENGTH);
  return end == wanted;
}

// A dated line: the time at its start and some date at its end. The first
// one of an ENTIRE log gives the first log date.
inline bool isDatedLine(std::string_view line) { return hasTimeAtStart(line) && endsInADate(line); }

// The month and day of a date, "MM/DD": the date a row of an ENTIRE run shows.
inline std::string_view monthAndDay(std::string_view date) { return date.substr(0, 5); }

// `date` as the log writes it: MM/DD/YY, the last two digits of the year.
std::string logDateOf(const DateTime& date);

// A date of the log with its century, MM/DD/YYYY: "20" for the years 00 to
// 79, "19" for 80 to 99 and for a year that is not two digits.
// REQUIRES: `date` has at least two characters.
std::string withCentury(std::string_view date);

// --- The call header, as read between calls:
//
//   HH:MM NAME [FIELD] xORIGIN at SPEED ... MM/DD/YY
//
// The name runs from column 7 to the first blank followed by "[" (that blank
// in columns 8 to 86); the bracket field is closed by "]" and a blank within
// 60 columns; the two characters after them are skipped; the origin ends at
// the first blank followed by "at " (or "on ", the local form); the speed
// runs to the first blank from its third character on. The word "locally"
// makes a local logon.

constexpr long HEADER_NAME_COLUMN = 7;
constexpr std::string_view HEADER_NAME_END = " [";
constexpr long HEADER_LAST_NAME_END_COLUMN = 86;  // where the blank of " [" may stand
constexpr std::string_view HEADER_FIELD_END = "] ";
constexpr long HEADER_FIELD_WIDTHS = 60;  // widths tried for the bracket field
constexpr long HEADER_SKIPPED_AFTER_FIELD = 2;
constexpr std::string_view HEADER_ORIGIN_END = "at ";        // after a blank
constexpr std::string_view HEADER_LOCAL_ORIGIN_END = "on ";  // after a blank
constexpr long HEADER_SPEED_BLANK_FROM = 3;  // the speed's blank is looked for from here
constexpr std::string_view LOCALLY = "locally";
// The header's searches count columns up to here: a delimiter further on is
// never found.
constexpr long HEADER_LAST_COLUMN = 32767;

// The words at column 7 (compared upper-cased, over their own length) that
// make a timed, dated line an end or system line rather than a header.
inline constexpr std::string_view NOT_HEADER_WORDS[] = {
    "EXCEEDED", "OFF BY", "NO ACT", "SIGNED", "EVENT", "READY", "FORCED OFF", "BBS ERROR"};

// True iff the field from column 7, upper-cased, begins with one of the
// words above.
inline bool hasNotHeaderWord(std::string_view line) {
  const char atColumn7 = line.size() > 6 ? upperCaseLetter(line[6]) : '\0';
  for (std::string_view word : NOT_HEADER_WORDS) {
    if (line.size() < 6 + word.size() || atColumn7 != word[0]) continue;
    bool same = true;
    for (std::size_t i = 1; i < word.size() && same; ++i) {
      same = upperCaseLetter(line[6 + i]) == word[i];
    }
    if (same) return true;
  }
  return false;
}

// True iff the line ends in the date a header of `scope` carries: `todayKey`
// (Daily) or any date (Entire). With TodaysFirstCall no date will do.
inline bool hasHeaderDate(std::string_view line, LogScope scope, std::string_view todayKey) {
  switch (scope) {
    case LogScope::Daily:
      return endsInDate(line, todayKey);
    case LogScope::Entire:
      return endsInADate(line);
    case LogScope::TodaysFirstCall:
      break;
  }
  return false;
}

// True iff `line`, as read, opens the next call of a run of `scope`: the time
// at its start, no end word at column 7, and the date of the scope at its end.
// The cheap parts come first: every event and end line of a call fails the
// date at its end (two bytes, or one word), so the scan, which puts every
// line of a call to this test, seldom looks further.
inline bool isCallHeader(std::string_view line, LogScope scope, std::string_view todayKey) {
  return hasHeaderDate(line, scope, todayKey) && hasTimeAtStart(line) && !hasNotHeaderWord(line);
}

// --- The minutes of an end line: the text after "TIME LOGGED: ", at or after
// column 17, up to the next blank within five characters.

constexpr std::string_view TIME_LOGGED = "TIME LOGGED: ";
constexpr long TIME_LOGGED_FIRST_COLUMN = 17;
constexpr long MINUTES_COLUMNS = 5;

// --- Connect speeds: the texts the program knows, each with the counter it
// feeds, in the order they are tried (an exact match of the whole speed).

using SpeedCounter = std::int32_t LogStatistics::*;

struct KnownSpeed {
  std::string_view text;
  SpeedCounter counter;  // null: counted nowhere
};

// The speed a local logon gets when local logons are reported.
constexpr std::string_view LOCAL_SPEED = "L0CAL";

inline constexpr KnownSpeed KNOWN_SPEEDS[] = {
    {"300", nullptr},
    {"1200", &LogStatistics::calls1200},
    {"2400", &LogStatistics::calls2400},
    {"4800", &LogStatistics::calls2400},
    {"7200", &LogStatistics::calls9600},
    {"9600", &LogStatistics::calls9600},
    {"12000", &LogStatistics::calls14400},
    {"14400", &LogStatistics::calls14400},
    {"16800", &LogStatistics::calls19200},
    {"19200", &LogStatistics::calls19200},
    {"24000", &LogStatistics::calls19200},
    {"28800", &LogStatistics::calls38400Plus},
    {"38400", &LogStatistics::calls38400Plus},
    {"57600", &LogStatistics::calls38400Plus},
    {"115200", &LogStatistics::calls38400Plus},
    {LOCAL_SPEED, &LogStatistics::localLogons},
};

// A modem speed written only in digits, with a value from 300 to 115200:
// at most seven of them ("0009600" is 9600), as many as the row's speed
// column and the two blanks after it hold, so the flag cells keep their
// columns. A listed speed with leading zeros counts in its own line; one the
// table does not list, in the line below it.
constexpr std::size_t MODEM_SPEED_DIGITS = 7;
constexpr long SLOWEST_MODEM_SPEED = 300;
constexpr long FASTEST_MODEM_SPEED = 115200;

// The value of a modem speed as above; 0 for any other text.
long modemSpeedValue(std::string_view speed);

// The counter of a modem speed of `value` (300 to 115200): that of the
// largest listed speed at or below it; null for 300 to 1199.
SpeedCounter counterOfSpeed(long value);

}  // namespace logtaly
