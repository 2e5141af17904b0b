// SPDX-License-Identifier: MIT
// What the bulletin's statistics block shows: one item per value, with the
// counter it shows, its place (the line of the block, counted with the
// BBS-errors line, and the slot along that line), its label and the rule by
// which the settings switch it. The block (statistics_block.h) is laid out
// from this table alone, and the tests read their counter names from it.
//
// Entries are written with designated names and must stay in reading order
// (line, then slot): the checks below refuse a table whose places are out of
// order, that leaves a counter out or that shows one twice.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "scan/log_statistics.h"

namespace logtaly {

// How the settings decide an item's value.
enum class ItemRule {
  Count,                  // always the counter
  LocalLogons,            // "N/A" when local logons are left out
  BbsErrors,              // "N/A" when the errors line says so; left out when it is omitted
  NewFilesInErrorsPlace,  // only when the errors line is omitted: the BBS errors place
  NewFilesLine,           // left out when the errors line is omitted
};

struct StatisticsItem {
  std::int32_t LogStatistics::*counter;
  int line;  // 1 to 11
  int slot;  // 1 to 3
  // Every label ends in "@0F@", so every value shows in bright white.
  std::string_view label;
  ItemRule rule = ItemRule::Count;
};

inline constexpr int STATISTICS_LINES = 11;
inline constexpr int SLOTS_PER_LINE = 3;
// The line whose first two values are a column wider.
inline constexpr int SPEEDS_FROM_1200_LINE = 10;

inline constexpr StatisticsItem STATISTICS_ITEMS[] = {
    {.counter = &LogStatistics::callCount,
     .line = 1,
     .slot = 1,
     .label = " @05@N@0D@U@07@M@08@BER @05@0@0D@F @05@C@0D@A@07@L@08@LS.: @0F@"},
    {.counter = &LogStatistics::droppedCarriers,
     .line = 1,
     .slot = 2,
     .label = "@09@D@0B@R@07@0@08@PPED @09@C@0B@A@07@R@08@RiERS: @0F@"},
    {.counter = &LogStatistics::timeExceeded,
     .line = 1,
     .slot = 3,
     .label = "@05@T@0D@i@07@M@08@E @05@E@0D@X@07@C@08@EEDED..........: @0F@"},

    {.counter = &LogStatistics::newUsers,
     .line = 2,
     .slot = 1,
     .label = " @05@N@0D@E@07@W @05@U@0D@S@07@E@08@RS.......: @0F@"},
    {.counter = &LogStatistics::localLogons,
     .line = 2,
     .slot = 2,
     .label = "@09@L@0B@0@07@C@08@AL @09@L@0B@0@07@G@08@0NS....: @0F@",
     .rule = ItemRule::LocalLogons},
    {.counter = &LogStatistics::fastLogons,
     .line = 2,
     .slot = 3,
     .label = "@05@F@0D@A@07@S@08@T @05@L@0D@0@07@G@08@0NS @05@A@0D@L@07@L@08@0WED....: @0F@"},

    {.counter = &LogStatistics::sleepDisconnects,
     .line = 3,
     .slot = 1,
     .label = " @05@S@0D@L@07@E@08@EP @05@D@0D@i@07@S@08@C0NNECT: @0F@"},
    {.counter = &LogStatistics::forcedOff,
     .line = 3,
     .slot = 2,
     .label = "@09@F@0B@0@07@R@08@CED @09@0@0B@F@07@F@08@......: @0F@"},
    {.counter = &LogStatistics::bbsErrorLines,
     .line = 3,
     .slot = 3,
     .label = "@05@B@0D@B@07@S  @05@E@0D@R@07@R@08@0RS.............: @0F@",
     .rule = ItemRule::BbsErrors},
    {.counter = &LogStatistics::newFilesListed,
     .line = 3,
     .slot = 3,
     .label = "@05@N@0D@E@07@W @05@F@0D@i@07@L@08@ES @05@L@0D@i@07@S@08@TED.......: @0F@",
     .rule = ItemRule::NewFilesInErrorsPlace},

    {.counter = &LogStatistics::chatEntered,
     .line = 4,
     .slot = 1,
     .label = " @05@w@0D@c@07@C@08@HAT @05@E@0D@X@07@E@08@CUTED.: @0F@"},
    {.counter = &LogStatistics::questionnairesAnswered,
     .line = 4,
     .slot = 2,
     .label = "@09@Q@0B@u@07@e@08@stionaire @09@A@0B@n@07@s@08@: @0F@"},
    {.counter = &LogStatistics::commentsToSysop,
     .line = 4,
     .slot = 3,
     .label = "@05@C@0D@0@07@M@08@MENTS @05@T@0D@0 @05@S@0D@Y@07@S@08@0P......: @0F@"},

    {.counter = &LogStatistics::mailUploads,
     .line = 5,
     .slot = 1,
     .label = " @05@w@0D@c@07@M@08@AiL @05@U@0D@P@07@L@08@0ADS..: @0F@"},
    {.counter = &LogStatistics::mailDownloads,
     .line = 5,
     .slot = 2,
     .label = "@09@w@0B@c@07@M@08@AiL @09@D@0B@0@07@W@08@NL0ADS: @0F@"},
    {.counter = &LogStatistics::messagesLeft,
     .line = 5,
     .slot = 3,
     .label = "@05@0@0D@N@07@-@08@LiNE @05@M@0D@E@07@S@08@SAGES LEFT..: @0F@"},

    {.counter = &LogStatistics::filesDownloaded,
     .line = 6,
     .slot = 1,
     .label = " @05@F@0D@i@07@L@08@ES @05@D@0D@0@07@W@08@NL0ADED: @0F@"},
    {.counter = &LogStatistics::filesUploaded,
     .line = 6,
     .slot = 2,
     .label = "@09@F@0B@i@07@L@08@ES @09@U@0B@P@07@L@08@0ADED..: @0F@"},
    {.counter = &LogStatistics::filesViewed,
     .line = 6,
     .slot = 3,
     .label = "@05@C@0D@0@07@M@08@PRESSED @05@F@0D@i@07@L@08@ES @05@V@0D@i@07@E@08@WED: @0F@"},

    {.counter = &LogStatistics::newslettersRead,
     .line = 7,
     .slot = 1,
     .label = " @05@N@0D@E@07@W@08@SLETTER @05@R@0D@E@07@A@08@D.: @0F@"},
    {.counter = &LogStatistics::bulletinsRead,
     .line = 7,
     .slot = 2,
     .label = "@09@B@0B@U@07@L@08@LETiNS @09@R@0B@E@07@A@08@D..: @0F@"},
    {.counter = &LogStatistics::birthdays,
     .line = 7,
     .slot = 3,
     .label = "@05@B@0D@i@07@R@08@THDAYS   @05@T@0D@0@07@D@08@AY......: @0F@"},

    {.counter = &LogStatistics::doorsEntered,
     .line = 8,
     .slot = 1,
     .label = " @05@D@0D@0@07@0@08@RS @05@E@0D@N@07@T@08@ERED...: @0F@"},
    {.counter = &LogStatistics::sysopPaged,
     .line = 8,
     .slot = 2,
     .label = "@09@S@0B@Y@07@S@08@0P @09@P@0B@A@07@G@08@ED.....: @0F@"},
    {.counter = &LogStatistics::statsViewed,
     .line = 8,
     .slot = 3,
     .label = "@05@S@0D@T@07@A@08@TiSTiCS  @05@V@0D@i@07@E@08@WED.....: @0F@"},

    {.counter = &LogStatistics::newFilesListed,
     .line = 9,
     .slot = 1,
     .label = " @05@N@0D@E@07@W @05@F@0D@i@07@L@08@ES @05@L@0D@i@07@S@08@TED: @0F@",
     .rule = ItemRule::NewFilesLine},

    {.counter = &LogStatistics::calls1200,
     .line = SPEEDS_FROM_1200_LINE,
     .slot = 1,
     .label = "  @0D@1@07@2@08@00 @05@B@0D@A@07@U@08@D @05@C@0D@A@07@L@08@LS: @0F@"},
    {.counter = &LogStatistics::calls2400,
     .line = SPEEDS_FROM_1200_LINE,
     .slot = 2,
     .label = "@0B@2@07@4@08@00 @09@B@0B@A@07@U@08@D @09@C@0B@A@07@L@08@LS: @0F@"},
    {.counter = &LogStatistics::calls9600,
     .line = SPEEDS_FROM_1200_LINE,
     .slot = 3,
     .label = "@0D@9@07@6@08@00  @05@B@0D@A@07@U@08@D @05@C@0D@A@07@L@08@LS......: @0F@"},

    {.counter = &LogStatistics::calls14400,
     .line = 11,
     .slot = 1,
     .label = " @05@1@0D@4@07@4@08@00 @05@B@0D@A@07@U@08@D @05@C@0D@A@07@L@08@LS: @0F@"},
    {.counter = &LogStatistics::calls19200,
     .line = 11,
     .slot = 2,
     .label = "@09@1@0B@9@07@2@08@00 @09@B@0B@A@07@U@08@D @09@C@0B@A@07@L@08@LS: @0F@"},
    {.counter = &LogStatistics::calls38400Plus,
     .line = 11,
     .slot = 3,
     .label = "@05@3@0D@8@07@4@08@00+ @05@B@0D@A@07@U@08@D @05@C@0D@A@07@L@08@LS......: @0F@"},
};

inline constexpr std::size_t STATISTICS_ITEM_COUNT = std::size(STATISTICS_ITEMS);

namespace statistics_table_checks {

// Two items share a place only where the new-files count takes the place of
// the BBS errors.
constexpr bool sharePlaceAsAlternatives(const StatisticsItem& a, const StatisticsItem& b) {
  return a.rule == ItemRule::BbsErrors && b.rule == ItemRule::NewFilesInErrorsPlace;
}

constexpr bool inReadingOrder() {
  for (std::size_t i = 0; i < STATISTICS_ITEM_COUNT; ++i) {
    const StatisticsItem& item = STATISTICS_ITEMS[i];
    if (item.line < 1 || item.line > STATISTICS_LINES) return false;
    if (item.slot < 1 || item.slot > SLOTS_PER_LINE) return false;
    if (i == 0) {
      if (item.line != 1 || item.slot != 1) return false;
      continue;
    }
    const StatisticsItem& before = STATISTICS_ITEMS[i - 1];
    const bool nextSlot = item.line == before.line && item.slot == before.slot + 1;
    const bool nextLine = item.line == before.line + 1 && item.slot == 1;
    const bool samePlace = item.line == before.line && item.slot == before.slot;
    if (!nextSlot && !nextLine && !(samePlace && sharePlaceAsAlternatives(before, item))) {
      return false;
    }
  }
  return STATISTICS_ITEMS[STATISTICS_ITEM_COUNT - 1].line == STATISTICS_LINES;
}

// How many items show `counter`.
constexpr int itemsShowing(std::int32_t LogStatistics::*counter) {
  int count = 0;
  for (const StatisticsItem& item : STATISTICS_ITEMS) count += item.counter == counter ? 1 : 0;
  return count;
}

// Every item shows a counter of its own, except that the new-files count has
// two places, one for each choice of the errors line.
constexpr bool eachCounterOnce() {
  for (const StatisticsItem& item : STATISTICS_ITEMS) {
    const bool twoPlaces =
        item.rule == ItemRule::NewFilesLine || item.rule == ItemRule::NewFilesInErrorsPlace;
    if (item.counter == nullptr || itemsShowing(item.counter) != (twoPlaces ? 2 : 1)) return false;
  }
  return true;
}

// The number of counters the items show.
constexpr std::size_t countersShown() {
  std::size_t count = 0;
  for (std::size_t i = 0; i < STATISTICS_ITEM_COUNT; ++i) {
    bool shownBefore = false;
    for (std::size_t j = 0; j < i; ++j) {
      shownBefore = shownBefore || STATISTICS_ITEMS[j].counter == STATISTICS_ITEMS[i].counter;
    }
    count += shownBefore ? 0 : 1;
  }
  return count;
}

constexpr bool labelsEndInWhite() {
  for (const StatisticsItem& item : STATISTICS_ITEMS) {
    if (!item.label.ends_with("@0F@")) return false;
  }
  return true;
}

static_assert(inReadingOrder(), "items in reading order, one place each");
static_assert(eachCounterOnce(), "no counter shown twice");
static_assert(sizeof(LogStatistics) == sizeof(std::int32_t) * countersShown(),
              "a counter of LogStatistics without a place in the block");
static_assert(labelsEndInWhite(), "values show in bright white");

}  // namespace statistics_table_checks

}  // namespace logtaly
