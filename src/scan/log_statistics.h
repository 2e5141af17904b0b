// The run's counters. Each is 16-bit signed, 0 at the start, never reset;
// going past 32767 fails with error code 6 (overflow) in the step last passed.
#pragma once

#include <cstdint>

#include "base/error_codes.h"
#include "base/failure.h"

namespace logtaly {

struct LogStatistics {
  std::int16_t callCount = 0;
  std::int16_t calls1200 = 0;
  std::int16_t calls2400 = 0;
  std::int16_t calls9600 = 0;
  std::int16_t calls14400 = 0;
  std::int16_t calls19200 = 0;
  std::int16_t calls38400Plus = 0;
  std::int16_t localLogons = 0;
  std::int16_t bbsErrorLines = 0;
  std::int16_t birthdays = 0;
  std::int16_t bulletinsRead = 0;
  std::int16_t newslettersRead = 0;
  std::int16_t doorsEntered = 0;
  std::int16_t newUsers = 0;
  std::int16_t sysopPaged = 0;
  std::int16_t newFilesListed = 0;
  std::int16_t statsViewed = 0;
  std::int16_t filesViewed = 0;
  std::int16_t chatEntered = 0;
  std::int16_t fastLogons = 0;
  std::int16_t questionnairesAnswered = 0;
  std::int16_t filesDownloaded = 0;
  std::int16_t filesUploaded = 0;
  std::int16_t messagesLeft = 0;
  std::int16_t commentsToSysop = 0;
  std::int16_t timeExceeded = 0;
  std::int16_t droppedCarriers = 0;
  std::int16_t sleepDisconnects = 0;
  std::int16_t forcedOff = 0;
  std::int16_t mailDownloads = 0;  // no line adds to it
  std::int16_t mailUploads = 0;    // no line adds to it
};

// Adds 1 to a counter; past 32767 fails with code 6 in the step last passed.
inline void countOne(std::int16_t& counter) {
  if (counter == INT16_MAX) fail(ERR_OVERFLOW);
  ++counter;
}

}  // namespace logtaly
