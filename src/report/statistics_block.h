// SPDX-License-Identifier: MIT
// The statistics block of the bulletin: the run's counters as eleven lines of
// three labelled values (ten when the BBS-errors line is left out), with
// "N/A" where a setting switches a statistic off.
#pragma once

#include <string>
#include <vector>

#include "config/config.h"
#include "scan/log_statistics.h"

namespace logtaly {

// Decimal texts of the counters the block prints: digits only, "-" in front
// of a negative value, no blanks.
struct CounterTexts {
  std::string callCount;
  std::string droppedCarriers;
  std::string timeExceeded;
  std::string newUsers;
  std::string localLogons;
  std::string fastLogons;
  std::string sleepDisconnects;
  std::string forcedOff;
  std::string bbsErrorLines;
  std::string newFilesListed;
  std::string chatEntered;
  std::string questionnairesAnswered;
  std::string commentsToSysop;
  std::string mailUploads;
  std::string mailDownloads;
  std::string messagesLeft;
  std::string filesDownloaded;
  std::string filesUploaded;
  std::string filesViewed;
  std::string newslettersRead;
  std::string bulletinsRead;
  std::string birthdays;
  std::string doorsEntered;
  std::string sysopPaged;
  std::string statsViewed;
  std::string calls1200;
  std::string calls2400;
  std::string calls9600;
  std::string calls14400;
  std::string calls19200;
  std::string calls38400Plus;
};

CounterTexts countersToText(const LogStatistics& stats);

// Blanks in front of `text` up to `width`; a longer text is left whole.
std::string padLeft(const std::string& text, std::size_t width);

// The block's lines. LOCAL LOGONS shows "N/A" when local logons are left out,
// BBS ERRORS when the errors line is switched off; when the errors line is
// omitted the new-files count takes the BBS-errors place and its own line is
// left out.
std::vector<std::string> statisticsBlock(const CounterTexts& counts, const Config& config);

}  // namespace logtaly
