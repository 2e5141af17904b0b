// SPDX-License-Identifier: MIT
// The run's counters. Each is 32-bit signed, 0 at the start, never reset;
// going past 2147483647 fails with error code 6 (overflow) in the step last
// passed.
#pragma once

#include <cstdint>

#include "base/error_codes.h"
#include "base/failure.h"

namespace logtaly {

struct LogStatistics {
  std::int32_t callCount = 0;
  std::int32_t calls1200 = 0;
  std::int32_t calls2400 = 0;
  std::int32_t calls9600 = 0;
  std::int32_t calls14400 = 0;
  std::int32_t calls19200 = 0;
  std::int32_t calls38400Plus = 0;
  std::int32_t localLogons = 0;
  std::int32_t bbsErrorLines = 0;
  std::int32_t birthdays = 0;
  std::int32_t bulletinsRead = 0;
  std::int32_t newslettersRead = 0;
  std::int32_t doorsEntered = 0;
  std::int32_t newUsers = 0;
  std::int32_t sysopPaged = 0;
  std::int32_t newFilesListed = 0;
  std::int32_t statsViewed = 0;
  std::int32_t filesViewed = 0;
  std::int32_t chatEntered = 0;
  std::int32_t fastLogons = 0;
  std::int32_t questionnairesAnswered = 0;
  std::int32_t filesDownloaded = 0;
  std::int32_t filesUploaded = 0;
  std::int32_t messagesLeft = 0;
  std::int32_t commentsToSysop = 0;
  std::int32_t timeExceeded = 0;
  std::int32_t droppedCarriers = 0;
  std::int32_t sleepDisconnects = 0;
  std::int32_t forcedOff = 0;
  std::int32_t mailDownloads = 0;  // no line adds to it
  std::int32_t mailUploads = 0;    // no line adds to it
};

// Adds 1 to a counter; past 2147483647 fails with code 6 in the step last
// passed.
inline void countOne(std::int32_t& counter) {
  if (counter == INT32_MAX) fail(ERR_OVERFLOW);
  ++counter;
}

}  // namespace logtaly
