// SPDX-License-Identifier: MIT
#include "scan/call_header.h"

#include "base/step.h"
#include "scan/log_columns.h"

namespace logtaly {

namespace {

constexpr const char* UNKNOWN_CALLER = "* Unknown Caller *";
constexpr const char* LOCAL_SPEED = "L0CAL";
constexpr const char* UNKNOWN_SPEED = "?????";
constexpr const char* NO_MINUTES = "???";
constexpr const char* LOCALLY = "locally";
constexpr std::string_view TIME_LOGGED = "TIME LOGGED: ";

// The header searches count columns up to here: a header whose delimiter
// lies further on is given up.
constexpr long LAST_COLUMN = 32767;
// Widths tried for the bracket field after the "[".
constexpr long BRACKET_WIDTHS = 60;
// A name search that finds no " [" leaves one bracket test at this width.
constexpr long UNMATCHED_NAME_WIDTH = 81;

struct NameAndOrigin {
  long nameEnd = 0;      // last column of the name; 0 when no " [" was found
  long originStart = 0;  // first column of the origin; 0 when given up
};

// The name up to the first blank followed by "[" (columns 8
// to 86), then the "]" and blank within 60 columns. The searches run over the
// line with find, which gives the first position as the column walk would.
NameAndOrigin findNameAndOrigin(std::string_view line) {
  NameAndOrigin found;
  long bracketStart = 7;
  long width = UNMATCHED_NAME_WIDTH;
  // The blank of " [" lies at index 5 + w for the widths w from 2 to 80.
  const std::size_t delimiter = line.find(" [", 7);
  if (delimiter != std::string_view::npos && delimiter <= 85) {
    const long w = static_cast<long>(delimiter) - 5;
    found.nameEnd = 5 + w;
    bracketStart = 8 + w;
    width = 1;
  }
  // The "]" lies at index bracketStart + width - 2; the first width is tried
  // even when it is past BRACKET_WIDTHS.
  const auto first = static_cast<std::size_t>(bracketStart + width - 2);
  const std::size_t last =
      width > BRACKET_WIDTHS ? first : static_cast<std::size_t>(bracketStart + BRACKET_WIDTHS - 2);
  const std::size_t close = line.find("] ", first);
  if (close != std::string_view::npos && close <= last) {
    found.originStart = static_cast<long>(close) + 5;
  }
  return found;
}

struct OriginEnd {
  long width = 0;  // the origin is width - 1 characters; 0 when never found
  bool localForm = false;
};

// The first blank after the origin's start that is followed by "at "
// or "on ". Only blanks are looked at; the one at index p is in column
// origin + w - 1 for w = p + 2 - origin.
OriginEnd findOriginEnd(std::string_view line, long origin) {
  for (std::size_t p = line.find(' ', static_cast<std::size_t>(origin - 1));
       p != std::string_view::npos; p = line.find(' ', p + 1)) {
    const long w = static_cast<long>(p) + 2 - origin;
    if (origin + w > LAST_COLUMN) break;
    if (fieldIs(line, origin + w, "at ")) return {w, false};
    if (fieldIs(line, origin + w, "on ")) return {w, true};
  }
  return {};
}

using Counter = decltype(&LogStatistics::callCount);

// The slowest and the fastest modem speed a header may name.
constexpr long SLOWEST_SPEED = 300;
constexpr long FASTEST_SPEED = 115200;

// The value of a speed of one to six digits from 300 to 115200; 0 for any
// other text.
long modemSpeedValue(std::string_view speed) {
  if (speed.empty() || speed.size() > 6) return 0;
  long value = 0;
  for (const char c : speed) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
  }
  return value >= SLOWEST_SPEED && value <= FASTEST_SPEED ? value : 0;
}

bool containsFrom(std::string_view line, long column, std::string_view text) {
  if (column < 1 || static_cast<std::size_t>(column - 1) > line.size()) return false;
  return line.find(text, static_cast<std::size_t>(column - 1)) != std::string_view::npos;
}

}  // namespace

bool parseCallHeader(std::string_view line, LocalLogons localLogons, CallRecord& call) {
  passStep(Step::HeaderTimeOn);
  call.timeOn = columns(line, 1, 5);
  passStep(Step::CallerName);
  const NameAndOrigin name = findNameAndOrigin(line);
  if (name.nameEnd > 0) {
    call.callerName = columns(line, 7, name.nameEnd - 6);
  } else {
    call.callerName = UNKNOWN_CALLER;
  }
  if (name.originStart == 0) return false;

  passStep(Step::CallerCity);
  const long origin = name.originStart;
  const OriginEnd end = findOriginEnd(line, origin);
  if (end.width == 0) return false;
  call.callerFrom = columns(line, origin, end.width - 1);
  if (end.localForm && containsFrom(line, 1, LOCALLY)) call.localCall = true;
  const long speed = origin + end.width + 3;

  passStep(Step::ConnectSpeed);
  if (localLogons == LocalLogons::AsLocal && containsFrom(line, speed, LOCALLY)) {
    call.connectSpeed = LOCAL_SPEED;
  } else {
    // The speed runs up to the first blank from its third column (index
    // speed + 1) on; a header whose line or column count ends first is
    // given up.
    const std::size_t blank = line.find(' ', static_cast<std::size_t>(speed + 1));
    if (blank == std::string_view::npos || static_cast<long>(blank) + 1 > LAST_COLUMN) {
      return false;
    }
    call.connectSpeed = columns(line, speed, static_cast<long>(blank) + 1 - speed);
  }
  call.callDate = lastChars(line, 8).substr(0, 5);
  return true;
}

bool hasLocalForm(std::string_view line) {
  const NameAndOrigin name = findNameAndOrigin(line);
  if (name.originStart == 0) return false;
  const OriginEnd end = findOriginEnd(line, name.originStart);
  return end.width != 0 && end.localForm;
}

void classifySpeed(CallRecord& call, LogStatistics& stats) {
  passStep(Step::CountSpeed);
  struct SpeedCounter {
    std::string_view speed;
    Counter counter;  // null: counted nowhere
  };
  static constexpr SpeedCounter SPEEDS[] = {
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
  for (const SpeedCounter& entry : SPEEDS) {
    if (call.connectSpeed != entry.speed) continue;
    if (entry.counter != nullptr) countOne(stats.*entry.counter);
    return;
  }
  // A modem speed the table does not list (21600, 26400, 31200, 33600, ...)
  // stays as written and counts where the largest listed speed at or below
  // it does.
  const long value = modemSpeedValue(call.connectSpeed);
  if (value == 0) {
    call.connectSpeed = UNKNOWN_SPEED;
    return;
  }
  Counter counter = nullptr;
  for (const SpeedCounter& entry : SPEEDS) {
    if (entry.speed == LOCAL_SPEED) break;
    if (modemSpeedValue(entry.speed) > value) break;
    counter = entry.counter;
  }
  if (counter != nullptr) countOne(stats.*counter);
}

void lookUpMinutes(std::string_view line, CallRecord& call) {
  passStep(Step::FindMinutes);
  // The first "TIME LOGGED: " from column 17 on.
  const std::size_t found = line.find(TIME_LOGGED, 16);
  if (found == std::string_view::npos) {
    call.minutesOnline = NO_MINUTES;
    return;
  }
  const std::string_view minutes =
      columns(line, static_cast<long>(found + 1 + TIME_LOGGED.size()), 5);
  const auto blank = minutes.find(' ');
  passStep(Step::TakeMinutes);
  if (blank == std::string_view::npos) {
    call.minutesOnline = NO_MINUTES;
  } else {
    call.minutesOnline = minutes.substr(0, blank);
  }
}

}  // namespace logtaly
