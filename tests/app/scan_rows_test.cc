// SPDX-License-Identifier: MIT
// The caller rows a scan leaves in the row buffer: each ended call's row in the
// slot of its call number, the row limit without "/O", and batches with it.
#include <gtest/gtest.h>

#include <string>

#include "app/scan_run.h"
#include "scan/scan_test_logs.h"

namespace logtaly {
namespace {

using testing::ScanRun;

// Slot 3 must stay empty: the log's earlier call is not from today, so only two calls may store a
// row.
TEST(ScanIntoRows, DailyRowsOfTodaysCalls) {
  ScanRun r;
  r.openDaily(testing::twoCallsTodayAfterYesterday());
  EXPECT_EQ(r.scan(), ScanStop::EndOfLog);
  EXPECT_TRUE(r.has(1, "@0C@SAMPLE USER "));
  EXPECT_TRUE(r.has(1, "@CF@C@0A@N@08@*"));
  EXPECT_TRUE(r.has(1, "@07@ 18    "));
  EXPECT_TRUE(r.has(2, "@0C@SECOND "));
  EXPECT_TRUE(r.has(2, "@07@ 10    "));
  EXPECT_TRUE(r.run.rows[3].empty());
}

// The first line is read when the log is opened, before the scan starts. The scan has to take the
// header from that line, or FIRST would be lost and SECOND would move up to slot 1.
TEST(ScanIntoRows, FirstLineOfTodayGivesTheFirstRow) {
  ScanRun r;
  r.openDaily(testing::todayOnTheFirstLine());
  r.scan();
  EXPECT_TRUE(r.has(1, "@0C@FIRST "));
  EXPECT_TRUE(r.has(2, "@0C@SECOND "));
}

TEST(ScanIntoRows, GivenUpHeaderTakesNoSlot) {
  ScanRun r;
  r.openDaily(testing::firstHeaderWithoutBracket());
  r.scan();
  EXPECT_TRUE(r.has(1, "@0C@SECOND "));
  EXPECT_TRUE(r.run.rows[2].empty());
  // The call count includes the header given up, so it can run ahead of the slots: two counted,
  // one row stored.
  EXPECT_EQ(r.run.stats.callCount, 2);
}

// The next header closes the open call. Its row is still stored, with question marks for the end
// time and the minutes that no line supplied.
TEST(ScanIntoRows, CallWithoutEndEndsAtTheNextHeader) {
  ScanRun r;
  r.openDaily(testing::callWithoutEnd());
  r.scan();
  EXPECT_TRUE(r.has(1, "@0C@FIRST "));
  EXPECT_TRUE(r.has(1, "@0A@??:?? "));
  EXPECT_TRUE(r.has(1, "@08@*@07@*@08@*"));
  EXPECT_TRUE(r.has(1, "@07@???    "));
  EXPECT_TRUE(r.has(2, "@0C@SECOND "));
  EXPECT_TRUE(r.has(2, "@0A@15:30 "));
  EXPECT_TRUE(r.has(2, "@0A@N"));
  EXPECT_TRUE(r.has(2, "@07@ 30    "));
}

// A row is stored only when its call ends, and the end of the log does not end one.
TEST(ScanIntoRows, LogEndingInsideACallLeavesItsSlotEmpty) {
  ScanRun r;
  r.openDaily(testing::endingInsideACall());
  EXPECT_EQ(r.scan(), ScanStop::EndOfLog);
  EXPECT_FALSE(r.run.rows[1].empty());
  EXPECT_TRUE(r.run.rows[2].empty());
}

TEST(ScanIntoRows, ExcludedLocalLogonGivesNoRow) {
  ScanRun r;
  r.cfg.includeLocal = "N";
  r.openDaily(testing::twoLocalLogons());
  EXPECT_EQ(r.scan(), ScanStop::EndOfLog);
  for (const std::string& row : r.run.rows) EXPECT_TRUE(row.empty());
}

TEST(ScanIntoRows, ExcludedLocalLogonTakesNoSlot) {
  ScanRun r;
  r.cfg.includeLocal = "N";
  r.openDaily(testing::localLogonBetweenCalls());
  r.scan();
  EXPECT_TRUE(r.has(1, "@0C@CALLER "));
  // The logon between the two calls leaves no gap: LATER is in slot 2, not 3.
  EXPECT_TRUE(r.has(2, "@0C@LATER "));
}

TEST(ScanIntoRows, IncludedLocalLogonShowsItsLocalSpeed) {
  ScanRun r;
  r.openDaily(testing::oneLocalLogon());
  r.scan();
  // The piece is spelled with the digit zero, not the letter O.
  EXPECT_TRUE(r.has(1, "@0D@L0CAL  "));
}

// The row replaces a speed such as 2400/ARQ, while the caller line on the status screen keeps it
// as parsed.
TEST(ScanIntoRows, UnknownSpeedShowsAsQuestionMarks) {
  ScanRun r;
  r.openDaily(testing::speedWithSuffix());
  r.scan();
  EXPECT_TRUE(r.has(1, "@0D@?????  "));
}

TEST(ScanIntoRows, WithoutLongLogModeReadingStopsAtRow249) {
  ScanRun r;
  r.openDaily(testing::manyCalls(300));
  EXPECT_EQ(r.scan(), ScanStop::RowLimit);
  EXPECT_EQ(r.run.stats.callCount, 249);
  EXPECT_TRUE(r.has(249, "@0C@CALLER 249 "));
  // Reading this slot needs a row buffer that reaches at least index 250.
  EXPECT_TRUE(r.run.rows[250].empty());
  EXPECT_FALSE(r.run.files.log->atEnd()) << "the rest of the log is not read";
}

// One call below the limit, so the scan reaches the end of the log instead of stopping for rows.
TEST(ScanIntoRows, WithoutLongLogMode248RowsAreReadToTheEnd) {
  ScanRun r;
  r.openDaily(testing::manyCalls(248));
  EXPECT_EQ(r.scan(), ScanStop::EndOfLog);
  EXPECT_EQ(r.run.stats.callCount, 248);
}

TEST(ScanIntoRows, LongLogModeHandsOverAndGoesOn) {
  RunOptions options;
  options.longLogMode = true;
  ScanRun r(options);
  r.openDaily(testing::manyCalls(260));
  EXPECT_EQ(r.scan(), ScanStop::BatchFull);
  EXPECT_EQ(r.run.stats.callCount, 249);
  EXPECT_TRUE(r.has(249, "@0C@CALLER 249 "));

  // What the writing stage does after a batch.
  for (std::string& row : r.run.rows) row.clear();
  // Slots start again at 1 while the call count runs on: call 250 goes to slot 250 - 249 = 1 and
  // call 260 to slot 11.
  r.run.collector.startNextBatch();

  EXPECT_EQ(r.scan(), ScanStop::EndOfLog);
  EXPECT_EQ(r.run.stats.callCount, 260);
  EXPECT_TRUE(r.has(1, "@0C@CALLER 250 "));
  EXPECT_TRUE(r.has(11, "@0C@CALLER 260 "));
  // The first batch filled this slot too, so it is empty only because the rows were cleared in
  // between.
  EXPECT_TRUE(r.run.rows[12].empty());
}

TEST(ScanIntoRows, EntireRowsShowTheDateAndCountTheRowsStored) {
  ScanRun r;
  r.openEntire(testing::entireWithAGivenUpHeader());
  EXPECT_EQ(r.scan(), ScanStop::EndOfLog);
  EXPECT_TRUE(r.has(1, "@0C@FIRST "));
  EXPECT_TRUE(r.has(1, "@0F@@07@12/20  @07@"));
  // The header given up takes no slot.
  EXPECT_TRUE(r.has(2, "@07@12/22  "));
  EXPECT_TRUE(r.run.rows[3].empty());
  // The table division cuts by the rows stored, plus one.
  EXPECT_EQ(r.run.collector.boxEnd(false), 3) << "two rows stored";
}

TEST(ScanIntoRows, EntireAcceptsEveryDatedHeader) {
  ScanRun r;
  r.openEntire(testing::entireOverTwoYears());
  r.scan();
  // An ENTIRE scan does not compare dates with today, and the row shows month and day without the
  // year.
  EXPECT_TRUE(r.has(2, "@07@06/30  "));
}

}  // namespace
}  // namespace logtaly
