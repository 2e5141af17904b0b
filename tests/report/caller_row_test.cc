// SPDX-License-Identifier: MIT
#include "report/caller_row.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "base/step.h"
#include "report/report_test_text.h"

namespace logtaly {
namespace {

using testing::sampleCall;

// The row's length without its @XX@ colour codes.
std::size_t visibleWidth(const std::string& row) {
  return std::regex_replace(row, std::regex("@[0-9A-F]{2}@"), "").size();
}

const std::string SAMPLE_FRONT = std::string("@07@\xB3   ") + "@0F@14:02 " + "@0C@SAMPLE USER" +
                                 std::string(9, ' ') + "@0D@ANYTOWN, ST" + std::string(10, ' ') +
                                 "@0A@14:20 " + " @0D@2400  " + "@08@*@0A@N@08@*    " + "@0F@";

TEST(BuildCallerRow, WorkedExampleDaily) {
  const std::string expected = SAMPLE_FRONT + "@07@ 18    " + "@07@\xB3";
  const std::string row = buildCallerRow(sampleCall(), sampleCall().flagText, false);
  EXPECT_EQ(row, expected);
  EXPECT_EQ(visibleWidth(row), 79u);
}

TEST(BuildCallerRow, WorkedExampleEntire) {
  const std::string expected = SAMPLE_FRONT + "@07@12/21  " + "@07@\xB3";
  const std::string row = buildCallerRow(sampleCall(), sampleCall().flagText, true);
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
const PieceCase PIECE_CASES[] = {
    {"speed of three", [](CallRecord& c) { c.connectSpeed = "300"; }, "@0A@14:20   @0D@300  @08@"},
    {"local speed fills the column", [](CallRecord& c) { c.connectSpeed = "L0CAL"; },
     "@0A@14:20 @0D@L0CAL  @08@"},
    {"unknown speed fills the column", [](CallRecord& c) { c.connectSpeed = "?????"; },
     "@0A@14:20 @0D@?????  @08@"},
    {"speed of six", [](CallRecord& c) { c.connectSpeed = "115200"; }, "@0A@14:20 @0D@115200 @08@"},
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
    {"empty from", [](CallRecord& c) { c.callerFrom = ""; }, "@0D@                     @0A@"},
    {"unknown time off", [](CallRecord& c) { c.timeOff = "??:??"; }, "@0A@??:??  @0D@"},
};

class BuildCallerRowPieces : public ::testing::TestWithParam<PieceCase> {};

TEST_P(BuildCallerRowPieces, FitTheirColumns) {
  CallRecord call = sampleCall();
  GetParam().change(call);
  const std::string row = buildCallerRow(call, call.flagText, false);
  EXPECT_NE(row.find(GetParam().piece), std::string::npos) << row;
  EXPECT_EQ(visibleWidth(row), 79u) << row;
}

INSTANTIATE_TEST_SUITE_P(Columns, BuildCallerRowPieces, ::testing::ValuesIn(PIECE_CASES));

TEST(FlagCellsFor, FirstRuleOfEachCellWins) {
  const struct {
    const char* flags;  // C N X S F
    std::string cells;
  } cases[] = {
      {"", "@08@*@07@*@08@*"},   {"C", "@CF@C@07@*@08@*"},   {"N", "@08@*@0A@N@08@*"},
      {"CX", "@CF@C@07@*@0B@X"}, {"XSF", "@08@*@07@*@0B@X"}, {"SF", "@08@*@07@*@0B@S"},
      {"F", "@08@*@07@*@0B@F"},  {"CNS", "@CF@C@0A@N@0B@S"},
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

// Control bytes a caller typed into a name or city (an escape sequence, a
// bell) reach the bulletin as "?", so they cannot act on other callers'
// terminals; so does every "@", so a name cannot carry display codes
// (@CLS@, @PAUSE@, colours) to other callers' screens. CP437 graphics are
// kept.
TEST(BuildCallerRow, ControlBytesAndAtSignsFromTheLogBecomeQuestionMarks) {
  CallRecord call = sampleCall();
  call.callerName = std::string("EVIL\x1B[2J\x07") + '\0' + "@X";
  call.callerFrom = "TOWN\x7F\x1A\x0D\xB3";
  call.connectSpeed =
      "24\x1B"
      "0";
  const std::string row = buildCallerRow(call, call.flagText, false);
  EXPECT_NE(row.find("@0C@EVIL?[2J???X"), std::string::npos) << row;
  EXPECT_NE(row.find("@0D@TOWN???\xB3"), std::string::npos) << row;
  EXPECT_NE(row.find("@0D@24?0"), std::string::npos) << row;
  for (const char c : row) {
    const auto byte = static_cast<unsigned char>(c);
    EXPECT_TRUE(byte >= 0x20 && byte != 0x7F) << "control byte " << int(byte);
  }
  EXPECT_EQ(visibleWidth(row), 79u);

  // Graphics stay; a control byte or an "@" is found wherever it stands, in
  // the eight-byte blocks and in the tail after them.
  call.callerName = "\x80\xFF\xB3@0C@ABCDEFGHIJ";
  call.callerFrom = "ABCDEFGHIJKLMNOPQRS\x1F";
  const std::string kept = buildCallerRow(call, call.flagText, false);
  EXPECT_NE(kept.find("@0C@\x80\xFF\xB3?0C?ABCDEFGHIJ "), std::string::npos) << kept;
  EXPECT_NE(kept.find("@0D@ABCDEFGHIJKLMNOPQRS?"), std::string::npos) << kept;
  struct AtCase {
    std::string name;
    std::string from;
    std::string shownName;
    std::string shownFrom;
  };
  for (const AtCase& c : {AtCase{"@CLS@@PAUSE@", "@00@TOWN", "?CLS??PAUSE?", "?00?TOWN"},
                          AtCase{"ABCDEFG@", "ABCDEFGHIJKLMNOP@", "ABCDEFG?", "ABCDEFGHIJKLMNOP?"},
                          AtCase{"A\xC0\x40\xC0", "", "A\xC0?\xC0", ""},
                          // Short texts, and a byte in the last of nine.
                          AtCase{"AB@D", "ABCDE\x01", "AB?D", "ABCDE?"},
                          AtCase{"\x7F"
                                 "BCDEFG",
                                 "A@", "?BCDEFG", "A?"},
                          AtCase{"ABCDEFGH\x1B", "ABCDEFG", "ABCDEFGH?", "ABCDEFG"}}) {
    call.callerName = c.name;
    call.callerFrom = c.from;
    const std::string masked = buildCallerRow(call, call.flagText, false);
    EXPECT_NE(masked.find("@0C@" + c.shownName + " "), std::string::npos) << masked;
    EXPECT_NE(masked.find("@0D@" + c.shownFrom + " "), std::string::npos) << masked;
    EXPECT_EQ(visibleWidth(masked), 79u) << masked;
  }
}

// The info cells come from the flags, unless a dash line preset them.
TEST(ComposeCallerRow, FlagCellsFromTheFlagsOrThePresetText) {
  CallRecord call = sampleCall();
  call.flagText.clear();
  call.flagCarrierDrop = true;
  EXPECT_EQ(composeCallerRow(call, false), buildCallerRow(call, "@CF@C@0A@N@08@*", false));
  EXPECT_EQ(lastStep(), Step::StoreRow);

  call.flagsPreset = true;
  call.flagText = "@08@*@07@*@08@*";
  const std::string row = composeCallerRow(call, false);
  EXPECT_NE(row.find("@0D@2400  @08@*@07@*@08@*    @0F@"), std::string::npos) << row;
}

TEST(ComposeCallerRow, EntireFormEndsInTheDateInItsOwnStep) {
  const std::string row = composeCallerRow(sampleCall(), true);
  EXPECT_NE(row.find("@0F@@07@12/21  @07@\xB3"), std::string::npos) << row;
  EXPECT_EQ(lastStep(), Step::StoreEntireRow);
}

}  // namespace
}  // namespace logtaly
