// SPDX-License-Identifier: MIT
// The statistics block of the bulletin: the items of the statistics table
// (statistics_table.h) as eleven lines of three labelled values, ten when the
// BBS-errors line is left out. What each item shows is decided first, from
// the counters and the settings; the lines are then laid out from the values
// alone.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "config/switches.h"
#include "report/statistics_table.h"
#include "scan/log_statistics.h"

namespace logtaly {

// The value of each item of STATISTICS_ITEMS, at the item's index: the
// counter's decimal text (digits only, "-" in front of a negative value, no
// blanks), "N/A" where a setting switches the statistic off, or nothing for
// an item the settings leave out.
using StatisticsValues = std::array<std::optional<std::string>, STATISTICS_ITEM_COUNT>;

// LOCAL LOGONS shows "N/A" when local logons are left out, BBS
// ERRORS when the errors line says so; when the errors line is omitted the
// new-files count takes the BBS-errors place and its own line is left out.
// The decisions depend on the settings only, never on the counts.
StatisticsValues statisticsValues(const LogStatistics& stats, const Switches& switches);

// Blanks in front of `text` up to `width`; a longer text is left whole.
std::string padLeft(const std::string& text, std::size_t width);

// The block's lines: per line, each label and its value, values 1 and 2
// right-aligned to 6 columns (7 in the line of 1200 and 2400 baud), value 3
// not padded. A value wider than its column is written whole and takes its
// surplus out of the pad blanks of the value after it, so that value keeps
// its place while there are blanks to take. A line without values is left
// out.
std::vector<std::string> statisticsBlock(const StatisticsValues& values);

}  // namespace logtaly
