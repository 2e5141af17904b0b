// SPDX-License-Identifier: MIT
// A bulletin or RIP file that would be one of the run's own inputs (the CFG
// file, the ACTIVITY log, the RIP template, the error log), or a RIP file
// that would be the bulletin, is refused as a bad output file, through the
// real executable: by name, in another case, as a hard or symbolic link, and
// where the input is not there yet. Nothing is written, created or left
// behind, and every input keeps its bytes; the hint on standard error names
// the input. Nor is the error log ever written into an input.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <string>
#include <vector>

#include "run_fixtures.h"

namespace logtaly::testing {
namespace {

constexpr const char* TEMPLATE = "!|1K|*|TEMPLATE\r\n";

struct InputCase {
  const char* what = "";
  CfgValues settings{};
  // The command line; the CFG file is LOGTALY.CFG without one.
  std::vector<std::string> arguments{};
  std::map<std::string, std::string> files{};                    // besides the CFG file and the log
  std::vector<std::pair<std::string, std::string>> hardLinks{};  // new name, existing file
  std::vector<std::pair<std::string, std::string>> symbolicLinks{};  // name, target
  const char* hint = "";                                             // after "logtaly: hint: "
};

void PrintTo(const InputCase& c, std::ostream* out) { *out << c.what; }

std::string cfgNameOf(const InputCase& c) {
  return c.arguments.empty() ? "LOGTALY.CFG" : c.arguments.front();
}

class OutputIsAnInput : public ::testing::TestWithParam<InputCase> {};

TEST_P(OutputIsAnInput, IsRefusedAsABadOutputFileAndNothingChanges) {
  const InputCase& c = GetParam();
  TempDir dir;
  std::map<std::string, std::string> before = c.files;
  before[cfgNameOf(c)] = cfgText(c.settings);
  before.emplace(c.settings.activityLog, logOfCalls(3));
  for (const auto& [name, bytes] : before) dir.write(name, bytes);
  for (const auto& [name, existing] : c.hardLinks) {
    ASSERT_EQ(::link(dir.file(existing).c_str(), dir.file(name).c_str()), 0) << name;
  }
  for (const auto& [name, target] : c.symbolicLinks) {
    ASSERT_EQ(::symlink(target.c_str(), dir.file(name).c_str()), 0) << name;
  }
  const std::vector<std::string> namesBefore = namesIn(dir.path());

  const RunResult result = runLogtaly(dir.path(), c.arguments);
  EXPECT_EQ(result.status, 1);
  const std::string message = "Bad Output File (Line 4): " + c.settings.output + "!";
  EXPECT_NE(result.output.find(message), std::string::npos) << result.output;
  EXPECT_EQ(result.errors, message + "\nlogtaly: hint: " + c.hint + "\n");
  for (const auto& [name, bytes] : before) EXPECT_EQ(dir.read(name), bytes) << name;
  EXPECT_EQ(namesIn(dir.path()), namesBefore);
}

const CfgValues RIP{.output = "LOGTALY.BUL", .scope = "E", .rip = "Y"};
const CfgValues RIP_APPENDING{.output = "LOGTALY.BUL", .append = "Y", .scope = "E", .rip = "Y"};
const std::map<std::string, std::string> WITH_TEMPLATE{{"LOGTALY.RIP", TEMPLATE}};
const CfgValues TODAY{.output = "TODAY.BUL", .scope = "E", .rip = "Y"};
const CfgValues TODAY_APPENDING{.output = "TODAY.BUL", .append = "Y", .scope = "E", .rip = "Y"};
const std::map<std::string, std::string> WITH_BULLETIN{{"TODAY.BUL", "LAST NIGHT'S\r\n"}};

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Names, OutputIsAnInput,
    ::testing::Values(
        InputCase{.what = "bulletin named as the log",
                  .settings = {.output = "ACT.LOG", .scope = "E"},
                  .hint = "line 4 names the ACTIVITY log; choose another name"},
        InputCase{.what = "bulletin named as the log in lower case",
                  .settings = {.output = "act.log", .scope = "E"},
                  .hint = "line 4 names the ACTIVITY log; choose another name"},
        InputCase{.what = "bulletin that is a hard link of the log",
                  .settings = {.output = "OTHER.BUL", .append = "Y", .scope = "E"},
                  .hardLinks = {{"OTHER.BUL", "ACT.LOG"}},
                  .hint = "line 4 names the ACTIVITY log; choose another name"},
        InputCase{.what = "bulletin that is a symbolic link to the log",
                  .settings = {.output = "OTHER.BUL", .scope = "E"},
                  .symbolicLinks = {{"OTHER.BUL", "ACT.LOG"}},
                  .hint = "line 4 names the ACTIVITY log; choose another name"},
        InputCase{.what = "bulletin named as the CFG file given",
                  .settings = {.output = "night.cfg", .scope = "E"},
                  .arguments = {"NIGHT.CFG"},
                  .hint = "line 4 names the CFG file; choose another name"},
        InputCase{.what = "bulletin that is the default CFG file",
                  .settings = {.output = "LOGTALY.CFG", .append = "Y", .scope = "E"},
                  .hint = "line 4 names the CFG file; choose another name"},
        InputCase{.what = "RIP file that is the template",
                  .settings = RIP, .files = WITH_TEMPLATE,
                  .hint = "the RIP file of line 4, LOGTALY.RIP, is the RIP template LOGTALY.RIP; choose another name"},
        InputCase{.what = "appended RIP file that is the template",
                  .settings = RIP_APPENDING, .files = WITH_TEMPLATE,
                  .hint = "the RIP file of line 4, LOGTALY.RIP, is the RIP template LOGTALY.RIP; choose another name"},
        InputCase{.what = "RIP file named as the template, which is not there yet",
                  .settings = RIP,
                  .hint = "the RIP file of line 4, LOGTALY.RIP, is the RIP template LOGTALY.RIP; choose another name"},
        InputCase{.what = "bulletin named as the template, no RIP file asked for",
                  .settings = {.output = "logtaly.rip", .scope = "E"}, .files = WITH_TEMPLATE,
                  .hint = "line 4 names the RIP template LOGTALY.RIP; choose another name"},
        InputCase{.what = "RIP file named as the log",
                  .settings = {.activityLog = "CALLS.RIP", .output = "CALLS.BUL", .scope = "E",
                               .rip = "Y"},
                  .hint = "the RIP file of line 4, CALLS.RIP, is the ACTIVITY log; choose another name"},
        InputCase{.what = "bulletin that is the error log",
                  .settings = {.output = "LOGTALY.ERR", .append = "Y", .scope = "E"},
                  .files = {{"LOGTALY.ERR", EARLIER_ERROR_LINE}},
                  .hint = "line 4 names the error log LOGTALY.ERR; choose another name"},
        InputCase{.what = "bulletin named as the error log, which is not there yet",
                  .settings = {.output = "logtaly.err", .scope = "E"},
                  .hint = "line 4 names the error log LOGTALY.ERR; choose another name"},
        InputCase{.what = "RIP file that is a hard link of the bulletin",
                  .settings = TODAY, .files = WITH_BULLETIN,
                  .hardLinks = {{"TODAY.RIP", "TODAY.BUL"}},
                  .hint = "the RIP file of line 4, TODAY.RIP, is the bulletin itself; choose another name"},
        InputCase{.what = "appended RIP file that is a hard link of the bulletin, in lower case",
                  .settings = TODAY_APPENDING, .files = WITH_BULLETIN,
                  .hardLinks = {{"today.rip", "TODAY.BUL"}},
                  .hint = "the RIP file of line 4, TODAY.RIP, is the bulletin itself; choose another name"},
        InputCase{.what = "RIP file that is a symbolic link to the bulletin",
                  .settings = TODAY, .files = WITH_BULLETIN,
                  .symbolicLinks = {{"TODAY.RIP", "TODAY.BUL"}},
                  .hint = "the RIP file of line 4, TODAY.RIP, is the bulletin itself; choose another name"},
        InputCase{.what = "appended RIP file, in lower case, a symbolic link to the bulletin",
                  .settings = TODAY_APPENDING, .files = WITH_BULLETIN,
                  .symbolicLinks = {{"Today.Rip", "TODAY.BUL"}},
                  .hint = "the RIP file of line 4, TODAY.RIP, is the bulletin itself; choose another name"}));
// clang-format on

// The error log is a link to one of the run's inputs (or the CFG file names
// it as the log): a run that ends with the error line writes the line on the
// screen and standard error only, with a line that says why the error log
// was not written, and every input keeps its bytes.
TEST(ErrorLogIsAnInput, GetsNoErrorLine) {
  struct Case {
    const char* what;
    const char* input;  // the file LOGTALY.ERR is, or "" where it is the log by name
    bool symbolic;
    const char* named;  // how the line names it
  };
  for (const Case& c :
       {Case{"a hard link of the CFG file", "LOGTALY.CFG", false, "the CFG file"},
        Case{"a symbolic link to the CFG file", "LOGTALY.CFG", true, "the CFG file"},
        Case{"a hard link of the log", "ACT.LOG", false, "the ACTIVITY log"},
        Case{"a symbolic link to the log", "ACT.LOG", true, "the ACTIVITY log"},
        Case{"a hard link of the template", "LOGTALY.RIP", false, "the RIP template"},
        Case{"a symbolic link to the template", "LOGTALY.RIP", true, "the RIP template"},
        Case{"the log, by the CFG file's line 1", "", false, "the ACTIVITY log"}}) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    // The RIP file's name is a directory: the run ends with the error line.
    CfgValues settings{.output = "TODAY.BUL", .scope = "E", .rip = "Y"};
    if (c.input[0] == '\0') settings.activityLog = "LOGTALY.ERR";
    ASSERT_EQ(::mkdir(dir.file("TODAY.RIP").c_str(), 0755), 0);
    std::map<std::string, std::string> before{{"LOGTALY.CFG", cfgText(settings)},
                                              {settings.activityLog, logOfCalls(3)},
                                              {"LOGTALY.RIP", TEMPLATE}};
    for (const auto& [name, bytes] : before) dir.write(name, bytes);
    if (c.input[0] != '\0') {
      const int made = c.symbolic
                           ? ::symlink(c.input, dir.file("LOGTALY.ERR").c_str())
                           : ::link(dir.file(c.input).c_str(), dir.file("LOGTALY.ERR").c_str());
      ASSERT_EQ(made, 0);
    }
    const RunResult result = runLogtaly(dir.path(), {});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.output.find("Error  75  occurred in line  1899"), std::string::npos)
        << result.output;
    for (const auto& [name, bytes] : before) EXPECT_TRUE(dir.read(name) == bytes) << name;
    EXPECT_NE(result.errors.find(std::string("logtaly: LOGTALY.ERR: not written, since it is ") +
                                 c.named),
              std::string::npos)
        << result.errors;
  }
}

// Names that only look alike are no inputs: a bulletin (and RIP file) in
// another directory, named as the log, the CFG file, the template and the
// error log are, is written.
TEST(OutputIsNoInput, NamesOfInputsInAnotherDirectoryAreWritten) {
  struct Case {
    const char* what;
    CfgValues settings;
  };
  for (const Case& c :
       {Case{"the log's name", CfgValues{.output = "SUB/ACT.LOG", .scope = "E", .rip = "Y"}},
        Case{"the CFG file's name", CfgValues{.output = "SUB/LOGTALY.CFG", .scope = "E"}},
        Case{"the template's name",
             CfgValues{.output = "SUB/LOGTALY.BUL", .scope = "E", .rip = "Y"}},
        Case{"the error log's name", CfgValues{.output = "SUB/LOGTALY.ERR", .scope = "E"}}}) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    ASSERT_EQ(::mkdir(dir.file("SUB").c_str(), 0755), 0);
    dir.write("LOGTALY.CFG", cfgText(c.settings));
    dir.write("ACT.LOG", logOfCalls(3));
    const RunResult result = runLogtaly(dir.path(), {});
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_EQ(dir.read("ACT.LOG"), logOfCalls(3));
    EXPECT_EQ(dir.read(c.settings.output), referenceReport(c.settings, logOfCalls(3)).bulletin);
  }
}

}  // namespace
}  // namespace logtaly::testing
