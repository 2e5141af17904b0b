// SPDX-License-Identifier: MIT
#include "report/rip_writer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/error_codes.h"
#include "base/failure.h"
#include "report/report_test_text.h"
#include "support/failure_of.h"
#include "support/test_support.h"

namespace logtaly {
namespace {

using testing::failsWith;

// A dot among the last four characters starts the part to replace; otherwise .RIP is added to the
// whole path. "X.TX" has its dot there and becomes X.RIP, while the last four of "REPORT.TEXT" are
// "TEXT", so nothing is removed. Of two dots in reach, as in "A.B.C", the last one counts.
TEST(RipFileName, ReplacesAShortExtensionOrAddsOne) {
  struct Case {
    std::string outputPath;
    std::string ripName;
  };
  const Case cases[] = {
      {"C:\\BBS\\TODAY.BUL", "C:\\BBS\\TODAY.RIP"},
      {"STATS", "STATS.RIP"},
      {"STATS.", "STATS.RIP"},
      {"A.B.C", "A.B.RIP"},
      // A dot among the last four characters counts, in a directory too.
      {"C:\\A.B\\X", "C:\\A.RIP"},
      {"REPORT.TEXT", "REPORT.TEXT.RIP"},
      {"X.TX", "X.RIP"},
      {".B", ".RIP"},
      {"", ".RIP"},
  };
  for (const Case& c : cases) EXPECT_EQ(ripFileName(c.outputPath), c.ripName) << c.outputPath;
}

// A bulletin path ending in .RIP would get the same name for its RIP file, apart from case. The
// dot is part of the test, so "OUTRIP" does not clash.
TEST(RipFileName, ClashWithTheBulletinIgnoresCase) {
  EXPECT_TRUE(ripNameIsBulletin("OUT.RIP"));
  EXPECT_TRUE(ripNameIsBulletin("c:\\bbs\\out.rip"));
  EXPECT_TRUE(ripNameIsBulletin("OUT.Rip"));
  EXPECT_FALSE(ripNameIsBulletin("OUT.BUL"));
  EXPECT_FALSE(ripNameIsBulletin("OUTRIP"));
}

// The RIP file of the test run's bulletin OUT.BUL, and the template in the
// current directory when there is one.
struct RipFiles {
  // The platform is declared before the files, so it outlives them when the struct is destroyed.
  testing::TestPlatform test;
  Config config;
  BulletinHeader header;
  ReportFiles files;

  // No template (nullopt) differs from an empty one (""): the first makes the copy fail, the
  // second copies nothing and succeeds. The RIP setting is switched on here because the test run's
  // settings leave it off.
  explicit RipFiles(std::optional<std::string> ripTemplate, const std::string& append = "N") {
    testing::CfgValues cfg = testing::TEST_RUN_CFG;
    cfg.append = append;
    cfg.rip = "Y";
    config = testing::settingsOf(cfg);
    header.reportForPlain = "REP0RT F0R: 12-25-1995";
    if (ripTemplate) test.files.files["LOGTALY.RIP"] = *ripTemplate;
  }

  // The RIP file as completed.
  std::string ripFile() {
    // Closing comes first so that the content is complete when it is read. The test must have
    // called openRipFile before, since this goes through files.rip.
    files.rip->close();
    return test.files.files["OUT.RIP"];
  }
};

TEST(CopyRipTemplate, EveryItemOnALineOfItsOwn) {
  struct Case {
    const char* what;
    std::string ripTemplate;
    std::string preamble;
  };
  // The template is read as items, not as lines: a comma or a line end closes an item, blanks
  // around it are dropped, and quotes protect a comma and are themselves removed. Each item is
  // written with its own CR LF, so "!|A,!|B" becomes two lines.
  const Case cases[] = {
      {"empty template", "", ""},
      {"one line per line", "!|LINE ONE\r\n!|LINE TWO\r\n", "!|LINE ONE\r\n!|LINE TWO\r\n"},
      {"commas split a line", "!|A,!|B\r\n", "!|A\r\n!|B\r\n"},
      {"leading blanks lost", "   !|INDENTED  \r\n", "!|INDENTED\r\n"},
      {"quoted item keeps its comma", "\"!|A,B\"\r\n", "!|A,B\r\n"},
  };
  for (const Case& c : cases) {
    RipFiles rip(c.ripTemplate);
    // The output has to be open before the copy, which writes its items to files.rip.
    openRipFile(rip.test.files, rip.config, rip.files);
    copyRipTemplate(rip.test.files, rip.files);
    EXPECT_EQ(rip.ripFile(), c.preamble) << c.what;
  }
}

TEST(CopyRipTemplate, TemplateThatCannotBeOpenedOrReadFailsInItsStepAfterTheItemsCopied) {
  struct Case {
    const char* what;
    std::optional<std::string> ripTemplate;
    int code;
    std::string copied;
  };
  // In the second case the comma ends the first item, and the blanks after it promise another one
  // that never comes. The item already written stays in the RIP file.
  const Case cases[] = {
      {"no template", std::nullopt, ERR_FILE_NOT_FOUND, ""},
      // Blanks after the last comma are read past the end.
      {"read past the end", "!|FIRST,   ", ERR_INPUT_PAST_END, "!|FIRST\r\n"},
  };
  for (const Case& c : cases) {
    RipFiles rip(c.ripTemplate);
    openRipFile(rip.test.files, rip.config, rip.files);
    EXPECT_TRUE(failsWith([&] { copyRipTemplate(rip.test.files, rip.files); }, c.code,
                          Step::CopyRipTemplate))
        << c.what;
    EXPECT_EQ(rip.ripFile(), c.copied) << c.what;
  }
}

TEST(BuiltInRipPreamble, SevenLinesAfterWhatWasCopiedNamingTheReportPeriod) {
  for (const std::string copied : {"", "!|FIRST\r\n"}) {
    RipFiles rip(std::nullopt);
    openRipFile(rip.test.files, rip.config, rip.files);
    // Writing the text directly stands for a template copy that broke off partway. The built-in
    // preamble follows it and does not replace it.
    rip.files.rip->write(copied);
    writeBuiltInRipPreamble(rip.header, rip.files);
    EXPECT_EQ(rip.ripFile(), copied + testing::TEST_RUN_RIP_PREAMBLE) << copied;
  }
}

// Its descriptor is free for the outputs as soon as it is read through (a
// run needs few: see the README's Files).
TEST(CopyRipTemplate, TemplateIsClosedOnceCopiedOrGivenUp) {
  RipFiles copied("!|A\r\n");
  openRipFile(copied.test.files, copied.config, copied.files);
  copyRipTemplate(copied.test.files, copied.files);
  EXPECT_EQ(copied.files.ripTemplate, nullptr);
  EXPECT_EQ(copied.ripFile(), "!|A\r\n");

  // This template breaks off after its first item. The template's handle is checked after the
  // built-in preamble is written, so the test requires it to be released by then, not at the throw
  // itself.
  RipFiles builtIn("!|A,  ");
  openRipFile(builtIn.test.files, builtIn.config, builtIn.files);
  EXPECT_THROW(copyRipTemplate(builtIn.test.files, builtIn.files), Failure);
  writeBuiltInRipPreamble(builtIn.header, builtIn.files);
  EXPECT_EQ(builtIn.files.ripTemplate, nullptr);
}

TEST(OpenRipFile, AppendsAfterTheOldContent) {
  // With "Y" the old content stays in front of the new preamble; with "N" the old file is
  // replaced.
  for (const std::string append : {"Y", "N"}) {
    RipFiles rip("!|NEW\r\n", append);
    rip.test.files.files["OUT.RIP"] = "OLD\r\n";
    openRipFile(rip.test.files, rip.config, rip.files);
    copyRipTemplate(rip.test.files, rip.files);
    EXPECT_EQ(rip.ripFile(), append == "Y" ? "OLD\r\n!|NEW\r\n" : "!|NEW\r\n");
  }
}

TEST(OpenRipFile, FileThatCannotBeOpenedFailsInItsStep) {
  RipFiles rip(std::nullopt);
  // The open error must come through with its own code, marked with the step of opening the RIP
  // file.
  rip.test.files.failOpen["OUT.RIP"] = ERR_PATH_NOT_FOUND;
  EXPECT_TRUE(failsWith([&] { openRipFile(rip.test.files, rip.config, rip.files); },
                        ERR_PATH_NOT_FOUND, Step::OpenRipFile));
}

}  // namespace
}  // namespace logtaly
