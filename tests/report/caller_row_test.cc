#include "report/caller_row.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "base/failure.h"
#include "support/test_support.h"

namespace logtaly {
namespace {

using testing::TestPlatform;

// The row's length without its @XX@ colour codes.
std::size_t visibleWidth(const std::string& row) {
  return std::regex_replace(row, std::regex("@[0-9A-F]{2}@"), "").size();
}

// The worked example: a new user of the daily table.
CallRecord sampleCall() {
  CallRecord call;
  call.timeOn = "14:02";
  call.callerName = "SAMPLE USER";
  call.callerFrom = "ANYTOWN, ST";
  call.timeOff = "14:20";
  call.connectSpeed = "2400";
  call.minutesOnline = "18";
  call.callDate = "12/21";
  call.flagNewUser = true;
  call.flagText = "@08@*@0A@N@08@*";
  return call;
}

const std::string kSampleFront = std::string("@07@\xB3   ") + "@0F@14:02 " + "@0C@SAMPLE USER" +
                                 std::string(9, ' ') + "@0D@ANYTOWN, ST" + std::string(10, ' ') +
                                 "@0A@14:20 " + " @0D@2400  " + "@08@*@0A@N@08@*    " + "@0F@";

TEST(BuildCallerRow, WorkedExampleDaily) {
  const std::string expected = kSampleFront + "@07@ 18    " + "@07@\xB3";
  const std::string row = buildCallerRow(sampleCall(), false);
  EXPECT_EQ(row, expected);
  EXPECT_EQ(visibleWidth(row), 79u);
}

TEST(BuildCallerRow, WorkedExampleEntire) {
  const std::string expected = kSampleFront + "@07@12/21  " + "@07@\xB3";
  const std::string row = buildCallerRow(sampleCall(), true);
  EXPECT_EQ(row, expected);
  EXPECT_EQ(visibleWidth(row), 79u);
}

struct PieceCase {
  const char* what;
  void (*change)(CallRecord&);
  std::string piece;  // must stand in the row
};

void PrintTo(const PieceCase& c, std::ostream* out) { *out << c.what; }

// Every value that fits keeps the row 79 wide; the two texts wider than their
// columns give their surplus back from the blanks after them.
const PieceCase kPieceCases[] = {
    {"speed of three", [](CallRecord& c) { c.connectSpeed = "300"; }, "@0A@14:20   @0D@300  @08@"},
    {"local speed fills the column", [](CallRecord& c) { c.connectSpeed = "L0CAL"; },
     "@0A@14:20 @0D@L0CAL  @08@"},
    {"unknown speed fills the column", [](CallRecord& c) { c.connectSpeed = "?????"; },
     "@0A@14:20 @0D@?????  @08@"},
    {"speed of six", [](CallRecord& c) { c.connectSpeed = "115200"; },
     "@0A@14:20 @0D@115200 @08@"},
    {"minutes of one digit", [](CallRecord& c) { c.minutesOnline = "5"; }, "@0F@@07@  5    @07@"},
    {"no minutes", [](CallRecord& c) { c.minutesOnline = "???"; }, "@0F@@07@???    @07@"},
    {"empty minutes", [](CallRecord& c) { c.minutesOnline = ""; }, "@0F@@07@       @07@"},
    {"minutes of four digits", [](CallRecord& c) { c.minutesOnline = "1234"; },
     "@0F@@07@1234   @07@"},
    {"name cut to 19", [](CallRecord& c) { c.callerName = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"; },
     "@0C@ABCDEFGHIJKLMNOPQRS @0D@"},
    {"name of 19", [](CallRecord& c) { c.callerName = "ABCDEFGHIJKLMNOPQRS"; },
     "@0C@ABCDEFGHIJKLMNOPQRS @0D@"},
    {"unknown caller", [](CallRecord& c) { c.callerName = "* Unknown Caller *"; },
     "@0C@* Unknown Caller *  @0D@"},
    {"from cut to 21", [](CallRecord& c) { c.callerFrom = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"; },
     "@0D@ABCDEFGHIJKLMNOPQRSTU@0A@"},
    {"empty from", [](CallRecord& c) { c.callerFrom = ""; },
     "@0D@                     @0A@"},
    {"unknown time off", [](CallRecord& c) { c.timeOff = "??:??"; }, "@0A@??:??  @0D@"},
};

class BuildCallerRowPieces : public ::testing::TestWithParam<PieceCase> {};

TEST_P(BuildCallerRowPieces, FitTheirColumns) {
  CallRecord call = sampleCall();
  GetParam().change(call);
  const std::string row = buildCallerRow(call, false);
  EXPECT_NE(row.find(GetParam().piece), std::string::npos) << row;
  EXPECT_EQ(visibleWidth(row), 79u) << row;
}

INSTANTIATE_TEST_SUITE_P(Columns, BuildCallerRowPieces, ::testing::ValuesIn(kPieceCases));

TEST(FlagCellsFor, FirstRuleOfEachCellWins) {
  const struct {
    const char* flags;  // C N X S F
    std::string cells;
  } cases[] = {
      {"", "@08@*@07@*@08@*"},     {"C", "@CF@C@07@*@08@*"},   {"N", "@08@*@0A@N@08@*"},
      {"CX", "@CF@C@07@*@0B@X"},   {"XSF", "@08@*@07@*@0B@X"}, {"SF", "@08@*@07@*@0B@S"},
      {"F", "@08@*@07@*@0B@F"},    {"CNS", "@CF@C@0A@N@0B@S"},
  };
  for (const auto& c : cases) {
    CallRecord call;
    const std::string flags = c.flags;
    call.flagCarrierDrop = flags.find('C') != std::string::npos;
    call.flagNewUser = flags.find('N') != std::string::npos;
    call.flagTimeExceeded = flags.find('X') != std::string::npos;
    call.flagSleep = flags.find('S') != std::string::npos;
    call.flagForcedOff = flags.find('F') != std::string::npos;
    EXPECT_EQ(flagCellsFor(call), c.cells) << c.flags;
  }
}

// A run holding one ended call; the daily end line gives 18 minutes.
struct ComposeFixture : ::testing::Test {
  TestPlatform test;
  RunContext run{test.platform};
  const std::string endLine = "14:20 OFF BY CARRIER   TIME LOGGED: 18 MINUTES";

  void SetUp() override {
    run.config.includeLocal = "Y";
    run.config.logScope = "D";
    run.call = sampleCall();
    run.call.flagText.clear();
    run.call.minutesOnline = "99";
    run.stats.callCount = 1;
  }
};

TEST_F(ComposeFixture, DailyRowGoesToSlotCallCountWithFlagsCleared) {
  run.call.flagCarrierDrop = true;
  run.stats.callCount = 7;
  EXPECT_EQ(composeCallerRow(run, endLine), RowLimit::Continue);
  EXPECT_EQ(run.call.minutesOnline, "18") << "the daily row looks the minutes up again";
  EXPECT_EQ(run.call.flagText, "@CF@C@0A@N@08@*");
  EXPECT_EQ(run.rows[7], buildCallerRow(run.call, false));
  EXPECT_NE(run.rows[7].find("@07@ 18    "), std::string::npos);
  EXPECT_TRUE(run.rows[6].empty());
  EXPECT_FALSE(run.call.flagCarrierDrop || run.call.flagNewUser || run.call.flagsPreset);
}

TEST_F(ComposeFixture, DashEndKeepsPresetAndUnknownMinutes) {
  run.call.flagsPreset = true;
  run.call.flagText = "@08@*@07@*@08@*";
  run.call.timeOff = "??:??";
  run.call.minutesOnline = "???";
  run.scan.skipMinutesOnce = true;
  composeCallerRow(run, "14:20 ------------------------");
  EXPECT_EQ(run.call.minutesOnline, "???");
  EXPECT_FALSE(run.scan.skipMinutesOnce);
  EXPECT_FALSE(run.call.flagNewUser) << "the N is lost, not kept for the next call";
  const std::string& row = run.rows[1];
  EXPECT_NE(row.find("@0A@??:??  @0D@2400  @08@*@07@*@08@*    @0F@@07@???    "),
            std::string::npos)
      << row;
}

TEST_F(ComposeFixture, ExcludedLocalCallGetsNoRowAndKeepsFlags) {
  run.config.includeLocal = "N";
  run.call.localCall = true;
  EXPECT_EQ(composeCallerRow(run, endLine), RowLimit::Continue);
  EXPECT_TRUE(run.rows[1].empty());
  EXPECT_TRUE(run.call.flagNewUser);
}

TEST_F(ComposeFixture, EntireRowUsesDateAndAdvancesRowCursor) {
  run.config.logScope = "E";
  run.scan.rowCursor = 3;
  run.stats.callCount = 5;
  EXPECT_EQ(composeCallerRow(run, endLine), RowLimit::Continue);
  EXPECT_EQ(run.call.minutesOnline, "99") << "no minutes look-up in the entire form";
  EXPECT_NE(run.rows[5].find("@0F@@07@12/21  @07@\xB3"), std::string::npos) << run.rows[5];
  EXPECT_EQ(run.scan.rowCursor, 4);
}

TEST_F(ComposeFixture, LimitWithoutLongLogMode) {
  const struct {
    const char* scope;
    int callCount;
    int rowCursor;
    RowLimit limit;
  } cases[] = {
      {"D", 248, 1, RowLimit::Continue},   {"D", 249, 1, RowLimit::StopReading},
      {"D", 250, 1, RowLimit::StopReading}, {"E", 260, 248, RowLimit::Continue},
      {"E", 260, 249, RowLimit::StopReading},
  };
  for (const auto& c : cases) {
    run.config.logScope = c.scope;
    run.stats.callCount = static_cast<std::int16_t>(c.callCount);
    run.scan.rowCursor = c.rowCursor;
    run.scan.logTooLong = false;
    EXPECT_EQ(composeCallerRow(run, endLine), c.limit) << c.scope << c.callCount;
    const bool stopped = c.limit == RowLimit::StopReading;
    EXPECT_EQ(run.scan.logTooLong, stopped);
    if (stopped) {
      EXPECT_EQ(lastStep(), 1350);
    }
    if (*c.scope == 'E') {
      EXPECT_EQ(run.scan.rowCursor, stopped ? c.rowCursor : c.rowCursor + 1);
    }
    EXPECT_FALSE(run.rows[static_cast<std::size_t>(c.callCount)].empty());
  }
}

TEST_F(ComposeFixture, LongLogModeHandsOverBatches) {
  run.options.longLogMode = true;
  run.stats.callCount = 249;
  run.scan.rowsInBatch = 248;
  EXPECT_EQ(composeCallerRow(run, endLine), RowLimit::HandOverBatch);
  EXPECT_TRUE(run.scan.batchMode);
  EXPECT_FALSE(run.scan.continuationBatch);
  EXPECT_EQ(run.scan.nextBatchAt, 499);
  EXPECT_FALSE(run.scan.logTooLong);
  EXPECT_EQ(lastStep(), 1800);

  // As the writer leaves it after the batch.
  run.scan.batchBase = 249;
  run.scan.rowsInBatch = 0;
  run.stats.callCount = 250;
  EXPECT_EQ(composeCallerRow(run, endLine), RowLimit::Continue);
  EXPECT_FALSE(run.rows[1].empty()) << "slot is callCount less the calls already written";

  run.stats.callCount = 498;
  run.scan.rowsInBatch = 248;
  EXPECT_EQ(composeCallerRow(run, endLine), RowLimit::HandOverBatch);
  EXPECT_TRUE(run.scan.continuationBatch);
  EXPECT_EQ(run.scan.nextBatchAt, 748);
}

TEST_F(ComposeFixture, LongLogModeHandsOverWhenTheLastSlotFills) {
  run.options.longLogMode = true;
  run.scan.batchMode = true;
  run.scan.batchBase = 249;
  run.scan.rowsInBatch = 100;  // calls given up left many slots empty
  run.stats.callCount = 549;
  EXPECT_EQ(composeCallerRow(run, endLine), RowLimit::HandOverBatch);
  EXPECT_FALSE(run.rows[300].empty());
}

TEST_F(ComposeFixture, SlotPastTheBufferFailsWithCode9) {
  const struct {
    const char* scope;
    int step;
  } cases[] = {{"D", 37}, {"E", 230}};
  for (const auto& c : cases) {
    run.config.logScope = c.scope;
    run.stats.callCount = 301;
    run.scan.rowCursor = 1;
    try {
      composeCallerRow(run, endLine);
      ADD_FAILURE() << "no failure in " << c.scope;
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.errorCode, 9);
      EXPECT_EQ(failure.step, c.step);
    }
  }
}

TEST(ComposeCallerRow, TextMemoryRunningOutFailsWithCode14) {
  TestPlatform test;
  FixedMemory tight(500000, 100);  // less than one row
  Platform platform{test.screen, test.keyboard, test.clock, tight, test.files, test.errors};
  RunContext run(platform);
  run.config.logScope = "D";
  run.call = sampleCall();
  run.stats.callCount = 1;
  try {
    composeCallerRow(run, "14:20 SIGNED OFF");
    ADD_FAILURE() << "no failure";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.errorCode, 14);
  }
  EXPECT_TRUE(run.rows[1].empty());
}

}  // namespace
}  // namespace logtaly
