// SPDX-License-Identifier: MIT
// The non-zero counters of a LogStatistics as "NAME=value" words, so a test can
// state in one text which counters a line moved and that no other one did.
// Each counter is named as the bulletin's statistics block shows it: its
// label's visible text without the dots and the colon (" NEW USERS.......: "
// gives "NEW USERS"), so a test of the counting also pins which statistic of
// the bulletin a line adds to. The counters come in the block's reading order.
#pragma once

#include <string>
#include <string_view>

#include "report/statistics_table.h"
#include "scan/log_statistics.h"
#include "support/bulletin_lines.h"

namespace logtaly::testing {

// The name of a counter in countersText.
inline std::string counterName(const StatisticsItem& item) {
  std::string name = visibleText(item.label);
  const std::size_t first = name.find_first_not_of(' ');
  const std::size_t last = name.find_last_not_of(".: ");
  return name.substr(first, last + 1 - first);
}

inline std::string countersText(const LogStatistics& stats) {
  std::string text;
  for (std::size_t i = 0; i < STATISTICS_ITEM_COUNT; ++i) {
    const StatisticsItem& item = STATISTICS_ITEMS[i];
    bool namedBefore = false;
    for (std::size_t j = 0; j < i; ++j) namedBefore |= STATISTICS_ITEMS[j].counter == item.counter;
    const int value = stats.*item.counter;
    if (namedBefore || value == 0) continue;
    if (!text.empty()) text += ", ";
    text += counterName(item) + "=" + std::to_string(value);
  }
  return text;
}

}  // namespace logtaly::testing
