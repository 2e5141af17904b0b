#include "report/bulletin_writer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/error_codes.h"
#include "base/failure.h"
#include "report/header_builder.h"
#include "report/report_test_text.h"
#include "support/test_support.h"

namespace logtaly {
namespace {

using testing::crlfLines;
using testing::repeated;
using testing::textAt;

using Lines = std::vector<std::string>;

// A row as stored (the caller-row example: a new user at 2400 baud) without
// its two side borders.
const std::string kRowMiddle = "   @0F@14:02 @0C@SAMPLE USER" + repeated(9, ' ') +
                               "@0D@ANYTOWN, ST" + repeated(10, ' ') +
                               "@0A@14:20  @0D@2400  @08@*@0A@N@08@*    @0F@@07@ 18    ";
const std::string kSide = "@07@\xB3";

std::string storedRow(const std::string& middle = kRowMiddle) { return kSide + middle + kSide; }
// The same row closing a box, or opening one.
std::string bottomCorners(const std::string& middle) { return "@0F@\xC0" + middle + "@0F@\xD9"; }
std::string topCorners(const std::string& middle) { return "@0F@\xDA" + middle + "@0F@\xBF"; }

// The header block of the test run: "ACE BBS" (7 characters), sysop
// "JOHN Q. SYSOP" (13), on 12-25-1995.
Lines dailyHeaderLines() {
  const std::string dots = "\xF9 \xF9  \xF9" + repeated(32, ' ') + "\xF9  \xF9 \xF9";
  const std::string shade = repeated(10, '\xB1');
  return {
      "@CLS@@0F@\xDA\xC4@05@\xC4\xC4@0D@\xC4\xC4@07@\xC4\xC4@08@" + repeated(9, '\xC4') + dots +
          repeated(10, '\xC4') + "@07@\xC4\xC4@0D@\xC4\xC4@05@\xC4\xC4@0F@\xC4\xBF",
      "@0F@\xB3" + shade + repeated(25, ' ') + "ACE BBS" + repeated(25, ' ') + shade + "\xB3",
      "@0F@\xC0\xC4@05@\xC4\xC4@0D@\xC4\xC4@07@\xC4\xC4@08@" + repeated(9, '\xC4') + dots +
          repeated(10, '\xC4') + "@07@\xC4\xC4@0D@\xC4\xC4@05@\xC4\xC4@0F@\xC4\xD9",
      repeated(27, ' ') + "@0F@@09@Y@0B@0@07@U@08@R @09@S@0B@Y@07@S@08@0P: @09@JOHN Q. SYSOP" +
          repeated(27, ' '),
      repeated(28, ' ') + "@0B@@02@R@0A@E@07@P@08@0RT @02@F@0A@0@07@R@08@: @02@12-25-1995" +
          repeated(28, ' '),
      "",
      "@05@C=C@0D@A@07@R@08@RiER @05@D@0D@R@07@0@08@P  @02@N=N@0A@E@07@W @02@U@0A@S@07@E@08@R  "
      "@09@X=E@0B@X@07@C@08@EEDED @09@T@0B@i@07@M@08@E  @04@S=S@0C@L@07@E@08@EP @04@D@0C@i@07@S@08@"
      "C0NNECT  @05@F=F@0D@0@07@R@08@CED @05@0@0D@F@07@F",
      "@07@" + repeated(79, '\xCD'),
      "@07@\xAE   @0F@0N    @04@C@0C@A@07@L@08@LER" + repeated(14, ' ') + "@05@F@0D@R@07@0@08@M" +
          repeated(17, ' ') +
          "@02@0@0A@F@07@F    @05@B@0D@A@07@U@08@D  @04@i@0C@N@07@F@08@0   @0F@MiNS  @07@\xAF",
      "@0F@\xDA\xC4@05@\xC4\xC4@08@" + repeated(13, '\xC4') + dots + repeated(14, '\xC4') +
          "@05@\xC4\xC4@0F@\xC4\xBF",
  };
}

Lines tableBottomAndStatsFor() {
  const std::string dots = "\xF9 \xF9  \xF9" + repeated(32, ' ') + "\xF9  \xF9 \xF9";
  return {
      "@0F@\xC0\xC4@05@\xC4\xC4@08@" + repeated(13, '\xC4') + dots + repeated(14, '\xC4') +
          "@05@\xC4\xC4@0F@\xC4\xD9",
      repeated(18, ' ') + "@06@" + repeated(10, '\xCD') + " @0E@STATS F0R 12-25-1995 @06@" +
          repeated(10, '\xCD') + repeated(18, ' '),
  };
}

Lines closingLines() {
  return {
      repeated(8, ' ') + "@04@Logtaly v2.0 - (C) 1995 The Logtaly Authors. All rights reserved" +
          repeated(8, ' '),
      "@08@" + repeated(79, '\xCD'),
      "",
      "@PAUSE@",
  };
}

Lines joined(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

struct WriterRun {
  testing::TestPlatform test;
  RunContext run{test.platform};

  WriterRun() {
    Config& c = run.config;
    c.bbsName = "ACE BBS";
    c.sysopName = "JOHN Q. SYSOP";
    c.outputPath = "OUT.BUL";
    c.includeLocal = "Y";
    c.appendOutput = "N";
    c.logScope = "D";
    c.createRip = "N";
    c.bbsErrors = "Y";
    run.header = buildDailyHeader(c, test.clock.now());
    run.writingBegun = true;
  }

  void fillRows(int count) {
    for (int slot = 1; slot <= count; ++slot) run.rows[slot] = storedRow();
    run.stats.callCount = static_cast<std::int16_t>(count);
  }

  Lines bulletin() { return crlfLines(test.files.files["OUT.BUL"]); }
};

TEST(WriteBulletin, TinyDailyRun) {
  WriterRun w;
  w.fillRows(2);
  w.run.stats.newUsers = 1;
  w.run.stats.droppedCarriers = 1;
  w.run.stats.calls2400 = 1;
  w.run.stats.calls14400 = 1;
  w.run.stats.localLogons = 3;

  EXPECT_EQ(writeBulletin(w.run, false), WriterResult::RunEnded);

  const Lines expected = joined({
      dailyHeaderLines(),
      {bottomCorners(kRowMiddle), topCorners(kRowMiddle)},
      tableBottomAndStatsFor(),
      {
          " @05@N@0D@U@07@M@08@BER @05@0@0D@F @05@C@0D@A@07@L@08@LS.: @0F@     2"
          "@09@D@0B@R@07@0@08@PPED @09@C@0B@A@07@R@08@RiERS: @0F@     1"
          "@05@T@0D@i@07@M@08@E @05@E@0D@X@07@C@08@EEDED..........: @0F@0",
          " @05@N@0D@E@07@W @05@U@0D@S@07@E@08@RS.......: @0F@     1"
          "@09@L@0B@0@07@C@08@AL @09@L@0B@0@07@G@08@0NS....: @0F@     3"
          "@05@F@0D@A@07@S@08@T @05@L@0D@0@07@G@08@0NS @05@A@0D@L@07@L@08@0WED....: @0F@0",
          " @05@S@0D@L@07@E@08@EP @05@D@0D@i@07@S@08@C0NNECT: @0F@     0"
          "@09@F@0B@0@07@R@08@CED @09@0@0B@F@07@F@08@......: @0F@     0"
          "@05@B@0D@B@07@S  @05@E@0D@R@07@R@08@0RS.............: @0F@0",
          " @05@w@0D@c@07@C@08@HAT @05@E@0D@X@07@E@08@CUTED.: @0F@     0"
          "@09@Q@0B@u@07@e@08@stionaire @09@A@0B@n@07@s@08@: @0F@     0"
          "@05@C@0D@0@07@M@08@MENTS @05@T@0D@0 @05@S@0D@Y@07@S@08@0P......: @0F@0",
          " @05@w@0D@c@07@M@08@AiL @05@U@0D@P@07@L@08@0ADS..: @0F@     0"
          "@09@w@0B@c@07@M@08@AiL @09@D@0B@0@07@W@08@NL0ADS: @0F@     0"
          "@05@0@0D@N@07@-@08@LiNE @05@M@0D@E@07@S@08@SAGES LEFT..: @0F@0",
          " @05@F@0D@i@07@L@08@ES @05@D@0D@0@07@W@08@NL0ADED: @0F@     0"
          "@09@F@0B@i@07@L@08@ES @09@U@0B@P@07@L@08@0ADED..: @0F@     0"
          "@05@C@0D@0@07@M@08@PRESSED @05@F@0D@i@07@L@08@ES @05@V@0D@i@07@E@08@WED: @0F@0",
          " @05@N@0D@E@07@W@08@SLETTER @05@R@0D@E@07@A@08@D.: @0F@     0"
          "@09@B@0B@U@07@L@08@LETiNS @09@R@0B@E@07@A@08@D..: @0F@     0"
          "@05@B@0D@i@07@R@08@THDAYS   @05@T@0D@0@07@D@08@AY......: @0F@0",
          " @05@D@0D@0@07@0@08@RS @05@E@0D@N@07@T@08@ERED...: @0F@     0"
          "@09@S@0B@Y@07@S@08@0P @09@P@0B@A@07@G@08@ED.....: @0F@     0"
          "@05@S@0D@T@07@A@08@TiSTiCS  @05@V@0D@i@07@E@08@WED.....: @0F@0",
          " @05@N@0D@E@07@W @05@F@0D@i@07@L@08@ES @05@L@0D@i@07@S@08@TED: @0F@     0",
          "  @0D@1@07@2@08@00 @05@B@0D@A@07@U@08@D @05@C@0D@A@07@L@08@LS: @0F@      0"
          "@0B@2@07@4@08@00 @09@B@0B@A@07@U@08@D @09@C@0B@A@07@L@08@LS: @0F@      1"
          "@0D@9@07@6@08@00  @05@B@0D@A@07@U@08@D @05@C@0D@A@07@L@08@LS......: @0F@0",
          " @05@1@0D@4@07@4@08@00 @05@B@0D@A@07@U@08@D @05@C@0D@A@07@L@08@LS: @0F@     1"
          "@09@1@0B@9@07@2@08@00 @09@B@0B@A@07@U@08@D @09@C@0B@A@07@L@08@LS: @0F@     0"
          "@05@3@0D@8@07@4@08@00+ @05@B@0D@A@07@U@08@D @05@C@0D@A@07@L@08@LS......: @0F@0",
      },
      closingLines(),
  });
  EXPECT_EQ(w.bulletin(), expected);
  EXPECT_FALSE(w.test.files.exists("OUT.RIP"));
}

TEST(WriteBulletin, NoCallersRun) {
  WriterRun w;
  w.run.config.includeLocal = "N";
  w.run.config.bbsErrors = "N";
  w.run.scan.todayNotFound = true;

  EXPECT_EQ(writeBulletin(w.run, false), WriterResult::RunEnded);

  const Lines expected = joined({
      dailyHeaderLines(),
      {"@07@\xB3" + repeated(31, ' ') + "NO CALLERS YET!" + repeated(31, ' ') + "\xB3"},
      tableBottomAndStatsFor(),
      {
          " @05@N@0D@U@07@M@08@BER @05@0@0D@F @05@C@0D@A@07@L@08@LS.: @0F@     0"
          "@09@D@0B@R@07@0@08@PPED @09@C@0B@A@07@R@08@RiERS: @0F@     0"
          "@05@T@0D@i@07@M@08@E @05@E@0D@X@07@C@08@EEDED..........: @0F@0",
          " @05@N@0D@E@07@W @05@U@0D@S@07@E@08@RS.......: @0F@     0"
          "@09@L@0B@0@07@C@08@AL @09@L@0B@0@07@G@08@0NS....: @0F@   N/A"
          "@05@F@0D@A@07@S@08@T @05@L@0D@0@07@G@08@0NS @05@A@0D@L@07@L@08@0WED....: @0F@0",
          " @05@S@0D@L@07@E@08@EP @05@D@0D@i@07@S@08@C0NNECT: @0F@     0"
          "@09@F@0B@0@07@R@08@CED @09@0@0B@F@07@F@08@......: @0F@     0"
          "@05@B@0D@B@07@S  @05@E@0D@R@07@R@08@0RS.............: @0F@N/A",
          " @05@w@0D@c@07@C@08@HAT @05@E@0D@X@07@E@08@CUTED.: @0F@     0"
          "@09@Q@0B@u@07@e@08@stionaire @09@A@0B@n@07@s@08@: @0F@     0"
          "@05@C@0D@0@07@M@08@MENTS @05@T@0D@0 @05@S@0D@Y@07@S@08@0P......: @0F@0",
          " @05@w@0D@c@07@M@08@AiL @05@U@0D@P@07@L@08@0ADS..: @0F@     0"
          "@09@w@0B@c@07@M@08@AiL @09@D@0B@0@07@W@08@NL0ADS: @0F@     0"
          "@05@0@0D@N@07@-@08@LiNE @05@M@0D@E@07@S@08@SAGES LEFT..: @0F@0",
          " @05@F@0D@i@07@L@08@ES @05@D@0D@0@07@W@08@NL0ADED: @0F@     0"
          "@09@F@0B@i@07@L@08@ES @09@U@0B@P@07@L@08@0ADED..: @0F@     0"
          "@05@C@0D@0@07@M@08@PRESSED @05@F@0D@i@07@L@08@ES @05@V@0D@i@07@E@08@WED: @0F@0",
          " @05@N@0D@E@07@W@08@SLETTER @05@R@0D@E@07@A@08@D.: @0F@     0"
          "@09@B@0B@U@07@L@08@LETiNS @09@R@0B@E@07@A@08@D..: @0F@     0"
          "@05@B@0D@i@07@R@08@THDAYS   @05@T@0D@0@07@D@08@AY......: @0F@0",
          " @05@D@0D@0@07@0@08@RS @05@E@0D@N@07@T@08@ERED...: @0F@     0"
          "@09@S@0B@Y@07@S@08@0P @09@P@0B@A@07@G@08@ED.....: @0F@     0"
          "@05@S@0D@T@07@A@08@TiSTiCS  @05@V@0D@i@07@E@08@WED.....: @0F@0",
          " @05@N@0D@E@07@W @05@F@0D@i@07@L@08@ES @05@L@0D@i@07@S@08@TED: @0F@     0",
          "  @0D@1@07@2@08@00 @05@B@0D@A@07@U@08@D @05@C@0D@A@07@L@08@LS: @0F@      0"
          "@0B@2@07@4@08@00 @09@B@0B@A@07@U@08@D @09@C@0B@A@07@L@08@LS: @0F@      0"
          "@0D@9@07@6@08@00  @05@B@0D@A@07@U@08@D @05@C@0D@A@07@L@08@LS......: @0F@0",
          " @05@1@0D@4@07@4@08@00 @05@B@0D@A@07@U@08@D @05@C@0D@A@07@L@08@LS: @0F@     0"
          "@09@1@0B@9@07@2@08@00 @09@B@0B@A@07@U@08@D @09@C@0B@A@07@L@08@LS: @0F@     0"
          "@05@3@0D@8@07@4@08@00+ @05@B@0D@A@07@U@08@D @05@C@0D@A@07@L@08@LS......: @0F@0",
      },
      closingLines(),
  });
  EXPECT_EQ(w.bulletin(), expected);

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

TEST(WriteBulletin, ClosingScreenOfARunWithCallers) {
  struct Case {
    bool logTooLong;
  };
  for (const Case& c : {Case{false}, Case{true}}) {
    WriterRun w;
    w.fillRows(1);
    w.run.scan.logTooLong = c.logTooLong;
    w.test.files.files["ACTIVITY.LOG"] = "";
    w.run.files.log = w.test.files.openForReading("ACTIVITY.LOG");
    writeBulletin(w.run, false);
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
      EXPECT_EQ(textAt(screen, 14 + i, 14, 54), c.logTooLong ? warning[i] : repeated(54, ' '));
    }
    if (c.logTooLong) {
      EXPECT_EQ(screen.cell(14, 14).foreground(), BRIGHT_WHITE);
    }
    EXPECT_EQ(screen.rowText(16).find("Cannot find"), std::string::npos);
    EXPECT_EQ(screen.cursorRow(), 12);
    EXPECT_EQ(screen.cursorColumn(), 1);
    EXPECT_EQ(w.run.files.bulletin, nullptr);
    EXPECT_EQ(w.run.files.log, nullptr);
  }
}

TEST(WriteBulletin, RipFileGetsThePreambleAndEveryLine) {
  WriterRun w;
  w.fillRows(1);
  w.run.config.createRip = "Y";
  writeBulletin(w.run, false);
  const Lines bulletin = w.bulletin();
  const Lines rip = crlfLines(w.test.files.files["OUT.RIP"]);
  ASSERT_EQ(rip.size(), bulletin.size() + 7);
  EXPECT_EQ(rip[3], "!|1U0Z0IGO1H0000<> REP0RT F0R: 12-25-1995<>");
  EXPECT_EQ(Lines(rip.begin() + 7, rip.end()), bulletin);
}

TEST(WriteBulletin, AppendingAddsACompleteReport) {
  for (const std::string append : {"Y", "N", "y"}) {
    WriterRun w;
    w.run.config.appendOutput = append;
    w.test.files.files["OUT.BUL"] = "EARLIER REPORT\r\n";
    writeBulletin(w.run, false);
    const Lines lines = w.bulletin();
    ASSERT_FALSE(lines.empty());
    const bool appended = append == "Y";
    EXPECT_EQ(lines[0] == "EARLIER REPORT", appended) << append;
    EXPECT_EQ(lines[appended ? 1 : 0].substr(0, 5), "@CLS@") << append;
  }
}

TEST(WriteBulletin, FullDiskFailsInTheStepThatWroteAndKeepsTheOldFile) {
  // The whole report is this many bytes; one less fails at its footer.
  std::size_t reportSize;
  {
    WriterRun w;
    w.fillRows(3);
    writeBulletin(w.run, false);
    reportSize = w.test.files.files["OUT.BUL"].size();
  }
  struct Case {
    std::size_t diskSpace;
    std::string append;
    int step;
  };
  const Case cases[] = {
      {0, "N", 46}, {0, "Y", 46}, {reportSize - 1, "N", 47}, {reportSize - 1, "Y", 47}};
  for (const Case& c : cases) {
    WriterRun w;
    w.fillRows(3);
    w.run.config.appendOutput = c.append;
    w.test.files.files["OUT.BUL"] = "OLD BULLETIN\r\n";
    w.test.files.diskSpace = c.diskSpace;
    try {
      writeBulletin(w.run, false);
      ADD_FAILURE() << "no failure with " << c.diskSpace << " bytes free";
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.errorCode, ERR_DISK_FULL);
      EXPECT_EQ(failure.step, c.step);
    }
    w.run.files.closeAll();  // as the error trap does
    EXPECT_EQ(w.test.files.files["OUT.BUL"], "OLD BULLETIN\r\n");
  }
}

TEST(WriteBulletin, BulletinThatCannotBeOpenedFailsAtStep48) {
  struct Case {
    std::string outputPath;
    std::string createRip;
    int code;
  };
  // A RIP file that would be the bulletin itself is refused before either
  // file is opened.
  const Case cases[] = {{"OUT.BUL", "N", ERR_PATH_NOT_FOUND},
                        {"OUT.RIP", "Y", ERR_BAD_FILE_NAME},
                        {"out.rip", "Y", ERR_BAD_FILE_NAME}};
  for (const Case& c : cases) {
    WriterRun w;
    w.run.config.outputPath = c.outputPath;
    w.run.config.createRip = c.createRip;
    w.test.files.failOpen["OUT.BUL"] = ERR_PATH_NOT_FOUND;
    try {
      writeBulletin(w.run, false);
      ADD_FAILURE() << c.outputPath;
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.errorCode, c.code) << c.outputPath;
      EXPECT_EQ(failure.step, 48) << c.outputPath;
    }
    EXPECT_TRUE(w.test.files.files.empty()) << c.outputPath;
  }
}

TEST(WriteBulletin, BatchesShareOneHeaderAndOneFooter) {
  WriterRun w;
  w.run.options.longLogMode = true;
  w.run.config.createRip = "Y";
  w.run.scan.batchMode = true;
  for (int slot = 1; slot <= 249; ++slot) {
    w.run.rows[slot] = storedRow("first " + std::to_string(slot));
  }
  w.run.stats.callCount = 249;

  EXPECT_EQ(writeBulletin(w.run, true), WriterResult::BatchWritten);
  EXPECT_TRUE(std::all_of(w.run.rows.begin(), w.run.rows.end(),
                          [](const std::string& row) { return row.empty(); }));
  EXPECT_EQ(w.run.scan.rowCursor, 1);
  EXPECT_EQ(w.run.scan.batchBase, 249);
  EXPECT_EQ(textAt(w.test.screen, 11, 18, 51), repeated(51, ' '));
  EXPECT_NE(w.run.files.bulletin, nullptr);

  // Three more calls; the second never ended, so its slot is empty.
  w.run.rows[1] = storedRow("second 1");
  w.run.rows[3] = storedRow("second 3");
  w.run.stats.callCount = 252;
  w.run.scan.logEndReached = true;
  EXPECT_EQ(writeBulletin(w.run, false), WriterResult::RunEnded);

  const Lines lines = w.bulletin();
  ASSERT_EQ(lines.size(), 10u + 249 + 3 + 2 + 11 + 4);
  EXPECT_EQ(Lines(lines.begin(), lines.begin() + 10), dailyHeaderLines());
  // The first batch is cut as a table stopped at the row limit.
  EXPECT_EQ(lines[10 + 61], bottomCorners("first 62"));
  EXPECT_EQ(lines[10 + 62], topCorners("first 63"));
  EXPECT_EQ(lines[10 + 246], bottomCorners("first 247"));
  EXPECT_EQ(lines[10 + 247], topCorners("first 248"));
  EXPECT_EQ(lines[10 + 248], storedRow("first 249"));
  // The last batch is divided on its own three slots.
  EXPECT_EQ(lines[259], bottomCorners("second 1"));
  EXPECT_EQ(lines[260], "");
  EXPECT_EQ(lines[261], storedRow("second 3"));
  EXPECT_EQ(Lines(lines.begin() + 262, lines.begin() + 264), tableBottomAndStatsFor());
  EXPECT_EQ(lines.back(), "@PAUSE@");

  const std::string rip = w.test.files.files["OUT.RIP"];
  EXPECT_EQ(rip.find("!|1K|*|"), rip.rfind("!|1K|*|"));
  EXPECT_EQ(rip.substr(rip.find("@CLS@")), w.test.files.files["OUT.BUL"]);
}

TEST(WriteBulletin, EntireRunCutsByTheStoredRowCount) {
  // 120 slots, of which 119 hold rows: rowCursor is 120, so the fourth cut
  // closes slot 119 and opens it again; slot 120 keeps its sides.
  WriterRun w;
  w.run.config.logScope = "E";
  w.fillRows(120);
  w.run.rows[5].clear();
  w.run.scan.rowCursor = 120;
  writeBulletin(w.run, false);
  const Lines lines = w.bulletin();
  EXPECT_EQ(lines[10 + 118], topCorners(kRowMiddle));
  EXPECT_EQ(lines[10 + 119], storedRow());
  EXPECT_EQ(lines[10 + 4], "");
}

}  // namespace
}  // namespace logtaly
