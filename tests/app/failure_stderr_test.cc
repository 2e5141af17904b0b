// A run that ends on a failure message or an error line also writes that
// line to standard error, so cron and a shell can tell it from the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/report_run.h"
#include "app/run_options.h"
#include "editor/config_editor.h"
#include "support/cfg_builder.h"
#include "support/test_support.h"

namespace logtaly {
namespace {

using testing::cfgText;

// Checks that a run ending in failure returns status 1 and puts its exact lines on the error
// output. The report and the editor run inside the test on a TestPlatform, whose files, disk space
// and open failures are set beforehand and whose error lines are read afterwards. The last test
// runs logtaly itself and looks at both of its output streams.
const std::string kOneCall =
    "BBS up\r\n"
    "10:01 ANN SMITH [1] - SPRINGFIELD at 2400 baud 12/25/95\r\n"
    "10:20 Off by carrier  Time logged: 19 min\r\n";

TEST(FailureOnStandardError, EveryEndingFailureWritesItsLine) {
  const struct {
    const char* what;
    std::string cfg;  // empty: no CFG file
    std::string log;
    std::size_t diskSpace;
    // The lines expected, in order. An empty list also means success, as in the "done" row, which
    // shows that a good run writes no error line.
    std::vector<std::string> lines;
  } cases[] = {
      {"no CFG file", "", kOneCall, SIZE_MAX, {"Bad input filename: LOGTALY.CFG!"}},
      {"eight values", "A\r\nB\r\nC\r\nD\r\nE\r\nF\r\nG\r\nH\r\n", kOneCall, SIZE_MAX,
       {"Config file problems. Re-run \"logtaly /C\""}},
      {"bare LF line ends", "ACT.LOG\nThe Pit\nJoe\nOUT.BUL\nY\nN\nD\nN\nY\n", kOneCall,
       SIZE_MAX,
       {"Config file problems. Re-run \"logtaly /C\"",
        "logtaly: LOGTALY.CFG has lines that end in a bare LF; the lines of a CFG file must "
        "end in CR LF: convert it with unix2dos, or write it anew with logtaly /C /N"}},
      {"no log", cfgText({.activityLog = "NONE.LOG"}), kOneCall, SIZE_MAX,
       {"No ACTIVITY log found (Line 1): NONE.LOG!"}},
      {"empty log", cfgText(), "", SIZE_MAX,
       {"Your specified ACTIVITY log is EMPTY: ACT.LOG!"}},
      {"bad output", cfgText({.output = "NODIR\\OUT.BUL"}), kOneCall,
       SIZE_MAX, {"Bad Output File (Line 4): NODIR\\OUT.BUL!"}},
      {"disk full", cfgText(), kOneCall, 0,
       {"Error  61  occurred in line  46  on 12-25-1995 at 13:45:07!!"}},
      {"done", cfgText(), kOneCall, SIZE_MAX, {}},
  };
  for (const auto& c : cases) {
    // A new platform for each row keeps files and error lines of one case out of the next.
    testing::TestPlatform test;
    // An empty text must leave the file out altogether: storing it would test an empty CFG file
    // instead of a missing one.
    if (!c.cfg.empty()) test.files.files["LOGTALY.CFG"] = c.cfg;
    test.files.files["ACT.LOG"] = c.log;
    // Set for every row, but it matters only where the CFG text names this path as its output.
    test.files.failOpen["NODIR\\OUT.BUL"] = 76;
    RunOptions options;
    options.cfgPath = "LOGTALY.CFG";
    test.files.diskSpace = c.diskSpace;
    const int status = runReport(test.platform, options);
    EXPECT_EQ(status, c.lines.empty() ? 0 : 1) << c.what;
    EXPECT_EQ(test.errors.lines, c.lines) << c.what;
  }
}

TEST(FailureOnStandardError, TheEditorsEndingsToo) {
  testing::TestPlatform test;
  // The bare LF line ends bring the second expected line, the advice on converting the file, after
  // the editor's own message.
  test.files.files["LOGTALY.CFG"] = "LOG\nBBS\nSYSOP\n";
  EXPECT_EQ(runConfigEditor(test.platform, false), 1);
  EXPECT_EQ(test.errors.lines,
            (std::vector<std::string>{
                "Your existing LOGTALY.CFG file has errors! Delete or run with /R perimeter.",
                "logtaly: LOGTALY.CFG has lines that end in a bare LF; the lines of a CFG file "
                "must end in CR LF: convert it with unix2dos, or write it anew with logtaly /C "
                "/N"}));
}

TEST(FailureOnStandardError, ThroughTheProgram) {
  testing::TempDir dir;
  const testing::RunResult run = testing::runLogtaly(dir.path(), {"MISSING.CFG"});
  EXPECT_EQ(run.status, 1);
  // The error output must hold this line and nothing else, while the screen output below may have
  // other text around it.
  EXPECT_EQ(run.errors, "Bad input filename: MISSING.CFG!\n");
  EXPECT_NE(run.output.find("Bad input filename: MISSING.CFG!"), std::string::npos);
}

}  // namespace
}  // namespace logtaly
