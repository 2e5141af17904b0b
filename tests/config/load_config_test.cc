// SPDX-License-Identifier: MIT
#include "config/load_config.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "base/error_codes.h"
#include "base/failure.h"
#include "config/cfg_layout.h"
#include "support/cfg_builder.h"
#include "support/failure_of.h"
#include "support/memory_files.h"

namespace logtaly {
namespace {

const char* NINE_LINES =
    "C:\\BBS\\ACTIVITY.LOG\r\nThe Pit\r\nJoe "
    "Sysop\r\nC:\\BBS\\TODAY.BUL\r\nY\r\nN\r\nE\r\nY\r\nN\r\n"
    "\r\n\r\n; Line 1  -  Full path\\filename of your ACTIVITY log\r\n";

Config load(const std::string& bytes) {
  MemoryFileSystem fs;
  fs.files["LOGTALY.CFG"] = bytes;
  return loadConfig(fs, "LOGTALY.CFG");
}

Step failingStep(const std::string& bytes) {
  const std::optional<Failure> failure = testing::failureOf([&] { load(bytes); });
  return failure ? failure->step : Step::Start;
}

TEST(LoadConfig, ReadsNineValuesInFileOrder) {
  const Config c = load(NINE_LINES);
  EXPECT_EQ(c.activityLogPath, "C:\\BBS\\ACTIVITY.LOG");
  EXPECT_EQ(c.bbsName, "The Pit");
  EXPECT_EQ(c.sysopName, "Joe Sysop");
  EXPECT_EQ(c.outputPath, "C:\\BBS\\TODAY.BUL");
  EXPECT_EQ(c.includeLocal, "Y");
  EXPECT_EQ(c.appendOutput, "N");
  EXPECT_EQ(c.logScope, "E");
  EXPECT_EQ(c.createRip, "Y");
  EXPECT_EQ(c.bbsErrors, "N");
}

// The switches are decided from the texts as loaded: the field rule trims the
// blanks first, and what is left is one letter in either case or nothing.
TEST(LoadConfig, DerivesTheSwitchesFromTheValuesAsRead) {
  const Config c = load(NINE_LINES);
  EXPECT_EQ(c.switches.localLogons, LocalLogons::AsLocal);
  EXPECT_FALSE(c.switches.append);
  EXPECT_EQ(c.switches.scope, LogScope::Entire);
  EXPECT_TRUE(c.switches.writeRip);
  EXPECT_EQ(c.switches.errorsLine, ErrorsLine::NotAvailable);

  const Config other = load("a\r\nb\r\nc\r\nd\r\n N \r\n\"Y\"\r\n d\r\nY x\r\nE\r\n");
  EXPECT_EQ(other.switches.localLogons, LocalLogons::LeftOut);
  EXPECT_TRUE(other.switches.append);
  EXPECT_EQ(other.switches.scope, LogScope::Daily);
  EXPECT_FALSE(other.switches.writeRip);
  EXPECT_EQ(other.switches.errorsLine, ErrorsLine::Omitted);
}

// A line that holds two values would move every later value one line up (the
// bulletin written to a file named after the sysop): the file is refused in
// step 6, and the probe names the line. Quoted values, even over two lines,
// load whole.
TEST(LoadConfig, ValuesThatDoNotComeOneToALineAreRefused) {
  using Kind = CfgLayoutProblem::Kind;
  const struct {
    const char* bytes;
    std::uint64_t line;
    Kind kind;
  } refused[] = {
      {"LOG\r\nJoe's Place, Inc.\r\nSysop\r\nOUT\r\nY\r\nN\r\nD\r\nN\r\nY\r\n", 2, Kind::Comma},
      {"LOG\nBBS\nSysop\nOUT\nY\nN\nD\nN\nE, leave it out\n", 9, Kind::Comma},
      {"LOG\r\nBBS,\r\nSysop\r\nOUT\r\nY\r\nN\r\nD\r\nN\r\nY\r\nX\r\n", 2, Kind::Comma},
      {"LOG\r\n\"Night Owl\" BBS\r\nSysop\r\nOUT\r\nY\r\nN\r\nD\r\nN\r\nY\r\nX\r\n", 2,
       Kind::AfterQuote},
      {"\"A\r\nB\"\r\nBBS\r\n\"Sy\"sop\r\nOUT\r\nY\r\nN\r\nD\r\nN\r\nY\r\nX\r\n", 4,
       Kind::AfterQuote},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(failingStep(c.bytes), Step::ReadCfgFile);
    MemoryFileSystem fs;
    fs.files["LOGTALY.CFG"] = c.bytes;
    const std::optional<CfgLayoutProblem> problem = cfgFileShape(fs, "LOGTALY.CFG").layoutProblem;
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->line, c.line);
    EXPECT_EQ(problem->kind, c.kind);
  }
  const Config quoted = load(
      "LOG\r\n\"Night Owl BBS, Springfield\"  "
      "\r\n\"Joe\r\nSysop\"\r\nOUT\r\nY\r\nN\r\nD\r\nN\r\nY");
  EXPECT_EQ(quoted.bbsName, "Night Owl BBS, Springfield");
  EXPECT_EQ(quoted.sysopName, "Joe\r\nSysop");
  EXPECT_EQ(quoted.bbsErrors, "Y");
  MemoryFileSystem fs;
  fs.files["LOGTALY.CFG"] = "A\r\nB\r\nC\r\nD\r\nY\r\nN\r\nD\r\nN\r\nY\r\n\r\n; a, b\r\n";
  EXPECT_FALSE(cfgFileShape(fs, "LOGTALY.CFG").layoutProblem.has_value());
}

// A file that ends before its ninth value: how many it holds, counted as the
// loaders count them (a bare LF ends a line, a comma a value); nothing for a
// file with nine or one that cannot be read.
TEST(CfgFileShape, CountsTheValuesOfAFileThatEndsEarly) {
  const struct {
    const char* what;
    const char* bytes;  // nullptr: no file
    std::optional<int> found;
  } cases[] = {
      {"eight lines", "A\r\nB\r\nC\r\nD\r\nY\r\nN\r\nD\r\nN\r\n", 8},
      {"bare LF line ends", "A\nB\nC\n", 3},
      {"a last line without its end", "A\r\nB", 2},
      {"empty", "", 0},
      {"nine", "A\r\nB\r\nC\r\nD\r\nY\r\nN\r\nD\r\nN\r\nY", std::nullopt},
      {"none", nullptr, std::nullopt},
  };
  for (const auto& c : cases) {
    MemoryFileSystem fs;
    if (c.bytes != nullptr) fs.files["MY.CFG"] = c.bytes;
    EXPECT_EQ(cfgFileShape(fs, "MY.CFG").valuesFound, c.found) << c.what;
  }
  // Two values on a line and too few: both are said.
  MemoryFileSystem fs;
  fs.files["MY.CFG"] = "A\r\nB, C\r\n";
  const CfgFileShape shape = cfgFileShape(fs, "MY.CFG");
  EXPECT_EQ(shape.valuesFound, 3);
  ASSERT_TRUE(shape.layoutProblem.has_value());
  EXPECT_EQ(shape.layoutProblem->line, 2u);
}

TEST(LoadConfig, TenOrMoreValuesLoadTheFirstNine) {
  const Config c = load("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n");
  EXPECT_EQ(c.activityLogPath, "1");
  EXPECT_EQ(c.bbsErrors, "9");
}

TEST(LoadConfig, EmptyLineGivesEmptyValue) {
  const Config c = load("LOG\r\nBBS\r\nSYSOP\r\nOUT\r\nY\r\nN\r\n\r\nN\r\nY\r\n");
  EXPECT_EQ(c.logScope, "");
  EXPECT_EQ(c.createRip, "N");
}

TEST(LoadConfig, FailuresCarryTheOpeningOrTheReadingStep) {
  MemoryFileSystem fs;
  EXPECT_TRUE(testing::failsWith([&] { loadConfig(fs, "MISSING.CFG"); }, ERR_FILE_NOT_FOUND,
                                 Step::OpenCfgFile));
  EXPECT_EQ(failingStep("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n"), Step::ReadCfgFile);
  // Bare line feeds end lines as CR LF does: eight of them are too few.
  EXPECT_EQ(failingStep("1\n2\n3\n4\n5\n6\n7\n8\n"), Step::ReadCfgFile);
}

// Every LF without a CR before it is read as CR LF: a file loads as its
// CR LF copy does, quoted values and empty lines included.
TEST(LoadConfig, LfLineEndsLoadAsTheirCrLfCopy) {
  const std::pair<const char*, const char*> cases[] = {
      {"A\nB\nC\nD\nY\nN\nD\nN\nY\n", "A\r\nB\r\nC\r\nD\r\nY\r\nN\r\nD\r\nN\r\nY\r\n"},
      {"A\r\nB\nC\r\nD\nY\nN\nD\nN\nY", "A\r\nB\r\nC\r\nD\r\nY\r\nN\r\nD\r\nN\r\nY"},
      {"\"A,1\"\n\"B\nC\"\n\nD\nY\nN\nD\nN\nY\n",
       "\"A,1\"\r\n\"B\r\nC\"\r\n\r\nD\r\nY\r\nN\r\nD\r\nN\r\nY\r\n"},
      {"A\r\r\nB\n\"C,D\"\nY\nN\nD\nN\nY\n", "A\r\r\nB\r\n\"C,D\"\r\nY\r\nN\r\nD\r\nN\r\nY\r\n"},
  };
  for (const auto& [lf, crlf] : cases) {
    MemoryFileSystem lfFiles;
    lfFiles.files["MY.CFG"] = lf;
    MemoryFileSystem crlfFiles;
    crlfFiles.files["MY.CFG"] = crlf;
    const Config fromLf = loadConfig(lfFiles, "MY.CFG");
    const Config fromCrLf = loadConfig(crlfFiles, "MY.CFG");
    EXPECT_EQ(testing::valuesOf(fromLf), testing::valuesOf(fromCrLf)) << lf;
  }
}

}  // namespace
}  // namespace logtaly
