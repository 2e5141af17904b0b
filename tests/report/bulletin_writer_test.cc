// SPDX-License-Identifier: MIT
#include "report/bulletin_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/error_codes.h"
#include "report/header_builder.h"
#include "report/report_test_text.h"
#include "support/failure_of.h"
#include "support/test_support.h"

namespace logtaly {
namespace {

using testing::CfgValues;
using testing::crlfLines;
using testing::failsWith;
using testing::Lines;
using testing::NO_CALLERS_LINE;
using testing::OLD_BULLETIN;
using testing::storedRow;
using testing::SwitchedOff;
using testing::testRunBulletin;
using testing::testRunHeaderLines;

// The test run's bulletin, written step by step onto the in-memory disk,
// with the settings loaded from `cfg`.
struct Writer {
  explicit Writer(const CfgValues& cfg = testing::TEST_RUN_CFG)
      : config(testing::settingsOf(cfg)) {}

  testing::TestPlatform test;
  Config config;
  // Built from the config and the test clock, so both members have to be declared above it:
  // members are initialised in the order of their declaration.
  BulletinHeader header = buildDailyHeader(config, test.clock.now());
  LogStatistics stats;
  RowBuffer rows;
  ReportFiles files;

  // Slots 1 to `count` hold the stored row; as many calls were counted.
  void fillRows(int count) {
    for (int slot = 1; slot <= count; ++slot) rows[static_cast<std::size_t>(slot)] = storedRow();
    stats.callCount = static_cast<std::int32_t>(count);
  }

  // Every step in order, the rows of `slots` slots between header and footer,
  // then the file completed as the writing stage completes it.
  void writeAll(int slots) {
    // A step that throws ends the sequence before complete(), so the new text does not take the
    // place of the old file. A call count of 0 asks the header block for the no-callers line,
    // whatever `slots` says.
    openBulletin(test.files, config, files);
    writeHeaderBlock(header, stats.callCount == 0, files);
    writeRows(rows, slots, files);
    writeFooter(header, stats, config, files);
    complete();
  }
  void complete() { test.files.closeTogether({files.rip.get(), files.bulletin.get()}); }

  Lines bulletin() { return crlfLines(test.files.files["OUT.BUL"]); }
};

TEST(BulletinWriter, HeaderRowsAndFooterOfADailyRun) {
  Writer w;
  w.fillRows(2);
  // Replaces all the statistics, the call count set by fillRows included, so it has to come after
  // that call.
  w.stats = testing::twoCallsCounted();

  w.writeAll(2);

  // The rows as they were stored: cutting the table into boxes is not the
  // writer's.
  EXPECT_EQ(w.bulletin(), testRunBulletin({storedRow(), storedRow()}, w.stats));
  EXPECT_FALSE(w.test.files.exists("OUT.RIP"));
}

TEST(BulletinWriter, NoCallersLineEndsTheHeaderBlockOfARunWithoutCalls) {
  CfgValues cfg = testing::TEST_RUN_CFG;
  cfg.includeLocal = "N";
  cfg.bbsErrors = "N";
  Writer w(cfg);

  // There is no writeRows step here: the header block learns from its second argument that there
  // were no calls, and ends with the line that says so.
  openBulletin(w.test.files, w.config, w.files);
  writeHeaderBlock(w.header, true, w.files);
  writeFooter(w.header, w.stats, w.config, w.files);
  w.complete();

  EXPECT_EQ(w.bulletin(), testRunBulletin({NO_CALLERS_LINE}, w.stats,
                                          SwitchedOff{.localLogons = true, .bbsErrors = true}));
}

TEST(BulletinWriter, RowsInSlotOrderAnEmptySlotAsAnEmptyLineThenEverySlotEmptied) {
  Writer w;
  // Slots 0 and 4 lie outside the three slots written, so they must not show up in the file, yet
  // they have to be emptied like the others. Slot 2 is left empty between filled ones.
  w.rows[0] = storedRow("slot 0");
  w.rows[1] = storedRow("slot 1");
  w.rows[3] = storedRow("slot 3");
  w.rows[4] = storedRow("slot 4");
  w.stats.callCount = 3;

  w.writeAll(3);

  const Lines lines = w.bulletin();
  // Ten header lines, three rows and 17 lines after them make 30. The size is asserted first
  // because the slice below would run past the end of a shorter file.
  ASSERT_EQ(lines.size(), 10u + 3 + 2 + 11 + 4);
  EXPECT_EQ(Lines(lines.begin() + 10, lines.begin() + 13),
            (Lines{storedRow("slot 1"), "", storedRow("slot 3")}));
  EXPECT_TRUE(std::all_of(w.rows.begin(), w.rows.end(),
                          [](const std::string& row) { return row.empty(); }));
}

TEST(BulletinWriter, EveryLineGoesToTheRipFileToo) {
  Writer w;
  w.fillRows(1);
  // Has to be open before the first step, since the steps write their lines to both files as they
  // go.
  w.files.rip = w.test.files.openForWriting("OUT.RIP");
  w.writeAll(1);
  EXPECT_EQ(w.test.files.files["OUT.RIP"], w.test.files.files["OUT.BUL"]);
  // Keeps two equally empty files from passing the comparison above.
  EXPECT_EQ(w.bulletin().size(), 10u + 1 + 2 + 11 + 4);
}

TEST(BulletinWriter, AppendingAddsACompleteReport) {
  for (const std::string append : {"Y", "N", "y", "yes"}) {
    CfgValues cfg = testing::TEST_RUN_CFG;
    cfg.append = append;
    Writer w(cfg);
    w.test.files.files["OUT.BUL"] = "EARLIER REPORT\r\n";
    w.writeAll(0);
    const Lines lines = w.bulletin();
    ASSERT_FALSE(lines.empty());
    const bool appended = append == "Y" || append == "y";
    EXPECT_EQ(lines[0] == "EARLIER REPORT", appended) << append;
    EXPECT_EQ(lines[appended ? 1 : 0].substr(0, 5), "@CLS@") << append;
  }
}

TEST(BulletinWriter, FullDiskFailsInTheStepThatWroteAndKeepsTheOldFile) {
  // The header block is this many bytes; the whole report this many, so one
  // less fails at its footer.
  std::size_t headerSize = 0;
  // Two more bytes a line for its CR LF.
  for (const std::string& line : testRunHeaderLines()) headerSize += line.size() + 2;
  std::size_t reportSize;
  {
    Writer w;
    w.fillRows(3);
    w.writeAll(3);
    reportSize = w.test.files.files["OUT.BUL"].size();
  }
  struct Case {
    std::size_t diskSpace;
    std::string append;
    Step step;
  };
  // With no space the header block fails; with headerSize bytes the header just fits and the rows
  // do not; one byte short of the whole report, only the footer is cut. The same sizes serve both
  // append settings, so the old text does not count against diskSpace.
  const Case cases[] = {
      {0, "N", Step::WriteHeaderBlock},         {0, "Y", Step::WriteHeaderBlock},
      {headerSize, "N", Step::WriteRows},       {headerSize, "Y", Step::WriteRows},
      {reportSize - 1, "N", Step::WriteFooter}, {reportSize - 1, "Y", Step::WriteFooter}};
  for (const Case& c : cases) {
    CfgValues cfg = testing::TEST_RUN_CFG;
    cfg.append = c.append;
    Writer w(cfg);
    w.fillRows(3);
    w.test.files.files["OUT.BUL"] = OLD_BULLETIN;
    w.test.files.diskSpace = c.diskSpace;
    EXPECT_TRUE(failsWith([&] { w.writeAll(3); }, ERR_DISK_FULL, c.step))
        << c.diskSpace << " bytes free";
    w.files.closeAll();  // as the run does after a failure
    // The old text has to be unchanged with append Y as well: nothing written before the failure
    // may be left at its end.
    EXPECT_EQ(w.test.files.files["OUT.BUL"], OLD_BULLETIN);
  }
}

TEST(BulletinWriter, BulletinThatCannotBeOpenedFailsInItsStep) {
  Writer w;
  w.test.files.failOpen["OUT.BUL"] = ERR_PATH_NOT_FOUND;
  EXPECT_TRUE(failsWith([&] { openBulletin(w.test.files, w.config, w.files); }, ERR_PATH_NOT_FOUND,
                        Step::OpenBulletin));
  EXPECT_TRUE(w.test.files.files.empty());
}

}  // namespace
}  // namespace logtaly
