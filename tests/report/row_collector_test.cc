// SPDX-License-Identifier: MIT
#include "report/row_collector.h"

#include <gtest/gtest.h>

#include <string>

#include "base/step.h"
#include "report/caller_row.h"
#include "report/report_test_text.h"
#include "scan/log_statistics.h"
#include "support/cfg_builder.h"
#include "support/failure_of.h"
#include "support/fixed_memory.h"

namespace logtaly {
namespace {

struct Collector {
  explicit Collector(const char* scope, bool longLogMode = false,
                     std::int64_t textBudget = INT64_MAX)
      : config(testing::settingsOf({.scope = scope})),
        memory(500000, textBudget),
        collector(rows, config, memory, longLogMode) {}

  // Counts one more call and hands it over with its number.
  AfterCall next() {
    // Counted before the hand-over, so the first call of a fresh log has number 1 and goes to slot
    // 1.
    ++stats.callCount;
    return collector.callEnded(call, stats.callCount);
  }

  RowBuffer rows;
  LogStatistics stats;  // the scan's count of calls
  Config config;
  FixedMemory memory;
  CallRecord call = testing::sampleCall();
  RowCollector collector;
};

// Rows take the slots one after the other: calls counted without a row (a
// header given up) leave no slot empty, so the table gets no empty line.
TEST(RowCollector, RowsTakeTheSlotsInOrderWhateverTheCallNumber) {
  for (const char* scope : {"D", "E"}) {
    SCOPED_TRACE(scope);
    Collector c(scope);
    c.stats.callCount = 4;  // calls counted and given up before
    EXPECT_EQ(c.next(), AfterCall::Continue);
    ++c.stats.callCount;  // and one more between
    EXPECT_EQ(c.next(), AfterCall::Continue);
    EXPECT_EQ(c.rows[1], composeCallerRow(c.call, *scope == 'E'));
    EXPECT_EQ(c.rows[2], composeCallerRow(c.call, *scope == 'E'));
    EXPECT_TRUE(c.rows[3].empty());
    EXPECT_EQ(c.collector.rowsToWrite(), 2);
    EXPECT_EQ(c.collector.boxEnd(false), 3) << "two rows stored, plus one";
  }
}

TEST(RowCollector, RowLimitStopsReadingWithoutLongLogMode) {
  const struct {
    const char* scope;
    int callsBefore;  // counted before the call handed over
    int rowsBefore;   // rows stored before it
    AfterCall after;
  } cases[] = {
      // DAILY counts calls, ENTIRE rows.
      {"D", 247, 0, AfterCall::Continue},      {"D", 248, 0, AfterCall::StopReading},
      {"D", 249, 0, AfterCall::StopReading},   {"D", 248, 240, AfterCall::StopReading},
      {"E", 259, 247, AfterCall::Continue},    {"E", 259, 248, AfterCall::StopReading},
      {"E", 400, 248, AfterCall::StopReading},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.scope) + " " + std::to_string(k.callsBefore));
    Collector c(k.scope);
    c.stats.callCount = static_cast<std::int32_t>(k.callsBefore - k.rowsBefore);
    for (int i = 0; i < k.rowsBefore; ++i) ASSERT_EQ(c.next(), AfterCall::Continue);
    c.stats.callCount = static_cast<std::int32_t>(k.callsBefore);
    EXPECT_EQ(c.next(), k.after);
    EXPECT_EQ(c.collector.rowsToWrite(), k.rowsBefore + 1);
    if (k.after == AfterCall::StopReading) {
      EXPECT_EQ(lastStep(), Step::StopAtRowLimit);
      EXPECT_EQ(c.collector.boxEnd(false), k.rowsBefore + 1) << "the rows stored";
    }
    EXPECT_FALSE(c.rows[static_cast<std::size_t>(k.rowsBefore + 1)].empty());
  }
}

TEST(RowCollector, LongLogModeHandsOverBatchesAndCountsFromSlotOneAfter) {
  Collector c("D", /*longLogMode=*/true);
  for (int i = 1; i < 249; ++i) ASSERT_EQ(c.next(), AfterCall::Continue) << i;
  EXPECT_EQ(c.next(), AfterCall::HandOverBatch);
  EXPECT_EQ(lastStep(), Step::HandOverBatch);
  EXPECT_EQ(c.collector.rowsToWrite(), 249);
  EXPECT_EQ(c.collector.boxEnd(true), 249);

  // As the writer leaves it after the batch.
  for (std::string& row : c.rows) row.clear();
  c.collector.startNextBatch();
  EXPECT_EQ(c.next(), AfterCall::Continue);
  EXPECT_FALSE(c.rows[1].empty()) << "the slots count from 1 again";
  // Calls given up in a later batch take no slot either.
  c.stats.callCount += 200;
  for (int i = 2; i < 249; ++i) ASSERT_EQ(c.next(), AfterCall::Continue) << i;
  EXPECT_EQ(c.next(), AfterCall::HandOverBatch) << "249 rows stored since the last batch";
  EXPECT_EQ(c.stats.callCount, 698);
  EXPECT_EQ(c.collector.rowsToWrite(), 249);
  EXPECT_TRUE(c.rows[250].empty());
}

TEST(RowCollector, TextMemoryRunningOutFailsWithCode14) {
  Collector c("D", false, /*textBudget=*/100);  // less than one row
  EXPECT_EQ(testing::failureCode([&] { c.next(); }), 14);
  EXPECT_TRUE(c.rows[1].empty());
}

}  // namespace
}  // namespace logtaly
