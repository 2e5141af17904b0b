// SPDX-License-Identifier: MIT
// Report runs on logs as a BBS writes them, with what real logs hold: years
// after 1999, headers cut short, calls whose end line is lost, dated lines
// that are no calls, modem speeds beyond the speed table, CFG files saved
// with LF line ends and counts past 32767.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "app/report_run.h"
#include "app/run_options.h"
#include "editor/config_editor.h"
#include "support/bulletin_lines.h"
#include "support/cfg_builder.h"
#include "support/log_builder.h"
#include "support/test_support.h"

namespace logtaly {
namespace {

using testing::cfgText;
using testing::CfgValues;
using testing::crlfLines;
using testing::tableOf;

// The end line of the calls below that sign off after 19 minutes.
const std::string SIGNED_OFF = testing::endLine("10:20", "Signed off", "19 min");

struct RunResult {
  int status = -1;
  std::string bulletin;
  std::string rip;
  std::string errorLog;
  std::vector<std::string> standardError;
};

// A report run of `log` with `cfgFile` as LOGTALY.CFG, on the test platform
// (12/25/95 unless `today` says otherwise).
RunResult runWithCfgFile(const std::string& log, const std::string& cfgFile,
                         std::optional<DateTime> today = std::nullopt, bool longLogMode = false) {
  testing::TestPlatform test;
  if (today) test.clock = FixedClock{*today};
  test.files.files["LOGTALY.CFG"] = cfgFile;
  test.files.files["ACT.LOG"] = log;
  RunOptions options;
  options.cfgPath = "LOGTALY.CFG";
  options.longLogMode = longLogMode;
  RunResult result;
  result.status = runReport(test.platform, options);
  result.bulletin = test.files.files["OUT.BUL"];
  result.rip = test.files.exists("OUT.RIP") ? test.files.files["OUT.RIP"] : "";
  result.errorLog = test.files.exists("LOGTALY.ERR") ? test.files.files["LOGTALY.ERR"] : "";
  result.standardError = test.errors.lines;
  return result;
}

RunResult runOn(const std::string& log, const CfgValues& values = {},
                std::optional<DateTime> today = std::nullopt, bool longLogMode = false) {
  return runWithCfgFile(log, testing::cfgText(values), today, longLogMode);
}

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The visible text of a bulletin line: its colour codes taken out.
std::string visible(const std::string& line) {
  std::string out;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '@' && i + 3 < line.size() && line[i + 3] == '@') {
      i += 3;
      continue;
    }
    out += line[i];
  }
  return out;
}

// The statistics line of a bulletin that holds `label` (visible text).
std::string statisticsLine(const std::string& bulletin, const std::string& label) {
  for (const std::string& line : crlfLines(bulletin)) {
    if (contains(visible(line), label)) return visible(line);
  }
  return {};
}

// --- Two-digit years

TEST(TwoDigitYears, EntireHeaderAndRipReportLineTakeTheYearsCentury) {
  struct Case {
    const char* firstYear;
    const char* written;
  };
  const Case cases[] = {{"26", "12/20/2026"}, {"00", "12/20/2000"}, {"79", "12/20/2079"},
                        {"80", "12/20/1980"}, {"95", "12/20/1995"}, {"99", "12/20/1999"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.firstYear);
    const std::string log =
        testing::LogText()
            .line("BBS up")
            .call({.name = "ANN", .date = "12/20/" + std::string(c.firstYear), .end = SIGNED_OFF})
            .text();
    const RunResult run = runOn(log, {.scope = "E", .rip = "Y"}, DateTime{2026, 12, 24, 9, 0, 0});
    ASSERT_EQ(run.status, 0);
    EXPECT_TRUE(contains(run.bulletin, "STATS SiNCE " + std::string(c.written)));
    EXPECT_TRUE(contains(visible(run.bulletin),
                         "REP0RT F0R: " + std::string(c.written) + " to 12/24/2026"));
    EXPECT_TRUE(contains(run.rip, "REP0RT F0R: " + std::string(c.written) + " to 12/24/2026"));
  }
}

// --- Headers the parser cannot finish

TEST(UnfinishedHeader, IsCountedWithoutARowAndTheNextCallIsReported) {
  for (const char* scope : {"D", "E"}) {
    SCOPED_TRACE(scope);
    const RunResult run = runOn(
        "BBS up\r\n"
        "10:01 ANN [1] - SPRINGFIELD_IL 2400 baud 12/25/95\r\n"
        "10:20 Off by carrier  Time logged: 19 min\r\n"
        "10:30 BOB [2] - SHELBYVILLE at 12/25/95\r\n"
        "10:40 Signed off  Time logged: 10 min\r\n"
        "11:00 CAROL KING [3] - OGDENVILLE at 9600 baud 12/25/95\r\n"
        "11:10 Signed off  Time logged: 10 min\r\n",
        {.scope = scope});
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.errorLog, "");
    // The calls given up take no line of the table: it stays a whole frame.
    const std::vector<std::string> table = tableOf(run.bulletin);
    ASSERT_EQ(table.size(), 1u);
    EXPECT_TRUE(contains(table[0], "CAROL KING"));
    EXPECT_TRUE(
        contains(statisticsLine(run.bulletin, "NUMBER 0F CALLS"), "NUMBER 0F CALLS.:      3"));
  }
}

// --- Calls without their end line

TEST(CallWithoutEndLine, EndsAtTheNextHeaderWhichIsAlsoReported) {
  const std::string log =
      "BBS up\r\n"
      "10:01 ANN SMITH [1] - SPRINGFIELD at 2400 baud 12/25/95\r\n"
      "10:05   New user added\r\n"
      "10:30 BOB JONES [2] - SHELBYVILLE at 14400 baud 12/25/95\r\n"
      "10:35   Paged sysop\r\n"
      "10:45 Off by carrier  Time logged: 15 min\r\n";
  for (const char* scope : {"D", "E"}) {
    SCOPED_TRACE(scope);
    const RunResult run = runOn(log, {.scope = scope});
    ASSERT_EQ(run.status, 0);
    const std::vector<std::string> table = tableOf(run.bulletin);
    ASSERT_EQ(table.size(), 2u);
    const std::string daily = std::string(scope) == "D" ? "@07@???    " : "@07@12/25  ";
    // The row of a call that ended at a dash line (the table's edge aside).
    EXPECT_TRUE(contains(table[0],
                         "   @0F@10:01 @0C@ANN SMITH           @0D@SPRINGFIELD          "
                         "@0A@??:??  @0D@2400  @08@*@07@*@08@*    @0F@" +
                             daily))
        << table[0];
    EXPECT_TRUE(contains(table[1], "@0C@BOB JONES "));
    EXPECT_TRUE(contains(table[1], "@0A@10:45 "));
    EXPECT_TRUE(contains(table[1], "@CF@C@07@*@08@*"));
    EXPECT_TRUE(contains(statisticsLine(run.bulletin, "NUMBER 0F CALLS"),
                         "NUMBER 0F CALLS.:      2DR0PPED CARRiERS:      1"));
    EXPECT_TRUE(contains(statisticsLine(run.bulletin, "SYS0P PAGED"), "SYS0P PAGED.....:      1"));
  }
}

// The BBS crashed during the day's last call: the log goes on with the next
// day's first call. That header ends the cut-off call as a dash line would,
// and in a DAILY run its caller, events and end stay out of the day (a scope
// other than D and E reports the first call found, and no other). ENTIRE
// reports both calls.
TEST(CallWithoutEndLine, CutOffBeforeMidnightEndsAtTheNextDaysFirstCall) {
  const std::string log = testing::LogText()
                              .line("BBS up")
                              .call({.time = "23:50",
                                     .name = "ANN SMITH",
                                     .date = "12/24/95",
                                     .events = {"23:55   Paged sysop"},
                                     .end = ""})
                              .call({.time = "00:05",
                                     .name = "BOB JONES",
                                     .field = "2",
                                     .from = "SHELBYVILLE",
                                     .speed = "14400",
                                     .events = {"00:07   New user added"},
                                     .end = testing::endLine("00:45", "Off by carrier", "40 min")})
                              .call(testing::CAROL_KING)
                              .text();
  const DateTime christmasEve{1995, 12, 24, 23, 59, 0};
  for (const char* scope : {"D", "X"}) {
    SCOPED_TRACE(scope);
    const RunResult run = runOn(log, {.scope = scope}, christmasEve);
    ASSERT_EQ(run.status, 0);
    const std::vector<std::string> table = tableOf(run.bulletin);
    ASSERT_EQ(table.size(), 1u);
    EXPECT_TRUE(contains(table[0],
                         "   @0F@23:50 @0C@ANN SMITH           @0D@SPRINGFIELD          "
                         "@0A@??:??  @0D@2400  @08@*@07@*@08@*    @0F@@07@???    "))
        << table[0];
    EXPECT_FALSE(contains(run.bulletin, "BOB JONES"));
    EXPECT_FALSE(contains(run.bulletin, "CAROL KING"));
    EXPECT_TRUE(contains(statisticsLine(run.bulletin, "NUMBER 0F CALLS"),
                         "NUMBER 0F CALLS.:      1DR0PPED CARRiERS:      0"));
    EXPECT_TRUE(contains(statisticsLine(run.bulletin, "NEW USERS"), "NEW USERS.......:      0"));
    EXPECT_TRUE(contains(statisticsLine(run.bulletin, "SYS0P PAGED"), "SYS0P PAGED.....:      1"));
    EXPECT_TRUE(
        contains(statisticsLine(run.bulletin, "14400 BAUD CALLS"), "14400 BAUD CALLS:      0"));
  }
  // The next day's run, and ENTIRE, report the second caller as the log has it.
  const RunResult nextDay = runOn(log, {.scope = "D"});
  const RunResult entire = runOn(log, {.scope = "E"}, christmasEve);
  for (const RunResult* run : {&nextDay, &entire}) {
    ASSERT_EQ(run->status, 0);
    const std::vector<std::string> table = tableOf(run->bulletin);
    ASSERT_EQ(table.size(), run == &entire ? 3u : 2u);
    const std::string& bob = table[run == &entire ? 1 : 0];
    EXPECT_TRUE(contains(bob, "@0C@BOB JONES "));
    EXPECT_TRUE(contains(bob, "@0A@00:45 "));
    EXPECT_TRUE(contains(bob, "@CF@C@0A@N@08@*"));
  }
  EXPECT_TRUE(contains(entire.bulletin, "@0A@??:??  @0D@2400  @08@*@07@*@08@*"));
}

// With "/O", the header that ends the call of a batch's last row opens the
// first call after the batch: every call is written once, in order.
TEST(CallWithoutEndLine, HeaderEndingABatchsLastCallOpensTheNextBatch) {
  testing::LogText text;
  text.line("BBS up");
  for (int i = 1; i <= 260; ++i) {
    text.call({.name = "CALLER " + std::to_string(i), .end = i == 249 ? "" : SIGNED_OFF});
  }
  const std::string log = text.text();
  for (const char* scope : {"D", "E"}) {
    SCOPED_TRACE(scope);
    const RunResult run = runOn(log, {.scope = scope}, std::nullopt, true);
    ASSERT_EQ(run.status, 0);
    std::vector<int> order;
    for (const std::string& line : crlfLines(run.bulletin)) {
      const std::size_t at = line.find("@0C@CALLER ");
      if (at != std::string::npos) order.push_back(std::stoi(line.substr(at + 11)));
      if (contains(line, "@0C@CALLER 249 ")) {
        EXPECT_TRUE(contains(line, "@0A@??:?? "));
      }
    }
    ASSERT_EQ(order.size(), 260u);
    for (int i = 0; i < 260; ++i) EXPECT_EQ(order[static_cast<std::size_t>(i)], i + 1);
    EXPECT_TRUE(contains(statisticsLine(run.bulletin, "NUMBER 0F CALLS"), "CALLS.:    260"));
  }
}

// --- A log whose first line is a call

// A log rotated at midnight begins with the day's first call: the DAILY date
// search looks at the first line too, and ENTIRE starts from it as from any
// first dated line. A first line in today's date that is no header opens no
// call, as any such line the search finds.
TEST(FirstLine, ACallOnTheFirstLineGivesItsRow) {
  const std::string rest = testing::LogText().call(testing::BOB_JONES).text();
  const std::string call = testing::LogText().call(testing::ANN_SMITH).text();
  const std::string noCall =
      testing::LogText().line("BBS up at 08:00                          12/25/95").text();
  struct Case {
    const char* scope;
    bool firstIsACall;
    std::vector<std::string> callers;  // the rows, in order
    const char* calls;
  };
  const Case cases[] = {
      {"D", true, {"ANN SMITH", "BOB JONES"}, "CALLS.:      2"},
      {"X", true, {"ANN SMITH"}, "CALLS.:      1"},
      {"E", true, {"ANN SMITH", "BOB JONES"}, "CALLS.:      2"},
      {"D", false, {"BOB JONES"}, "CALLS.:      1"},
      {"X", false, {}, "CALLS.:      0"},
      {"E", false, {"BOB JONES"}, "CALLS.:      1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scope) + (c.firstIsACall ? " call" : " no call"));
    const RunResult run = runOn((c.firstIsACall ? call : noCall) + rest, {.scope = c.scope});
    ASSERT_EQ(run.status, 0);
    EXPECT_TRUE(run.standardError.empty());
    std::vector<std::string> callers;
    for (const std::string& row : tableOf(run.bulletin)) {
      for (const char* name : {"ANN SMITH", "BOB JONES"}) {
        if (contains(row, "@0C@" + std::string(name) + " ")) callers.push_back(name);
      }
    }
    EXPECT_EQ(callers, c.callers);
    if (c.firstIsACall) {
      EXPECT_TRUE(contains(run.bulletin, "@0A@10:20 ")) << "ANN SMITH's end line";
    }
    EXPECT_TRUE(contains(statisticsLine(run.bulletin, "NUMBER 0F CALLS"), c.calls));
  }
}

// --- Dated lines that are no calls

TEST(StrayDatedLine, DailySearchTakesOnlyAHeaderForTheFirstCall) {
  const std::string log =
      "BBS log\r\n"
      "08:00 Ready for callers                                 12/25/95\r\n"
      "08:00   New user added\r\n"
      "10:01 ANN SMITH [1] - SPRINGFIELD at 2400 baud 12/25/95\r\n"
      "10:20 Signed off  Time logged: 19 min\r\n";
  for (const char* scope : {"D", "X"}) {
    SCOPED_TRACE(scope);
    const RunResult run = runOn(log, {.scope = scope});
    ASSERT_EQ(run.status, 0);
    // A scope other than D or E reports no call found between calls.
    const bool daily = std::string(scope) == "D";
    if (daily) {
      const std::vector<std::string> table = tableOf(run.bulletin);
      ASSERT_EQ(table.size(), 1u);
      EXPECT_TRUE(contains(table[0], "@0C@ANN SMITH "));
    } else {
      EXPECT_FALSE(contains(run.bulletin, "ANN SMITH"));
    }
    EXPECT_TRUE(contains(statisticsLine(run.bulletin, "NUMBER 0F CALLS"),
                         daily ? "CALLS.:      1" : "CALLS.:      0"));
    EXPECT_TRUE(contains(statisticsLine(run.bulletin, "NEW USERS"), "NEW USERS.......:      0"));
  }
}

TEST(StrayDatedLine, EntireTakesTheFirstLogDateButNoCallFromIt) {
  const RunResult run = runOn(
      "BBS log\r\n"
      "08:00 Event: nightly maintenance 12/20/95\r\n"
      "08:01   Paged sysop\r\n"
      "10:01 ANN SMITH [1] - SPRINGFIELD at 2400 baud 12/21/95\r\n"
      "10:20 Signed off  Time logged: 19 min\r\n",
      {.scope = "E"});
  ASSERT_EQ(run.status, 0);
  EXPECT_TRUE(contains(run.bulletin, "STATS SiNCE 12/20/1995"));
  const std::vector<std::string> table = tableOf(run.bulletin);
  ASSERT_EQ(table.size(), 1u);
  EXPECT_TRUE(contains(table[0], "@0C@ANN SMITH "));
  EXPECT_TRUE(contains(statisticsLine(run.bulletin, "NUMBER 0F CALLS"), "CALLS.:      1"));
  EXPECT_TRUE(contains(statisticsLine(run.bulletin, "SYS0P PAGED"), "SYS0P PAGED.....:      0"));
}

// --- Modem speeds the speed table does not list

TEST(UnlistedSpeed, IsWrittenAsItStandsAndCountedInTheLineBelow) {
  testing::LogText text;
  text.line("BBS up");
  for (const char* speed : {"21600", "26400", "31200", "33600", "14.4K"}) {
    text.call({.name = "ANN", .speed = speed, .end = SIGNED_OFF});
  }
  const std::string log = text.text();
  const RunResult run = runOn(log);
  ASSERT_EQ(run.status, 0);
  const std::vector<std::string> table = tableOf(run.bulletin);
  ASSERT_EQ(table.size(), 5u);
  const char* shown[] = {"@0D@21600  ", "@0D@26400  ", "@0D@31200  ", "@0D@33600  ", "@0D@?????  "};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_TRUE(contains(table[i], shown[i])) << table[i];
  EXPECT_TRUE(
      contains(statisticsLine(run.bulletin, "19200 BAUD CALLS"), "19200 BAUD CALLS:      2"));
  EXPECT_TRUE(
      contains(statisticsLine(run.bulletin, "38400+ BAUD CALLS"), "38400+ BAUD CALLS......: 2"));
}

// A speed of seven digits, leading zeros and all, is a modem speed as well:
// written as the log has it, in the speed's five columns and the two blanks
// after them, so the flag cells keep their columns; counted in its value's
// line. Eight characters would push the flag cells on: "?????".
TEST(UnlistedSpeed, SevenDigitsAreWrittenAsTheyStandAndCounted) {
  testing::LogText log;
  log.line("BBS up");
  for (const char* speed : {"2400", "0009600", "0033600", "0000300", "00009600"}) {
    log.call({.name = "ANN", .speed = speed});
  }
  const RunResult run = runOn(log.text());
  ASSERT_EQ(run.status, 0);
  const std::vector<std::string> table = tableOf(run.bulletin);
  ASSERT_EQ(table.size(), 5u);
  const char* shown[] = {" @0D@2400  @CF@C", "@0D@0009600@CF@C", "@0D@0033600@CF@C",
                         "@0D@0000300@CF@C", "@0D@?????  @CF@C"};
  const std::string plain = visible(table[0]);
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_TRUE(contains(table[i], shown[i])) << table[i];
    const std::string row = visible(table[i]);
    EXPECT_EQ(row.size(), plain.size()) << row;
    EXPECT_EQ(row.find("C*"), plain.find("C*")) << row;
  }
  EXPECT_TRUE(contains(statisticsLine(run.bulletin, "2400 BAUD CALLS"),
                       "2400 BAUD CALLS:       19600  BAUD CALLS......: 1"));
  EXPECT_TRUE(
      contains(statisticsLine(run.bulletin, "38400+ BAUD CALLS"), "38400+ BAUD CALLS......: 1"));
  EXPECT_TRUE(contains(statisticsLine(run.bulletin, "NUMBER 0F CALLS"), "CALLS.:      5"));
}

// --- CFG files with LF line ends

std::string lfLineEnds(std::string text) {
  for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;) text.erase(at, 1);
  return text;
}

TEST(LfCfgFile, ReportRunLoadsItAsItsCrLfCopy) {
  const std::string log = testing::LogText().line("BBS up").call(testing::ANN_SMITH).text();
  const std::string crlf = testing::editorCfgText({.bbsName = "\"The Pit, Inc\"", .scope = "E"});
  const RunResult reference = runWithCfgFile(log, crlf);
  ASSERT_EQ(reference.status, 0);
  const RunResult run = runWithCfgFile(log, lfLineEnds(crlf));
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.bulletin, reference.bulletin);
  EXPECT_TRUE(run.standardError.empty());
  EXPECT_TRUE(contains(run.bulletin, "The Pit, Inc"));
}

TEST(LfCfgFile, EditorLoadsItAndWritesCrLf) {
  const std::string crlf = testing::editorCfgText({.bbsName = "The Pit", .scope = "E"});
  testing::TestPlatform test;
  test.files.files["LOGTALY.CFG"] = lfLineEnds(crlf);
  test.keyboard.append("D");
  EXPECT_EQ(runConfigEditor(test.platform, false), 0);
  EXPECT_TRUE(test.errors.lines.empty());
  EXPECT_EQ(test.files.files["LOGTALY.CFG"], crlf);
}

// --- CFG files written by hand

const std::string TWO_CALLS_TODAY =
    "BBS up\r\n"
    "10:01 ANN SMITH [1] - SPRINGFIELD at 2400 baud 12/25/95\r\n"
    "10:20 Off by carrier  Time logged: 19 min\r\n"
    "11:01 BOB JONES [2] - SHELBYVILLE at 9600 baud 12/25/95\r\n"
    "11:20 Signed off  Time logged: 19 min\r\n";

// A switch typed in lower case means its upper case: "d" on line 7 is
// DAILY (both calls, not only the first), "y" on line 8 makes the RIP file.
TEST(HandWrittenCfg, LowerCaseSwitchesMeanTheirUpperCase) {
  const RunResult upper =
      runOn(TWO_CALLS_TODAY,
            {.includeLocal = "Y", .append = "N", .scope = "D", .rip = "Y", .bbsErrors = "E"});
  const RunResult lower =
      runOn(TWO_CALLS_TODAY,
            {.includeLocal = "y", .append = "n", .scope = "d", .rip = "y", .bbsErrors = "e"});
  ASSERT_EQ(upper.status, 0);
  ASSERT_EQ(lower.status, 0);
  EXPECT_EQ(tableOf(lower.bulletin).size(), 2u);
  EXPECT_EQ(lower.bulletin, upper.bulletin);
  EXPECT_EQ(lower.rip, upper.rip);
  EXPECT_FALSE(lower.rip.empty());
  EXPECT_TRUE(lower.standardError.empty());
}

// "Night Owl BBS, Springfield" unquoted on line 2 would move every later value
// one line up and write the bulletin to a file named after the sysop: the run
// refuses the file, standard error names the line, and nothing is written.
TEST(HandWrittenCfg, TwoValuesOnALineAreRefusedNamingTheLine) {
  const std::string cfg = cfgText({.bbsName = "Night Owl BBS, Springfield"});
  testing::TestPlatform test;
  test.files.files["LOGTALY.CFG"] = cfg;
  test.files.files["ACT.LOG"] = TWO_CALLS_TODAY;
  test.files.files["Joe Sysop"] = "KEEP";
  RunOptions options;
  options.cfgPath = "LOGTALY.CFG";
  EXPECT_EQ(runReport(test.platform, options), 1);
  EXPECT_EQ(test.files.files["Joe Sysop"], "KEEP");
  EXPECT_FALSE(test.files.exists("OUT.BUL"));
  EXPECT_FALSE(test.files.exists("LOGTALY.ERR"));
  const std::vector<std::string> expected = {
      "Config file problems. Re-run \"logtaly /C\"",
      "logtaly: hint: LOGTALY.CFG line 2 holds two values (a comma ends a value): put the value "
      "in double quotes, or write the file anew with logtaly /C"};
  EXPECT_EQ(test.errors.lines, expected);

  // The editor refuses to load it with the same line.
  testing::TestPlatform editor;
  editor.files.files["LOGTALY.CFG"] = cfg;
  editor.keyboard.append("D");
  EXPECT_EQ(runConfigEditor(editor.platform, false), 1);
  EXPECT_EQ(editor.files.files["LOGTALY.CFG"], cfg);
  ASSERT_FALSE(editor.errors.lines.empty());
  EXPECT_EQ(editor.errors.lines.back(), expected.back());

  // Quoted, the same name loads whole.
  const RunResult quoted = runOn(TWO_CALLS_TODAY, {.bbsName = "\"Night Owl BBS, Springfield\""});
  ASSERT_EQ(quoted.status, 0);
  EXPECT_TRUE(contains(quoted.bulletin, "Night Owl BBS, Springfield"));
}

// A CFG file kept in a folder whose name starts with C, N or O ("cfg",
// "configs", "Ops"): "/C" inside a path word is part of the name, so the run
// makes the report instead of starting the editor (which, from cron, ended
// with status 1 and said nothing).
TEST(HandWrittenCfg, CfgFileInAFolderNamedCfgRunsTheReport) {
  for (const char* folder : {"cfg", "configs", "Ops", "new"}) {
    SCOPED_TRACE(folder);
    testing::TempDir dir;
    ASSERT_EQ(::mkdir(dir.file(folder).c_str(), 0755), 0);
    dir.write(std::string(folder) + "/night.cfg", cfgText({.scope = "E"}));
    dir.write("ACT.LOG", TWO_CALLS_TODAY);
    for (const std::string& name :
         {std::string(folder) + "/night.cfg", dir.file(folder) + "/night.cfg"}) {
      SCOPED_TRACE(name);
      const testing::RunResult run = testing::runLogtaly(dir.path(), {"-q", name});
      EXPECT_EQ(run.status, 0) << run.errors;
      EXPECT_EQ(run.errors, "");
      EXPECT_EQ(tableOf(dir.read("OUT.BUL")).size(), 2u);
      ::unlink(dir.file("OUT.BUL").c_str());
    }
  }
}

// --- Counts past 32767

TEST(BigCounts, ThirtyTwoThousandSevenHundredSixtyEightCallsAndDownloads) {
  std::string log = "BBS up\r\n";
  log += "09:00 FIRST [1] - SPRINGFIELD at 2400 baud 12/25/95\r\n";
  for (int i = 0; i < 32768; ++i) log += "09:01   File [A.ZIP] downloaded\r\n";
  log += "09:30 Signed off  Time logged: 30 min\r\n";
  for (int i = 1; i < 32768; ++i) {
    log += "10:01 CALLER [1] - SPRINGFIELD at 9600 baud 12/25/95\r\n";
    log += "10:20 Off by carrier  Time logged: 19 min\r\n";
  }
  const RunResult run = runOn(log, {.scope = "E"}, std::nullopt, true);
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(run.errorLog, "");
  EXPECT_TRUE(contains(statisticsLine(run.bulletin, "NUMBER 0F CALLS"),
                       "NUMBER 0F CALLS.:  32768DR0PPED CARRiERS:  32767"));
  EXPECT_TRUE(
      contains(statisticsLine(run.bulletin, "FiLES D0WNL0ADED"), "FiLES D0WNL0ADED:  32768"));
  EXPECT_TRUE(
      contains(statisticsLine(run.bulletin, "9600  BAUD CALLS"), "9600  BAUD CALLS......: 32767"));
  // Every call has its row, in batches of at most 249.
  std::size_t rows = 0;
  for (const std::string& line : crlfLines(run.bulletin)) {
    rows += contains(line, "@0C@CALLER ") || contains(line, "@0C@FIRST ") ? 1 : 0;
  }
  EXPECT_EQ(rows, 32768u);
}

}  // namespace
}  // namespace logtaly
