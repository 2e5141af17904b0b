// SPDX-License-Identifier: MIT
#include "report/row_collector.h"

#include <gtest/gtest.h>

#include <string>

#include "base/failure.h"
#include "base/step.h"
#include "report/caller_row.h"
#include "scan/log_statistics.h"
#include "support/cfg_builder.h"
#include "support/fixed_memory.h"

namespace logtaly {
namespace {

CallRecord endedCall() {
  CallRecord call;
  call.timeOn = "14:02";
  call.callerName = "SAMPLE USER";
  call.callerFrom = "ANYTOWN, ST";
  call.timeOff = "14:20";
  call.connectSpeed = "2400";
  call.minutesOnline = "18";
  call.callDate = "12/21";
  return call;
}

struct Collector {
  explicit Collector(const char* scope, bool longLogMode = false,
                     std::int64_t textBudget = INT64_MAX)
      : config(testing::settingsOf({.scope = scope})),
        memory(500000, textBudget),
        collector(rows, config, memory, longLogMode) {}

  // Counts one more call and hands it over with its number.
  AfterCall next() {
    ++stats.callCount;
    return collector.callEnded(call, stats.callCount);
  }

  RowBuffer rows;
  LogStatistics stats;  // the scan's count of calls
  Config config;
  FixedMemory memory;
  CallRecord call = endedCall();
  RowCollector collector;
};

TEST(RowCollector, RowGoesToTheSlotOfItsCallNumber) {
  Collector c("D");
  c.stats.callCount = 6;
  EXPECT_EQ(c.next(), AfterCall::Continue);
  EXPECT_EQ(c.rows[7], composeCallerRow(c.call, false));
  EXPECT_TRUE(c.rows[6].empty());
  EXPECT_EQ(c.collector.slotsToWrite(c.stats.callCount), 7);
  EXPECT_EQ(c.collector.boxEnd(false, 7), 8);
}

TEST(RowCollector, EntireRowsCountInTheirOwnCursor) {
  Collector c("E");
  c.stats.callCount = 4;  // calls counted and given up before
  c.next();
  c.next();
  EXPECT_EQ(c.rows[5], composeCallerRow(c.call, true));
  EXPECT_EQ(c.collector.slotsToWrite(c.stats.callCount), 6);
  EXPECT_EQ(c.collector.boxEnd(false, 6), 3) << "two rows stored: the cursor is at 3";
}

TEST(RowCollector, RowLimitStopsReadingWithoutLongLogMode) {
  const struct {
    const char* scope;
    int callsBefore;  // counted before the call handed over
    int rowsBefore;   // rows stored before it
    AfterCall after;
  } cases[] = {
      {"D", 247, 0, AfterCall::Continue},      {"D", 248, 0, AfterCall::StopReading},
      {"D", 249, 0, AfterCall::StopReading},   {"E", 259, 247, AfterCall::Continue},
      {"E", 259, 248, AfterCall::StopReading},
  };
  for (const auto& k : cases) {
    Collector c(k.scope);
    c.stats.callCount = static_cast<std::int32_t>(k.callsBefore - k.rowsBefore);
    for (int i = 0; i < k.rowsBefore; ++i) ASSERT_EQ(c.next(), AfterCall::Continue);
    c.stats.callCount = static_cast<std::int32_t>(k.callsBefore);
    EXPECT_EQ(c.next(), k.after) << k.scope << " " << k.callsBefore;
    if (k.after == AfterCall::StopReading) {
      EXPECT_EQ(lastStep(), Step::StopAtRowLimit);
      EXPECT_EQ(c.collector.boxEnd(false, c.collector.slotsToWrite(c.stats.callCount)), 249);
    }
    EXPECT_FALSE(c.rows[static_cast<std::size_t>(k.callsBefore + 1)].empty());
  }
}

TEST(RowCollector, LongLogModeHandsOverBatchesAndCountsFromSlotOneAfter) {
  Collector c("D", /*longLogMode=*/true);
  for (int i = 1; i < 249; ++i) ASSERT_EQ(c.next(), AfterCall::Continue) << i;
  EXPECT_EQ(c.next(), AfterCall::HandOverBatch);
  EXPECT_EQ(lastStep(), Step::HandOverBatch);
  EXPECT_EQ(c.collector.slotsToWrite(c.stats.callCount), 249);
  EXPECT_EQ(c.collector.boxEnd(true, 249), 249);

  // As the writer leaves it after the batch.
  for (std::string& row : c.rows) row.clear();
  c.collector.startNextBatch(c.stats.callCount);
  EXPECT_EQ(c.next(), AfterCall::Continue);
  EXPECT_FALSE(c.rows[1].empty()) << "slot is callCount less the calls already written";
  for (int i = 2; i < 249; ++i) ASSERT_EQ(c.next(), AfterCall::Continue) << i;
  EXPECT_EQ(c.next(), AfterCall::HandOverBatch) << "249 rows stored since the last batch";
  EXPECT_EQ(c.stats.callCount, 498);
}

TEST(RowCollector, LongLogModeHandsOverWhenTheLastSlotFills) {
  Collector c("D", /*longLogMode=*/true);
  for (int i = 1; i < 249; ++i) ASSERT_EQ(c.next(), AfterCall::Continue) << i;
  ASSERT_EQ(c.next(), AfterCall::HandOverBatch);
  c.collector.startNextBatch(c.stats.callCount);
  // Calls given up leave slots empty: 100 rows reach slot 300.
  c.stats.callCount += 200;
  for (int i = 1; i < 100; ++i) ASSERT_EQ(c.next(), AfterCall::Continue) << i;
  EXPECT_EQ(c.next(), AfterCall::HandOverBatch);
  EXPECT_FALSE(c.rows[300].empty());
  EXPECT_EQ(c.collector.slotsToWrite(c.stats.callCount), 300);
}

TEST(RowCollector, SlotPastTheBufferFailsWithCode9) {
  for (const char* scope : {"D", "E"}) {
    Collector c(scope);
    c.stats.callCount = 300;
    try {
      c.next();
      ADD_FAILURE() << "no failure in " << scope;
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.errorCode, 9);
      EXPECT_EQ(failure.step, *scope == 'E' ? Step::StoreEntireRow : Step::StoreRow);
    }
  }
}

TEST(RowCollector, TextMemoryRunningOutFailsWithCode14) {
  Collector c("D", false, /*textBudget=*/100);  // less than one row
  try {
    c.next();
    ADD_FAILURE() << "no failure";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.errorCode, 14);
  }
  EXPECT_TRUE(c.rows[1].empty());
}

}  // namespace
}  // namespace logtaly
