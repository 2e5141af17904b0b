// SPDX-License-Identifier: MIT
// The non-zero counters of a LogStatistics as "name=value" words, so a test can
// state in one text which counters a line moved and that no other one did.
#pragma once

#include <string>

#include "scan/log_statistics.h"

namespace logtaly::testing {

inline std::string countersText(const LogStatistics& stats) {
  struct Named {
    const char* name;
    std::int32_t LogStatistics::*counter;
  };
  static constexpr Named COUNTERS[] = {
      {"callCount", &LogStatistics::callCount},
      {"calls1200", &LogStatistics::calls1200},
      {"calls2400", &LogStatistics::calls2400},
      {"calls9600", &LogStatistics::calls9600},
      {"calls14400", &LogStatistics::calls14400},
      {"calls19200", &LogStatistics::calls19200},
      {"calls38400Plus", &LogStatistics::calls38400Plus},
      {"localLogons", &LogStatistics::localLogons},
      {"bbsErrorLines", &LogStatistics::bbsErrorLines},
      {"birthdays", &LogStatistics::birthdays},
      {"bulletinsRead", &LogStatistics::bulletinsRead},
      {"newslettersRead", &LogStatistics::newslettersRead},
      {"doorsEntered", &LogStatistics::doorsEntered},
      {"newUsers", &LogStatistics::newUsers},
      {"sysopPaged", &LogStatistics::sysopPaged},
      {"newFilesListed", &LogStatistics::newFilesListed},
      {"statsViewed", &LogStatistics::statsViewed},
      {"filesViewed", &LogStatistics::filesViewed},
      {"chatEntered", &LogStatistics::chatEntered},
      {"fastLogons", &LogStatistics::fastLogons},
      {"questionnairesAnswered", &LogStatistics::questionnairesAnswered},
      {"filesDownloaded", &LogStatistics::filesDownloaded},
      {"filesUploaded", &LogStatistics::filesUploaded},
      {"messagesLeft", &LogStatistics::messagesLeft},
      {"commentsToSysop", &LogStatistics::commentsToSysop},
      {"timeExceeded", &LogStatistics::timeExceeded},
      {"droppedCarriers", &LogStatistics::droppedCarriers},
      {"sleepDisconnects", &LogStatistics::sleepDisconnects},
      {"forcedOff", &LogStatistics::forcedOff},
      {"mailDownloads", &LogStatistics::mailDownloads},
      {"mailUploads", &LogStatistics::mailUploads},
  };
  std::string text;
  for (const Named& named : COUNTERS) {
    const int value = stats.*named.counter;
    if (value == 0) continue;
    if (!text.empty()) text += ' ';
    text += std::string(named.name) + "=" + std::to_string(value);
  }
  return text;
}

}  // namespace logtaly::testing
