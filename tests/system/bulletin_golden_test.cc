// SPDX-License-Identifier: MIT
// Whole bulletins written by the real executable, compared byte for byte with
// bulletins put together by hand from the fixed texts and the row layout.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "report/report_test_text.h"
#include "support/cfg_builder.h"
#include "support/test_support.h"

namespace logtaly {
namespace {

using testing::TempDir;

// A count of zero or less gives an empty string. Repeating a one-byte string gives as many columns
// as `n`.
std::string times(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}
// `n` must not be negative: the cast would turn it into a huge size and the string constructor
// would throw. The row builders below therefore need texts no longer than their cells.
std::string sp(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// One day in the three forms the tests need: `key` ends a call's line in the log, `dash` stands in
// the DAILY headings and `slash` closes the period of an ENTIRE report.
struct Today {
  std::string key;    // MM/DD/YY
  std::string dash;   // MM-DD-YYYY
  std::string slash;  // MM/DD/YYYY
};

// The day comes from the machine's local time because the executable reads the machine's clock
// too; a fixed date in the log would not count as today.
Today today() {
  const std::time_t now = std::time(nullptr);
  std::tm t{};
  localtime_r(&now, &t);
  char key[32], dash[32], slash[32];
  // tm_mon counts from 0 and tm_year from 1900, so a year of 2025 is held as 125 and gives "25"
  // here and "2025" in the two longer forms.
  std::snprintf(key, sizeof key, "%02d/%02d/%02d", t.tm_mon + 1, t.tm_mday, t.tm_year % 100);
  std::snprintf(dash, sizeof dash, "%02d-%02d-%04d", t.tm_mon + 1, t.tm_mday, t.tm_year + 1900);
  std::snprintf(slash, sizeof slash, "%02d/%02d/%04d", t.tm_mon + 1, t.tm_mday, t.tm_year + 1900);
  return {key, dash, slash};
}

// Without the codes between @ signs the edge is 79 columns wide, like the title row and the rules.
// Only this top edge carries @CLS@, so it has to be the first line of the bulletin.
const std::string BOX_TOP = "@CLS@@0F@\xDA\xC4@05@\xC4\xC4@0D@\xC4\xC4@07@\xC4\xC4@08@" +
                            times("\xC4", 9) + "\xF9 \xF9  \xF9" + sp(32) + "\xF9  \xF9 \xF9" +
                            times("\xC4", 10) + "@07@\xC4\xC4@0D@\xC4\xC4@05@\xC4\xC4@0F@\xC4\xBF";
const std::string BOX_BOTTOM = "@0F@\xC0\xC4@05@\xC4\xC4@0D@\xC4\xC4@07@\xC4\xC4@08@" +
                               times("\xC4", 9) + "\xF9 \xF9  \xF9" + sp(32) + "\xF9  \xF9 \xF9" +
                               times("\xC4", 10) +
                               "@07@\xC4\xC4@0D@\xC4\xC4@05@\xC4\xC4@0F@\xC4\xD9";
// The digit 0 stands in for the letter O and some i's are small in these texts. The comparison is
// by bytes, so neither may be tidied up.
const std::string LEGEND =
    "@05@C=C@0D@A@07@R@08@RiER @05@D@0D@R@07@0@08@P  @02@N=N@0A@E@07@W @02@U@0A@S@07@E@08@R  "
    "@09@X=E@0B@X@07@C@08@EEDED @09@T@0B@i@07@M@08@E  @04@S=S@0C@L@07@E@08@EP "
    "@04@D@0C@i@07@S@08@C0NNECT  @05@F=F@0D@0@07@R@08@CED @05@0@0D@F@07@F";
// Both kinds of report share the heading up to its last column, which reads MiNS for DAILY and
// DATE for ENTIRE.
const std::string COLUMNS_START = "@07@\xAE   @0F@0N" + sp(4) + "@04@C@0C@A@07@L@08@LER" + sp(14) +
                                  "@05@F@0D@R@07@0@08@M" + sp(17) + "@02@0@0A@F@07@F" + sp(4) +
                                  "@05@B@0D@A@07@U@08@D  @04@i@0C@N@07@F@08@0   ";
const std::string DAILY_COLUMNS = COLUMNS_START + "@0F@MiNS  @07@\xAF";
const std::string ENTIRE_COLUMNS = COLUMNS_START + "@0F@DATE  @07@\xAF";
const std::string DOUBLE_RULE = "@07@" + times("\xCD", 79);
// The two table edges differ only in their corners. These constants are initialised in the order
// they stand, so this one has to come before TABLE_TOP and TABLE_BOTTOM, which copy it.
const std::string TABLE_EDGE_MIDDLE = "\xC4@05@\xC4\xC4@08@" + times("\xC4", 13) +
                                      "\xF9 \xF9  \xF9" + sp(32) + "\xF9  \xF9 \xF9" +
                                      times("\xC4", 14) + "@05@\xC4\xC4@0F@\xC4";
const std::string TABLE_TOP = "@0F@\xDA" + TABLE_EDGE_MIDDLE + "\xBF";
const std::string TABLE_BOTTOM = "@0F@\xC0" + TABLE_EDGE_MIDDLE + "\xD9";
// 1 + 31 + 15 + 31 + 1 makes 79 columns, the width of a call's row. Unlike the headings, this text
// has real O's.
const std::string NO_CALLERS = "@07@\xB3" + sp(31) + "NO CALLERS YET!" + sp(31) + "\xB3";
const std::string CLOSING_RULE = "@08@" + times("\xCD", 79);
// The label ends in a colour code, so the name put after it takes that colour without a code of
// its own.
const std::string SYSOP_LABEL = "@09@Y@0B@0@07@U@08@R @09@S@0B@Y@07@S@08@0P: @09@";
const std::string REPORT_LABEL = "@02@R@0A@E@07@P@08@0RT @02@F@0A@0@07@R@08@: @02@";
// The credit line's words are the program's own, 64 characters.
const std::string CREDIT = "Logtaly v2.0 - (C) 1995 The Logtaly Authors. All rights reserved";

// 8 blanks, 64 characters and 8 blanks fill 80 columns.
std::string creditLine() { return sp(8) + "@04@" + CREDIT + sp(8); }

using testing::statisticsLines;

// The last line gets its CR LF as well, so an expected file ends in one after @PAUSE@.
std::string joinLines(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\r\n";
  return out;
}

// A DAILY row as composed: the cells of the flags, then MINS.
std::string dailyRow(const std::string& on, const std::string& name, const std::string& from,
                     const std::string& off, const std::string& speed, const std::string& flags,
                     const std::string& minutes) {
  // Name and place are padded on the right to 20 and 21 columns, speed and minutes on the left to
  // 5 and 3. "SAMPLE USER" gets 9 blanks after it, "2400" one before it. With three flag cells the
  // row comes to 79 columns.
  return "@07@\xB3   @0F@" + on + " @0C@" + name + sp(20 - static_cast<int>(name.size())) + "@0D@" +
         from + sp(21 - static_cast<int>(from.size())) + "@0A@" + off + " " +
         sp(5 - static_cast<int>(speed.size())) + "@0D@" + speed + "  " + flags + "    @0F@@07@" +
         sp(3 - static_cast<int>(minutes.size())) + minutes + "    @07@\xB3";
}

// A row begins and ends with the same five bytes, a four-byte colour code and the side line.
// Cutting 5 at the front and 10 in all leaves the cells, and a bright corner takes the place of
// each side, so the length stays the same.
std::string withCorners(const std::string& row, const char* left, const char* right) {
  return std::string("@0F@") + left + row.substr(5, row.size() - 10) + "@0F@" + right;
}

// A whole DAILY bulletin of "The Pit" and "Joe Sysop" around `table` (the
// lines between the table's edges) and `stats`.
std::vector<std::string> dailyBulletin(const Today& t, const std::vector<std::string>& table,
                                       const std::vector<std::string>& stats) {
  // The names are written out here, so they have to agree with the configuration the test writes.
  // The doubled colour codes, "@0F@" straight before a label's own, are part of the expected
  // bytes.
  std::vector<std::string> lines = {
      BOX_TOP,
      "@0F@\xB3" + times("\xB1", 10) + sp(25) + "The Pit" + sp(25) + times("\xB1", 10) + "\xB3",
      BOX_BOTTOM,
      sp(29) + "@0F@" + SYSOP_LABEL + "Joe Sysop" + sp(29),
      sp(28) + "@0B@" + REPORT_LABEL + t.dash + sp(28),
      "",
      LEGEND,
      DOUBLE_RULE,
      DAILY_COLUMNS,
      TABLE_TOP,
  };
  lines.insert(lines.end(), table.begin(), table.end());
  lines.push_back(TABLE_BOTTOM);
  // The statistics heading repeats the date of the report line, so both come from the same Today.
  lines.push_back(sp(18) + "@06@" + times("\xCD", 10) + " @0E@STATS F0R " + t.dash + " @06@" +
                  times("\xCD", 10) + sp(18));
  lines.insert(lines.end(), stats.begin(), stats.end());
  lines.push_back(creditLine());
  lines.push_back(CLOSING_RULE);
  lines.push_back("");
  lines.push_back("@PAUSE@");
  return lines;
}

// Two calls of today, one dropped by the carrier with a new user and one ended normally, cover
// both kinds of ending and two speeds in the statistics.
TEST(BulletinGolden, DailyRunWithTwoCalls) {
  const Today t = today();
  TempDir dir;
  dir.write("LOGTALY.CFG", testing::cfgText());
  dir.write("ACT.LOG",
            "BBS up\r\n"
            "14:02 SAMPLE USER [10] - ANYTOWN, ST at 2400 baud " +
                t.key +
                "\r\n"
                "14:03   New user added\r\n"
                "14:20 Off by carrier loss.  Time logged: 18 minutes\r\n"
                "15:30 JANE DOE [20] - SPRINGFIELD, IL at 14400 baud " +
                t.key +
                "\r\n"
                "15:52 Signed off normally.  Time logged: 22 minutes\r\n");
  // No arguments are given: the program runs in `dir` and finds its configuration and log there.
  const testing::RunResult result = testing::runLogtaly(dir.path(), {});
  EXPECT_EQ(result.status, 0) << result.output;

  // The C and N cells go with the carrier loss and the "New user added" line of this call; the
  // second call has neither and shows stars. The minutes are those logged, 18 from 14:02 to 14:20.
  const std::string row1 =
      dailyRow("14:02", "SAMPLE USER", "ANYTOWN, ST", "14:20", "2400", "@CF@C@0A@N@08@*", "18");
  const std::string row2 =
      dailyRow("15:30", "JANE DOE", "SPRINGFIELD, IL", "15:52", "14400", "@08@*@07@*@08@*", "22");
  LogStatistics c;
  // The counts are worked out by hand from the log above, not taken from the program; fields not
  // named keep their defaults.
  c.callCount = 2;
  c.droppedCarriers = 1;
  c.newUsers = 1;
  c.calls2400 = 1;
  c.calls14400 = 1;
  // The first row of the table takes one pair of corners and the last row the other.
  const std::vector<std::string> lines =
      dailyBulletin(t, {withCorners(row1, "\xC0", "\xD9"), withCorners(row2, "\xDA", "\xBF")},
                    statisticsLines(c));
  EXPECT_EQ(dir.read("OUT.BUL"), joinLines(lines));
}

// The only call is dated 01/01/80, so no row matches today. The run still ends with status 0 and
// writes a full bulletin, with NO_CALLERS in place of the rows.
TEST(BulletinGolden, DailyRunWithoutTodayInTheLog) {
  const Today t = today();
  TempDir dir;
  dir.write("LOGTALY.CFG", testing::cfgText({.includeLocal = "N", .bbsErrors = "N"}));
  dir.write("ACT.LOG",
            "BBS up\r\n"
            "14:02 SAMPLE USER [10] - ANYTOWN, ST at 2400 baud 01/01/80\r\n"
            "14:20 Off by carrier loss.  Time logged: 18 minutes\r\n");
  const testing::RunResult result = testing::runLogtaly(dir.path(), {});
  EXPECT_EQ(result.status, 0);
  // The old call adds nothing, so the counts are those of an empty LogStatistics. The two options
  // go with the settings the configuration turns to "N".
  const std::vector<std::string> stats =
      statisticsLines(LogStatistics{}, {.localLogons = true, .bbsErrors = true});
  const std::vector<std::string> lines = dailyBulletin(t, {NO_CALLERS}, stats);
  EXPECT_EQ(dir.read("OUT.BUL"), joinLines(lines));
  // Only the message is searched for, so the rest of the screen may change without breaking this
  // test.
  EXPECT_NE(result.output.find("Cannot find data for today...."), std::string::npos);
}

// An ENTIRE row: MINS gives way to the call's date.
std::string entireRow(const std::string& on, const std::string& name, const std::string& from,
                      const std::string& off, const std::string& baud, const std::string& flags,
                      const std::string& date) {
  // The caller passes the baud cell with its colour and blanks, since its padding varies: " 2400
  // " and "115200 " both fill 7 columns. The date takes 5 columns and 2 blanks where DAILY has 3
  // and 4, so the row stays 79 wide.
  return "@07@\xB3   @0F@" + on + " @0C@" + name + sp(20 - static_cast<int>(name.size())) + "@0D@" +
         from + sp(21 - static_cast<int>(from.size())) + "@0A@" + off + " " + baud + flags +
         "    @0F@@07@" + date + "  @07@\xB3";
}

TEST(BulletinGolden, EntireRunWithRipFileAndBuiltInPreamble) {
  const Today t = today();
  TempDir dir;
  dir.write("LOGTALY.CFG", testing::cfgText({.scope = "E", .rip = "Y", .bbsErrors = "E"}));
  dir.write("ACT.LOG",
            "BBS log\r\n"
            "12:00 SAMPLE USER [10] - ANYTOWN, ST at 2400 baud 12/20/95\r\n"
            "12:30 Signed off.  Time logged: 30 minutes\r\n"
            "13:00 JANE DOE [20] - SPRINGFIELD, IL at 115200 baud 12/21/95\r\n"
            "13:01   New user added\r\n"
            "13:05 ----------------------------------------\r\n");
  const testing::RunResult result = testing::runLogtaly(dir.path(), {});
  EXPECT_EQ(result.status, 0) << result.output;

  const std::string row1 = entireRow("12:00", "SAMPLE USER", "ANYTOWN, ST", "12:30", " @0D@2400  ",
                                     "@08@*@07@*@08@*", "12/20");
  // 115200 fills the BAUD column with one blank after it instead of two.
  const std::string row2 = entireRow("13:00", "JANE DOE", "SPRINGFIELD, IL", "??:??", "@0D@115200 ",
                                     "@08@*@07@*@08@*", "12/21");
  // The period starts at the first call's date, with the year written in full, and ends today
  // rather than at the last call on 12/21.
  const std::string period = "12/20/1995 to " + t.slash;
  // The call at 115200 falls under calls38400Plus, the group for 38400 and faster.
  LogStatistics c;
  c.callCount = 2;
  c.newUsers = 1;
  c.calls2400 = 1;
  c.calls38400Plus = 1;
  // The usual lines are made first and then changed. The search below has to find its label:
  // without a match the whole line would stay and the new item would be added after it.
  std::vector<std::string> stats = statisticsLines(c);
  // bbsErrors "E": the new-files count takes the BBS errors item and line 9 goes.
  stats[2] = stats[2].substr(0, stats[2].find("@05@B@0D@B@07@S")) +
             "@05@N@0D@E@07@W @05@F@0D@i@07@L@08@ES @05@L@0D@i@07@S@08@TED.......: @0F@0";
  stats.erase(stats.begin() + 8);
  // This list is written out rather than taken from dailyBulletin because the report line, the
  // column heading and the statistics heading all differ: they carry the period, DATE and the
  // first call's date.
  std::vector<std::string> bulletin = {
      BOX_TOP,
      "@0F@\xB3" + times("\xB1", 10) + sp(25) + "The Pit" + sp(25) + times("\xB1", 10) + "\xB3",
      BOX_BOTTOM,
      sp(29) + "@0F@" + SYSOP_LABEL + "Joe Sysop" + sp(29),
      sp(22) + "@0B@" + REPORT_LABEL + period + sp(22),
      "",
      LEGEND,
      DOUBLE_RULE,
      ENTIRE_COLUMNS,
      TABLE_TOP,
      withCorners(row1, "\xC0", "\xD9"),
      withCorners(row2, "\xDA", "\xBF"),
      TABLE_BOTTOM,
      sp(18) + "@06@" + times("\xCD", 10) + " @0E@STATS SiNCE 12/20/1995 @06@" + times("\xCD", 10) +
          sp(18),
  };
  for (const auto& s : stats) bulletin.push_back(s);
  bulletin.push_back(creditLine());
  bulletin.push_back(CLOSING_RULE);
  bulletin.push_back("");
  bulletin.push_back("@PAUSE@");
  EXPECT_EQ(dir.read("OUT.BUL"), joinLines(bulletin));

  // The period in the fourth line is the only part that changes from day to day; all other bytes
  // are fixed.
  std::vector<std::string> rip = {
      "!|1K|*|w05082C0Z11|1B0000020PVO040F000F080100000F07000000|Y00000100",
      "!|1U0E0AHB910000<><>|S0201|B0E0AH98Z|Y08000200",
      "!|1B0000020PW00204000F080700000F07000000",
      "!|1U0Z0IGO1H0000<> REP0RT F0R: " + period + "<>",
      "!|1B0000020PW0010F00080F0000000F07000000|1U0W1QGR820000<><>",
      "!|1B0000020S9I020F000F080700020407000000|1U2X8A6T8U1V00<>Continue<>C^M",
      "!|1UA48AEE8U2B00<>Stop<>S^M|#|#|#",
  };
  // The RIP file is these lines followed by the same bulletin as in OUT.BUL, so a change to the
  // bulletin has to show in both files.
  EXPECT_EQ(dir.read("OUT.RIP"), joinLines(rip) + joinLines(bulletin));
}

}  // namespace
}  // namespace logtaly
