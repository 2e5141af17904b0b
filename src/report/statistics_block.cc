// SPDX-License-Identifier: MIT
#include "report/statistics_block.h"

#include "base/step.h"

namespace logtaly {

namespace {

constexpr const char* SWITCHED_OFF = "N/A";
constexpr std::size_t VALUE_WIDTH = 6;
constexpr std::size_t WIDE_VALUE_WIDTH = 7;

// An empty result drops the item together with its label, while "N/A" keeps the label and fills
// the value's place. The BbsErrors and NewFilesInErrorsPlace tests are opposites, so exactly one
// of the two items fills their common slot.
std::optional<std::string> shownValue(const StatisticsItem& item, const LogStatistics& stats,
                                      const Switches& switches) {
  const bool errorsLineOmitted = switches.errorsLine == ErrorsLine::Omitted;
  switch (item.rule) {
    case ItemRule::Count:
      break;
    case ItemRule::LocalLogons:
      if (switches.localLogons == LocalLogons::LeftOut) return SWITCHED_OFF;
      break;
    case ItemRule::BbsErrors:
      if (errorsLineOmitted) return std::nullopt;
      if (switches.errorsLine == ErrorsLine::NotAvailable) return SWITCHED_OFF;
      break;
    case ItemRule::NewFilesInErrorsPlace:
      if (!errorsLineOmitted) return std::nullopt;
      break;
    case ItemRule::NewFilesLine:
      if (errorsLineOmitted) return std::nullopt;
      break;
  }
  return std::to_string(stats.*item.counter);
}

std::size_t valueWidth(const StatisticsItem& item) {
  // The last value of a line has nothing to align after it; width 0 makes padLeft return it whole.
  if (item.slot == SLOTS_PER_LINE) return 0;
  return item.line == SPEEDS_FROM_1200_LINE ? WIDE_VALUE_WIDTH : VALUE_WIDTH;
}

}  // namespace

StatisticsValues statisticsValues(const LogStatistics& stats, const Switches& switches) {
  const StepScope toText(Step::CountersToText);
  StatisticsValues values;
  for (std::size_t i = 0; i < STATISTICS_ITEM_COUNT; ++i) {
    values[i] = shownValue(STATISTICS_ITEMS[i], stats, switches);
  }
  return values;
}

std::string padLeft(const std::string& value, std::size_t width) {
  return value.size() >= width ? value : std::string(width - value.size(), ' ') + value;
}

std::vector<std::string> statisticsBlock(const StatisticsValues& values) {
  std::vector<std::string> lines;
  int lineNumber = 0;
  std::size_t surplus = 0;  // what the last value took beyond its column
  for (std::size_t i = 0; i < STATISTICS_ITEM_COUNT; ++i) {
    // Skipped before the line test, so a line whose items are all left out never gets opened.
    if (!values[i]) continue;
    const StatisticsItem& item = STATISTICS_ITEMS[i];
    const std::string& value = *values[i];
    if (item.line != lineNumber) {
      lines.emplace_back();
      lineNumber = item.line;
      // The last slot has width 0, so its whole value counts as surplus; without this reset it
      // would eat the padding of the next line's first value.
      surplus = 0;
    }
    const std::size_t width = valueWidth(item);
    // With width 6, a first value of 1234567 leaves a surplus of 1, so the second has room 5 and
    // 42 gets three blanks instead of four.
    const std::size_t room = width > surplus ? width - surplus : 0;
    lines.back() += item.label;
    lines.back() += padLeft(value, room);
    surplus = value.size() > room ? value.size() - room : 0;
  }
  return lines;
}

}  // namespace logtaly
