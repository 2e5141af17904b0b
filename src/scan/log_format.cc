// SPDX-License-Identifier: MIT
#include "scan/log_format.h"

#include <array>
#include <cstdio>
#include <iterator>

namespace logtaly {

std::string logDateOf(const DateTime& date) {
  char text[32];
  // The modulo keeps the last two digits of the year and %02d pads them, so 7 March 2005 gives
  // 03/07/05, the eight characters endsInDate compares as one word.
  std::snprintf(text, sizeof text, "%02d/%02d/%02d", date.month, date.day, date.year % 100);
  return text;
}

std::string withCentury(std::string_view date) {
  const std::string_view year = date.substr(date.size() - 2);
  const bool digits = year[0] >= '0' && year[0] <= '9' && year[1] >= '0' && year[1] <= '9';
  // The tens digit alone decides: the '7' of 79 gives 20, the '8' of 80 gives 19.
  const std::string_view century = digits && year[0] < '8' ? "20" : "19";
  std::string written(date.substr(0, 6));
  written += century;
  written += year;
  return written;
}

namespace {

// The listed modem speeds by value, lowest first, and the counter of each.
struct SpeedStep {
  long value;
  SpeedCounter counter;
};

constexpr long valueOfDigits(std::string_view digits) {
  long value = 0;
  for (const char c : digits) value = value * 10 + (c - '0');
  return value;
}

constexpr bool listedInRisingOrder() {
  long last = 0;
  for (const KnownSpeed& entry : KNOWN_SPEEDS) {
    if (entry.text == LOCAL_SPEED) continue;
    for (const char c : entry.text) {
      if (c < '0' || c > '9') return false;
    }
    // counterOfSpeed stops at the first larger step, so an entry out of order, or one listed
    // twice, fails the build here.
    if (valueOfDigits(entry.text) <= last) return false;
    last = valueOfDigits(entry.text);
  }
  return true;
}
static_assert(listedInRisingOrder(), "the speed table lists digits only, lowest first");

// One element fewer than the table, because the loop skips the LOCAL_SPEED entry, which has no
// numeric value.
constexpr std::array<SpeedStep, std::size(KNOWN_SPEEDS) - 1> listedSteps() {
  std::array<SpeedStep, std::size(KNOWN_SPEEDS) - 1> steps{};
  std::size_t i = 0;
  for (const KnownSpeed& entry : KNOWN_SPEEDS) {
    if (entry.text == LOCAL_SPEED) continue;
    steps[i++] = {valueOfDigits(entry.text), entry.counter};
  }
  return steps;
}

constexpr auto LISTED_STEPS = listedSteps();

}  // namespace

SpeedCounter counterOfSpeed(long value) {
  SpeedCounter counter = nullptr;
  for (const SpeedStep& step : LISTED_STEPS) {
    // For 26400 the loop stops at 28800 and keeps the counter of 24000, calls19200.
    if (step.value > value) break;
    counter = step.counter;
  }
  return counter;
}

long modemSpeedValue(std::string_view speed) {
  // The length is tested before any arithmetic: seven digits give at most 9999999, which fits even
  // a 32-bit long.
  if (speed.empty() || speed.size() > MODEM_SPEED_DIGITS) return 0;
  long value = 0;
  for (const char c : speed) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
  }
  return value >= SLOWEST_MODEM_SPEED && value <= FASTEST_MODEM_SPEED ? value : 0;
}

}  // namespace logtaly
