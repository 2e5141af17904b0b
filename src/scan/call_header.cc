// SPDX-License-Identifier: MIT
#include "scan/call_header.h"

#include "base/short_copy.h"
#include "base/step.h"
#include "scan/log_columns.h"
#include "scan/log_format.h"

namespace logtaly {

namespace {

constexpr const char* UNKNOWN_CALLER = "* Unknown Caller *";
constexpr const char* UNKNOWN_SPEED = "?????";
constexpr const char* NO_MINUTES = "???";

// A name search that finds no " [" leaves one bracket test, at this width
// from column 7.
constexpr long UNMATCHED_NAME_WIDTH = 81;

static_assert(HEADER_ORIGIN_END.size() == HEADER_LOCAL_ORIGIN_END.size(),
              "the speed starts as far after either end of the origin");

struct NameAndOrigin {
  long nameEnd = 0;      // last column of the name; 0 when no " [" was found
  long originStart = 0;  // first column of the origin; 0 when given up
};

// The name up to the first blank followed by "[" (columns 8
// to 86), then the "]" and blank within 60 columns. The searches run over the
// line with find, which gives the first position as the column walk would.
NameAndOrigin findNameAndOrigin(std::string_view line) {
  NameAndOrigin found;
  long bracketStart = HEADER_NAME_COLUMN;
  long width = UNMATCHED_NAME_WIDTH;
  // The blank of " [" at index i stands in column i + 1, after a name of at
  // least one character.
  const std::size_t delimiter = line.find(HEADER_NAME_END, HEADER_NAME_COLUMN);
  if (delimiter != std::string_view::npos &&
      delimiter + 1 <= static_cast<std::size_t>(HEADER_LAST_NAME_END_COLUMN)) {
    found.nameEnd = static_cast<long>(delimiter);
    bracketStart = static_cast<long>(delimiter + 1 + HEADER_NAME_END.size());
    width = 1;
  }
  // The "]" of a field `width` wide lies in column bracketStart + width - 1;
  // the first width is tried even when it is past HEADER_FIELD_WIDTHS.
  const auto first = static_cast<std::size_t>(bracketStart + width - 2);
  const std::size_t last = width > HEADER_FIELD_WIDTHS
                               ? first
                               : static_cast<std::size_t>(bracketStart + HEADER_FIELD_WIDTHS - 2);
  const std::size_t close = line.find(HEADER_FIELD_END, first);
  if (close != std::string_view::npos && close <= last) {
    found.originStart =
        static_cast<long>(close + 1 + HEADER_FIELD_END.size()) + HEADER_SKIPPED_AFTER_FIELD;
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
    if (origin + w > HEADER_LAST_COLUMN) break;
    if (fieldIs(line, origin + w, HEADER_ORIGIN_END)) return {w, false};
    if (fieldIs(line, origin + w, HEADER_LOCAL_ORIGIN_END)) return {w, true};
  }
  return {};
}

bool containsFrom(std::string_view line, long column, std::string_view text) {
  if (column < 1 || static_cast<std::size_t>(column - 1) > line.size()) return false;
  return line.find(text, static_cast<std::size_t>(column - 1)) != std::string_view::npos;
}

}  // namespace

bool parseCallHeader(std::string_view line, LocalLogons localLogons, CallRecord& call) {
  passStep(Step::HeaderTimeOn);
  assignText(call.timeOn, timeAtStart(line));
  passStep(Step::CallerName);
  const NameAndOrigin name = findNameAndOrigin(line);
  if (name.nameEnd > 0) {
    assignText(call.callerName,
               columns(line, HEADER_NAME_COLUMN, name.nameEnd - HEADER_NAME_COLUMN + 1));
  } else {
    call.callerName = UNKNOWN_CALLER;
  }
  if (name.originStart == 0) return false;

  passStep(Step::CallerCity);
  const long origin = name.originStart;
  const OriginEnd end = findOriginEnd(line, origin);
  if (end.width == 0) return false;
  assignText(call.callerFrom, columns(line, origin, end.width - 1));
  if (end.localForm && containsFrom(line, 1, LOCALLY)) call.localCall = true;
  const long speed = origin + end.width + static_cast<long>(HEADER_ORIGIN_END.size());

  passStep(Step::ConnectSpeed);
  if (localLogons == LocalLogons::AsLocal && containsFrom(line, speed, LOCALLY)) {
    call.connectSpeed = LOCAL_SPEED;
  } else {
    // The speed runs up to the first blank from its third column on; a
    // header whose line or column count ends first is given up.
    const long firstBlankColumn = speed + HEADER_SPEED_BLANK_FROM - 1;
    const std::size_t blank = line.find(' ', static_cast<std::size_t>(firstBlankColumn - 1));
    if (blank == std::string_view::npos || static_cast<long>(blank) + 1 > HEADER_LAST_COLUMN) {
      return false;
    }
    assignText(call.connectSpeed, columns(line, speed, static_cast<long>(blank) + 1 - speed));
  }
  assignText(call.callDate, monthAndDay(dateAtEnd(line)));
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
  if (call.connectSpeed == LOCAL_SPEED) {
    countOne(stats.localLogons);
    return;
  }
  // Every speed of the table is digits, so a speed counts by its value: a
  // listed one where the table puts it, an unlisted one (21600, 26400,
  // 31200, 33600, ..., or a listed one with leading zeros: 0009600), which
  // stays as written, where the largest listed speed at or below its value
  // does.
  const long value = modemSpeedValue(call.connectSpeed);
  if (value == 0) {
    call.connectSpeed = UNKNOWN_SPEED;
    return;
  }
  const SpeedCounter counter = counterOfSpeed(value);
  if (counter != nullptr) countOne(stats.*counter);
}

void lookUpMinutes(std::string_view line, CallRecord& call) {
  passStep(Step::FindMinutes);
  // The first "TIME LOGGED: " from column 17 on.
  const std::size_t found = line.find(TIME_LOGGED, TIME_LOGGED_FIRST_COLUMN - 1);
  if (found == std::string_view::npos) {
    call.minutesOnline = NO_MINUTES;
    return;
  }
  const std::string_view minutes =
      columns(line, static_cast<long>(found + 1 + TIME_LOGGED.size()), MINUTES_COLUMNS);
  const auto blank = minutes.find(' ');
  passStep(Step::TakeMinutes);
  if (blank == std::string_view::npos) {
    call.minutesOnline = NO_MINUTES;
  } else {
    assignText(call.minutesOnline, minutes.substr(0, blank));
  }
}

}  // namespace logtaly
