#include "report/rip_writer.h"

#include <gtest/gtest.h>

#include <optional>

#include "base/error_codes.h"
#include "base/failure.h"
#include "support/test_support.h"

namespace logtaly {
namespace {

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

TEST(RipFileName, ClashWithTheBulletinIgnoresCase) {
  EXPECT_TRUE(ripNameIsBulletin("OUT.RIP"));
  EXPECT_TRUE(ripNameIsBulletin("c:\\bbs\\out.rip"));
  EXPECT_TRUE(ripNameIsBulletin("OUT.Rip"));
  EXPECT_FALSE(ripNameIsBulletin("OUT.BUL"));
  EXPECT_FALSE(ripNameIsBulletin("OUTRIP"));
}

const std::string kBuiltInPreamble =
    "!|1K|*|w05082C0Z11|1B0000020PVO040F000F080100000F07000000|Y00000100\r\n"
    "!|1U0E0AHB910000<><>|S0201|B0E0AH98Z|Y08000200\r\n"
    "!|1B0000020PW00204000F080700000F07000000\r\n"
    "!|1U0Z0IGO1H0000<> REP0RT F0R: 12-25-1995<>\r\n"
    "!|1B0000020PW0010F00080F0000000F07000000|1U0W1QGR820000<><>\r\n"
    "!|1B0000020S9I020F000F080700020407000000|1U2X8A6T8U1V00<>Continue<>C^M\r\n"
    "!|1UA48AEE8U2B00<>Stop<>S^M|#|#|#\r\n";

struct RipRun {
  testing::TestPlatform test;
  RunContext run{test.platform};

  explicit RipRun(std::optional<std::string> ripTemplate, const std::string& append = "N") {
    run.config.outputPath = "OUT.BUL";
    run.config.appendOutput = append;
    run.config.createRip = "Y";
    run.header.reportForPlain = "REP0RT F0R: 12-25-1995";
    if (ripTemplate) test.files.files["LOGTALY.RIP"] = *ripTemplate;
  }

  // The RIP file as completed.
  std::string ripFile() {
    run.files.rip->close();
    return test.files.files["OUT.RIP"];
  }
};

TEST(OpenRipFile, PreambleFromTheTemplateOrBuiltIn) {
  struct Case {
    const char* what;
    std::optional<std::string> ripTemplate;
    std::string preamble;
  };
  const Case cases[] = {
      {"no template", std::nullopt, kBuiltInPreamble},
      {"empty template", "", ""},
      {"one line per line", "!|LINE ONE\r\n!|LINE TWO\r\n", "!|LINE ONE\r\n!|LINE TWO\r\n"},
      {"commas split a line", "!|A,!|B\r\n", "!|A\r\n!|B\r\n"},
      {"leading blanks lost", "   !|INDENTED  \r\n", "!|INDENTED\r\n"},
      {"quoted item keeps its comma", "\"!|A,B\"\r\n", "!|A,B\r\n"},
      // Blanks after the last comma are read past the end: the built-in
      // lines follow what was copied.
      {"read past the end", "!|FIRST,   ", "!|FIRST\r\n" + kBuiltInPreamble},
  };
  for (const Case& c : cases) {
    RipRun rip(c.ripTemplate);
    openRipFile(rip.run);
    EXPECT_EQ(rip.ripFile(), c.preamble) << c.what;
  }
}

TEST(OpenRipFile, TemplateStaysOpenUntilTheEndOfTheRun) {
  RipRun copied("!|A\r\n");
  openRipFile(copied.run);
  EXPECT_NE(copied.run.files.ripTemplate, nullptr);

  RipRun builtIn("!|A,  ");
  openRipFile(builtIn.run);
  EXPECT_EQ(builtIn.run.files.ripTemplate, nullptr);
}

TEST(OpenRipFile, AppendsAfterTheOldContent) {
  for (const std::string append : {"Y", "N"}) {
    RipRun rip("!|NEW\r\n", append);
    rip.test.files.files["OUT.RIP"] = "OLD\r\n";
    openRipFile(rip.run);
    EXPECT_EQ(rip.ripFile(), append == "Y" ? "OLD\r\n!|NEW\r\n" : "!|NEW\r\n");
  }
}

TEST(OpenRipFile, FileThatCannotBeOpenedFailsAtStep1899) {
  RipRun rip(std::nullopt);
  rip.test.files.failOpen["OUT.RIP"] = ERR_PATH_NOT_FOUND;
  try {
    openRipFile(rip.run);
    FAIL() << "no failure";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.errorCode, ERR_PATH_NOT_FOUND);
    EXPECT_EQ(failure.step, 1899);
  }
}

}  // namespace
}  // namespace logtaly
