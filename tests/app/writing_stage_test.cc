// SPDX-License-Identifier: MIT
// The writing stage of a report run: the RIP file and its preamble, the
// status screen's writing line, the table cut into boxes, batches between one
// header block and one footer, and the closing screen.
#include "app/writing_stage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "app/run_options.h"
#include "base/error_codes.h"
#include "report/header_builder.h"
#include "report/report_test_text.h"
#include "support/failure_of.h"
#include "support/test_support.h"

namespace logtaly {
namespace {

using testing::bottomCorners;
using testing::CfgValues;
using testing::crlfLines;
using testing::failsWith;
using testing::Lines;
using testing::NO_CALLERS_LINE;
using testing::repeated;
using testing::ROW_MIDDLE;
using testing::storedRow;
using testing::SwitchedOff;
using testing::testRunBulletin;
using testing::testRunHeaderLines;
using testing::testRunTableEndLines;
using testing::textAt;
using testing::topCorners;

// The test run on the in-memory platform, as the scan leaves it, with the
// settings loaded from `cfg`.
struct WritingRun {
  explicit WritingRun(const CfgValues& cfg = testing::TEST_RUN_CFG, const RunOptions& options = {})
      : config(testing::settingsOf(cfg)),
        header(buildDailyHeader(config, test.clock.now())),
        status(test.screen, test.memory),
        collector(rows, config, test.memory, options.longLogMode) {}

  // One more call counted and its row stored by the collector, as the scan
  // hands it over; the row's text is then the stored row of `middle`.
  AfterCall storeRow(const std::string& middle = ROW_MIDDLE) {
    ++stats.callCount;
    const AfterCall after = collector.callEnded(call, stats.callCount);
    rows[static_cast<std::size_t>(collector.rowsToWrite())] = storedRow(middle);
    return after;
  }
  // `count` calls, each with its row.
  void fillRows(int count) {
    for (int n = 1; n <= count; ++n) storeRow();
  }

  WritingStage stage() {
    return WritingStage{test.files, status, config, "", header, stats, rows, collector, files};
  }
  void writeToTheEnd() { logtaly::writeToTheEnd(stage(), readingEnd); }
  void writeBatch() { logtaly::writeBatch(stage()); }

  Lines bulletin() { return crlfLines(test.files.files["OUT.BUL"]); }
  Lines ripFile() { return crlfLines(test.files.files["OUT.RIP"]); }

  testing::TestPlatform test;
  Config config;
  BulletinHeader header;
  LogStatistics stats;
  CallRecord call;
  RowBuffer rows;
  StatusScreen status;
  RowCollector collector;
  OpenFiles files;
  ReadingEnd readingEnd = ReadingEnd::EndOfLog;
};

// The test run with a RIP file.
const CfgValues WITH_RIP = [] {
  CfgValues cfg = testing::TEST_RUN_CFG;
  cfg.rip = "Y";
  return cfg;
}();

TEST(WritingStage, DailyRunWithTwoRowsCutIntoTwoBoxes) {
  WritingRun w;
  w.fillRows(2);
  w.stats = testing::twoCallsCounted();

  w.writeToTheEnd();

  EXPECT_EQ(w.bulletin(),
            testRunBulletin({bottomCorners(ROW_MIDDLE), topCorners(ROW_MIDDLE)}, w.stats));
  EXPECT_FALSE(w.test.files.exists("OUT.RIP"));
}

TEST(WritingStage, RunWithoutCallsGetsTheNoCallersLineAndTheNoDataNotice) {
  CfgValues cfg = testing::TEST_RUN_CFG;
  cfg.includeLocal = "N";
  cfg.bbsErrors = "N";
  WritingRun w(cfg);
  w.readingEnd = ReadingEnd::TodayNotFound;

  w.writeToTheEnd();

  EXPECT_EQ(w.bulletin(), testRunBulletin({NO_CALLERS_LINE}, w.stats,
                                          SwitchedOff{.localLogons = true, .bbsErrors = true}));

  // The closing screen: no "Reading through the data" line, the notice in
  // yellow, the cursor below it.
  const Screen& screen = w.test.screen;
  EXPECT_EQ(textAt(screen, 8, 25, 28), repeated(28, ' '));
  EXPECT_EQ(textAt(screen, 11, 18, 25), "Now writing File: OUT.BUL");
  EXPECT_EQ(screen.cell(11, 18).foreground(), BRIGHT_WHITE);
  EXPECT_EQ(textAt(screen, 16, 25, 30), "Cannot find data for today....");
  EXPECT_EQ(screen.cell(16, 25).foreground(), YELLOW);
  EXPECT_EQ(screen.cell(16, 25).background(), BLUE);
  EXPECT_EQ(screen.cursorRow(), 17);
  EXPECT_EQ(screen.cursorColumn(), 1);
}

TEST(WritingStage, ClosingScreenOfARunWithCallers) {
  for (const bool logTooLong : {false, true}) {
    WritingRun w;
    w.fillRows(1);
    if (logTooLong) w.readingEnd = ReadingEnd::CutShort;
    w.test.files.files["ACTIVITY.LOG"] = "";
    w.files.log = w.test.files.openForReading("ACTIVITY.LOG");
    w.writeToTheEnd();
    const Screen& screen = w.test.screen;
    EXPECT_EQ(textAt(screen, 8, 25, 28), "Reading through the data (|)");
    EXPECT_EQ(screen.cell(8, 25).foreground(), BRIGHT_WHITE);
    EXPECT_EQ(textAt(screen, 11, 18, 25), "Now writing File: OUT.BUL");
    EXPECT_EQ(screen.cell(11, 42).foreground(), BRIGHT_WHITE);
    const Lines warning = {
        " Trouble was encountered on reading the ACTIVITY log. ",
        "Because the ACTIVITY log was so long, some information",
        "     may not be complete. Run with the /O option.     ",
    };
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(textAt(screen, 14 + i, 14, 54),
                logTooLong ? warning[static_cast<std::size_t>(i)] : repeated(54, ' '));
    }
    if (logTooLong) {
      EXPECT_EQ(screen.cell(14, 14).foreground(), BRIGHT_WHITE);
    }
    EXPECT_EQ(screen.rowText(16).find("Cannot find"), std::string::npos);
    EXPECT_EQ(screen.cursorRow(), 12);
    EXPECT_EQ(screen.cursorColumn(), 1);
    EXPECT_EQ(w.files.report.bulletin, nullptr);
    EXPECT_EQ(w.files.log, nullptr);
  }
}

TEST(WritingStage, RipFileGetsThePreambleAndEveryLine) {
  WritingRun w(WITH_RIP);
  w.fillRows(1);
  w.writeToTheEnd();
  const Lines bulletin = w.bulletin();
  const Lines rip = w.ripFile();
  ASSERT_EQ(rip.size(), bulletin.size() + 7);
  EXPECT_EQ(rip[3], "!|1U0Z0IGO1H0000<> REP0RT F0R: 12-25-1995<>");
  EXPECT_EQ(Lines(rip.begin() + 7, rip.end()), bulletin);
}

TEST(WritingStage, RipTemplateThatCannotBeOpenedOrReadGivesWayToTheBuiltInPreamble) {
  struct Case {
    const char* what;
    std::optional<std::string> ripTemplate;
    std::string preamble;
  };
  const Case cases[] = {
      {"no template", std::nullopt, testing::TEST_RUN_RIP_PREAMBLE},
      {"one line per line", "!|LINE ONE\r\n!|LINE TWO\r\n", "!|LINE ONE\r\n!|LINE TWO\r\n"},
      // Blanks after the last comma are read past the end: the built-in
      // lines follow what was copied.
      {"read past the end", "!|FIRST,   ", "!|FIRST\r\n" + testing::TEST_RUN_RIP_PREAMBLE},
  };
  for (const Case& c : cases) {
    WritingRun w(WITH_RIP);
    w.fillRows(1);
    if (c.ripTemplate) w.test.files.files["LOGTALY.RIP"] = *c.ripTemplate;
    w.writeToTheEnd();
    EXPECT_EQ(w.test.files.files["OUT.RIP"], c.preamble + w.test.files.files["OUT.BUL"]) << c.what;
  }
}

TEST(WritingStage, RipTemplateIsClosedOnceCopied) {
  RunOptions options;
  options.longLogMode = true;
  WritingRun w(WITH_RIP, options);
  w.test.files.files["LOGTALY.RIP"] = "!|A\r\n";
  w.fillRows(249);
  w.writeBatch();
  EXPECT_EQ(w.files.report.ripTemplate, nullptr);
  w.writeToTheEnd();
  EXPECT_EQ(w.files.report.ripTemplate, nullptr);
}

TEST(WritingStage, BulletinThatCannotBeOpenedOrRipFileThatWouldBeTheBulletinFail) {
  struct Case {
    std::string outputPath;
    std::string createRip;
    int code;
    Step step;
  };
  // A RIP file that would be the bulletin itself is refused before either
  // file is opened.
  const Case cases[] = {{"OUT.BUL", "N", ERR_PATH_NOT_FOUND, Step::OpenBulletin},
                        {"OUT.RIP", "Y", ERR_BAD_FILE_NAME, Step::RefuseOutputName},
                        {"out.rip", "Y", ERR_BAD_FILE_NAME, Step::RefuseOutputName}};
  for (const Case& c : cases) {
    CfgValues cfg = testing::TEST_RUN_CFG;
    cfg.output = c.outputPath;
    cfg.rip = c.createRip;
    WritingRun w(cfg);
    w.test.files.failOpen["OUT.BUL"] = ERR_PATH_NOT_FOUND;
    EXPECT_TRUE(failsWith([&] { w.writeToTheEnd(); }, c.code, c.step)) << c.outputPath;
    EXPECT_TRUE(w.test.files.files.empty()) << c.outputPath;
  }
}

TEST(WritingStage, BatchesShareOneHeaderAndOneFooter) {
  RunOptions options;
  options.longLogMode = true;
  WritingRun w(WITH_RIP, options);
  for (int call = 1; call < 249; ++call) w.storeRow("first " + std::to_string(call));
  ASSERT_EQ(w.storeRow("first 249"), AfterCall::HandOverBatch);

  w.writeBatch();
  EXPECT_TRUE(w.files.outputsOpen());
  EXPECT_TRUE(std::all_of(w.rows.begin(), w.rows.end(),
                          [](const std::string& row) { return row.empty(); }));
  EXPECT_EQ(w.collector.rowsToWrite(), 0) << "the slots count from 1 again";
  EXPECT_EQ(textAt(w.test.screen, 11, 18, 51), repeated(51, ' '));
  EXPECT_NE(w.files.report.bulletin, nullptr);

  // Three more calls; the second was given up and takes no line.
  w.storeRow("second 1");
  ++w.stats.callCount;
  w.storeRow("second 3");
  w.writeToTheEnd();

  const Lines lines = w.bulletin();
  ASSERT_EQ(lines.size(), 10u + 249 + 2 + 2 + 11 + 4);
  EXPECT_EQ(Lines(lines.begin(), lines.begin() + 10), testRunHeaderLines());
  // The first batch is cut as a table stopped at the row limit.
  EXPECT_EQ(lines[10 + 61], bottomCorners("first 62"));
  EXPECT_EQ(lines[10 + 62], topCorners("first 63"));
  EXPECT_EQ(lines[10 + 246], bottomCorners("first 247"));
  EXPECT_EQ(lines[10 + 247], topCorners("first 248"));
  EXPECT_EQ(lines[10 + 248], storedRow("first 249"));
  // The last batch is divided on its own two rows.
  EXPECT_EQ(lines[259], bottomCorners("second 1"));
  EXPECT_EQ(lines[260], topCorners("second 3"));
  EXPECT_EQ(Lines(lines.begin() + 261, lines.begin() + 263), testRunTableEndLines());
  EXPECT_EQ(lines.back(), "@PAUSE@");

  const std::string rip = w.test.files.files["OUT.RIP"];
  EXPECT_EQ(rip.find("!|1K|*|"), rip.rfind("!|1K|*|"));
  EXPECT_EQ(rip.substr(rip.find("@CLS@")), w.test.files.files["OUT.BUL"]);
}

// A call given up takes no line: 120 calls, of which the 5th was given up,
// make a table of 119 rows, cut as such a table is (E = 120: the fourth cut
// closes row 119 and opens it again), its frame unbroken.
TEST(WritingStage, ACallWithoutARowTakesNoLineOfTheTable) {
  for (const char* scope : {"D", "E"}) {
    SCOPED_TRACE(scope);
    CfgValues cfg = testing::TEST_RUN_CFG;
    cfg.scope = scope;
    WritingRun w(cfg);
    for (int n = 1; n <= 120; ++n) {
      if (n == 5) {
        ++w.stats.callCount;
      } else {
        EXPECT_EQ(w.storeRow(), AfterCall::Continue);
      }
    }
    w.writeToTheEnd();
    const Lines lines = w.bulletin();
    ASSERT_EQ(lines.size(), 10u + 119 + 2 + 11 + 4);
    EXPECT_EQ(lines[10 + 117], storedRow());
    EXPECT_EQ(lines[10 + 118], topCorners(ROW_MIDDLE));
    EXPECT_EQ(lines[10 + 119], testRunTableEndLines()[0]);
    for (std::size_t line = 10; line < 10 + 119; ++line) EXPECT_NE(lines[line], "") << line;
  }
}

}  // namespace
}  // namespace logtaly
