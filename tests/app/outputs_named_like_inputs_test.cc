// A bulletin or RIP file that would be one of the run's own inputs (the CFG
// file, the ACTIVITY log, the RIP template, the error log) is refused as a
// bad output file, through the real executable: by name, in another case, as
// a hard or symbolic link, and where the input is not there yet. Nothing is
// written, created or left behind, and every input keeps its bytes.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "run_fixtures.h"

namespace logtaly::testing {
namespace {

constexpr const char* kTemplate = "!|1K|*|TEMPLATE\r\n";

struct InputCase {
  const char* what;
  RunSettings settings;
  std::vector<std::string> arguments;  // the command line; the CFG file is LOGTALY.CFG without one
  std::map<std::string, std::string> files;  // besides the CFG file and the log
  std::vector<std::pair<std::string, std::string>> hardLinks;  // new name, existing file
  std::vector<std::pair<std::string, std::string>> symbolicLinks;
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
  before.emplace(c.settings.log, logOfCalls(3));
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
  EXPECT_EQ(result.errors, message + "\n");
  for (const auto& [name, bytes] : before) EXPECT_EQ(dir.read(name), bytes) << name;
  EXPECT_EQ(namesIn(dir.path()), namesBefore);
}

const RunSettings kRip{"ACT.LOG", "LOGTALY.BUL", "N", "E", "Y"};
const RunSettings kRipAppending{"ACT.LOG", "LOGTALY.BUL", "Y", "E", "Y"};

INSTANTIATE_TEST_SUITE_P(
    Names, OutputIsAnInput,
    ::testing::Values(
        InputCase{"bulletin named as the log", {"ACT.LOG", "ACT.LOG"}, {}, {}, {}, {}},
        InputCase{"bulletin named as the log in lower case", {"ACT.LOG", "act.log"}, {}, {}, {}, {}},
        InputCase{"bulletin that is a hard link of the log",
                  {"ACT.LOG", "OTHER.BUL", "Y"}, {}, {}, {{"OTHER.BUL", "ACT.LOG"}}, {}},
        InputCase{"bulletin that is a symbolic link to the log",
                  {"ACT.LOG", "OTHER.BUL"}, {}, {}, {}, {{"OTHER.BUL", "ACT.LOG"}}},
        InputCase{"bulletin named as the CFG file given", {"ACT.LOG", "night.cfg"}, {"NIGHT.CFG"},
                  {}, {}, {}},
        InputCase{"bulletin that is the default CFG file", {"ACT.LOG", "LOGTALY.CFG", "Y"}, {},
                  {}, {}, {}},
        InputCase{"RIP file that is the template", kRip, {}, {{"LOGTALY.RIP", kTemplate}}, {}, {}},
        InputCase{"appended RIP file that is the template", kRipAppending, {},
                  {{"LOGTALY.RIP", kTemplate}}, {}, {}},
        InputCase{"RIP file named as the template, which is not there yet", kRip, {}, {}, {}, {}},
        InputCase{"bulletin named as the template, no RIP file asked for",
                  {"ACT.LOG", "logtaly.rip"}, {}, {{"LOGTALY.RIP", kTemplate}}, {}, {}},
        InputCase{"RIP file named as the log", {"CALLS.RIP", "CALLS.BUL", "N", "E", "Y"}, {}, {},
                  {}, {}},
        InputCase{"bulletin that is the error log", {"ACT.LOG", "LOGTALY.ERR", "Y"}, {},
                  {{"LOGTALY.ERR", kEarlierErrorLine}}, {}, {}},
        InputCase{"bulletin named as the error log, which is not there yet",
                  {"ACT.LOG", "logtaly.err"}, {}, {}, {}, {}}));

// Names that only look alike are no inputs: a bulletin (and RIP file) in
// another directory, named as the log, the CFG file, the template and the
// error log are, is written.
TEST(OutputIsNoInput, NamesOfInputsInAnotherDirectoryAreWritten) {
  struct Case {
    const char* what;
    RunSettings settings;
  };
  for (const Case& c : {Case{"the log's name", {"ACT.LOG", "SUB/ACT.LOG", "N", "E", "Y"}},
                        Case{"the CFG file's name", {"ACT.LOG", "SUB/LOGTALY.CFG", "N", "E", "N"}},
                        Case{"the template's name", {"ACT.LOG", "SUB/LOGTALY.BUL", "N", "E", "Y"}},
                        Case{"the error log's name", {"ACT.LOG", "SUB/LOGTALY.ERR", "N", "E", "N"}}}) {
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
