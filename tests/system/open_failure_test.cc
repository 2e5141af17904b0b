// SPDX-License-Identifier: MIT
// Files that cannot be opened, at every open of a report run, through the real
// executable: missing, without read or write permission, or a directory where
// a file is expected. The CFG file, the log and the bulletin end the run with
// their fixed message; the RIP template gives way to the built-in preamble;
// the RIP file is logged as an error; an error log that cannot be written
// still leaves the error line on the screen.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <string>
#include <vector>

#include "report/report_test_text.h"
#include "run_fixtures.h"
#include "support/fault_run.h"
#include "support/log_builder.h"
#include "support/test_support.h"

namespace logtaly {
namespace {

using testing::cfgText;
using testing::CfgValues;
using testing::crlfLines;
using testing::ENTIRE_RUN;
using testing::isErrorLine;
using testing::outputRows;
using testing::RunResult;
using testing::TempDir;

const std::string& OLD_BULLETIN = testing::OLD_BULLETIN_TEXT;
const std::string& EARLIER_ERROR = testing::EARLIER_ERROR_LINE;

// Each test that writes this log gives the run two calls to report, so what differs between its
// cases is the one path that cannot be opened.
const std::string LOG = testing::LogText().call(testing::ANN_SMITH).call(testing::BOB_JONES).text();

// A status-frame row holding `text` from `column`, blank up to the border.
std::string framed(int column, const std::string& text) {
  return "│" + std::string(static_cast<std::size_t>(column - 2), ' ') + text +
         std::string(80 - static_cast<std::size_t>(column) - text.size(), ' ') + "│";
}

void makeDirectory(const TempDir& dir, const std::string& name) {
  // A fatal assertion here leaves only this helper; the calling test is marked as failed but goes
  // on.
  ASSERT_EQ(::mkdir(dir.file(name).c_str(), 0755), 0);
}

void makeUnreadable(const TempDir& dir, const std::string& name, const std::string& bytes) {
  // The bytes go in first, while the file still has its ordinary mode; mode 0 then takes every
  // permission away, the owner's included. The mode bits do not hold back a process with root's
  // override, so the run must not have it.
  dir.write(name, bytes);
  ASSERT_EQ(::chmod(dir.file(name).c_str(), 0), 0);
}

void makeReadOnly(const TempDir& dir, const std::string& name, const std::string& bytes) {
  dir.write(name, bytes);
  // Reading stays allowed, so a test can still compare the content after the run.
  ASSERT_EQ(::chmod(dir.file(name).c_str(), 0444), 0);
}

struct MessageCase {
  const char* what;
  // Empty means that the run finds its settings in LOGTALY.CFG, which the loop then writes;
  // otherwise setUp must make the file named here.
  std::vector<std::string> arguments;
  CfgValues settings;
  std::function<void(const TempDir&)> setUp;
  // Counted from 1, as on the screen; the lookup subtracts 1.
  int row;
  std::string rowText;
};

TEST(OpenFailure, FixedMessageEndsTheRunWithoutLogging) {
  CfgValues logDirectory = ENTIRE_RUN;
  logDirectory.activityLog = "ACTDIR";
  CfgValues outputDirectory = ENTIRE_RUN;
  outputDirectory.output = "OUTDIR";
  // No case makes NOWHERE, so the open fails for want of the directory, not of the file.
  CfgValues outputMissingDirectory = ENTIRE_RUN;
  outputMissingDirectory.output = "NOWHERE/OUT.BUL";
  // This message starts in column 1 with no left border, so its rows are padded by hand and not by
  // framed: 20 bytes, 7 for "CFGDIR!" and 52 blanks put the right border in column 80.
  const std::string cfgMessage = "Bad input filename: ";
  const MessageCase cases[] = {
      {"CFG file is a directory",
       {"CFGDIR"},
       ENTIRE_RUN,
       [](const TempDir& d) { makeDirectory(d, "CFGDIR"); },
       5,
       cfgMessage + "CFGDIR!" + std::string(52, ' ') + "│"},
      {"CFG file unreadable",
       {"LOCKED.CFG"},
       ENTIRE_RUN,
       [](const TempDir& d) { makeUnreadable(d, "LOCKED.CFG", cfgText(ENTIRE_RUN)); },
       5,
       cfgMessage + "LOCKED.CFG!" + std::string(48, ' ') + "│"},
      {"log is a directory",
       {},
       logDirectory,
       [](const TempDir& d) { makeDirectory(d, "ACTDIR"); },
       7,
       framed(15, "No ACTIVITY log found (Line 1): ACTDIR!")},
      {"log unreadable",
       {},
       ENTIRE_RUN,
       [](const TempDir& d) { makeUnreadable(d, "ACT.LOG", LOG); },
       7,
       framed(15, "No ACTIVITY log found (Line 1): ACT.LOG!")},
      {"bulletin is a directory",
       {},
       outputDirectory,
       [](const TempDir& d) { makeDirectory(d, "OUTDIR"); },
       15,
       framed(15, "Bad Output File (Line 4): OUTDIR!")},
      {"bulletin read-only",
       {},
       ENTIRE_RUN,
       [](const TempDir& d) { makeReadOnly(d, "OUT.BUL", OLD_BULLETIN); },
       15,
       framed(15, "Bad Output File (Line 4): OUT.BUL!")},
      {"bulletin in a missing directory",
       {},
       outputMissingDirectory,
       [](const TempDir&) {},
       15,
       framed(15, "Bad Output File (Line 4): NOWHERE/OUT.BUL!")},
  };
  for (const MessageCase& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    if (c.arguments.empty()) dir.write("LOGTALY.CFG", cfgText(c.settings));
    // Runs before the log is written, so that a case can put a directory or a locked file in the
    // log's place; the next line fills in an ordinary log only where nothing stands under that
    // name.
    c.setUp(dir);
    if (!dir.exists(c.settings.activityLog)) dir.write(c.settings.activityLog, LOG);
    const RunResult result = testing::runLogtaly(dir.path(), c.arguments);
    EXPECT_EQ(result.status, 1);
    const std::vector<std::string> rows = outputRows(result.output);
    // Fatal, since the next line would index past the end of a shorter screen.
    ASSERT_GE(rows.size(), static_cast<std::size_t>(c.row));
    EXPECT_EQ(rows[static_cast<std::size_t>(c.row - 1)], c.rowText);
    EXPECT_FALSE(dir.exists("LOGTALY.ERR"));
  }
}

// The RIP file is opened at the writer's entry, before any status line of the
// writing stage: the error line stands where the scan's last spinner write
// left the cursor, row 9.
TEST(OpenFailure, RipFileThatCannotBeOpenedIsLoggedInStep1899) {
  struct Case {
    const char* what;
    std::function<void(const TempDir&)> setUp;
    // The code expected in the error line, which depends on why the open fails: 75 for the
    // directory, 70 for the read-only file.
    int code;
  };
  const Case cases[] = {
      {"a directory", [](const TempDir& d) { makeDirectory(d, "OUT.RIP"); }, 75},
      {"read-only", [](const TempDir& d) { makeReadOnly(d, "OUT.RIP", "OLD RIP\r\n"); }, 70},
  };
  CfgValues settings = ENTIRE_RUN;
  settings.rip = "Y";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    dir.write("LOGTALY.CFG", cfgText(settings));
    dir.write("ACT.LOG", LOG);
    dir.write("OUT.BUL", OLD_BULLETIN);
    // An error line from before the run, to show that the new one is appended and does not replace
    // it.
    dir.write("LOGTALY.ERR", EARLIER_ERROR);
    c.setUp(dir);
    const RunResult result = testing::runLogtaly(dir.path(), {});
    EXPECT_EQ(result.status, 1);
    const std::string log = dir.read("LOGTALY.ERR");
    ASSERT_EQ(log.rfind(EARLIER_ERROR, 0), 0u);
    // Keeps the unsigned size() - 19 below from wrapping on a short log.
    ASSERT_GE(log.size(), 19u);
    // Drops the first 17 bytes and the last 2, so a log of 60 bytes leaves the 41 from offset 17.
    // The two bytes cut off the end are checked on their own below.
    const std::string line = log.substr(17, log.size() - 19);
    EXPECT_TRUE(isErrorLine(line, c.code, 1899));
    EXPECT_EQ(log.substr(log.size() - 2), "\r\n");
    const std::vector<std::string> rows = outputRows(result.output);
    ASSERT_GE(rows.size(), 9u);
    // Only the start of row 9 is compared, so whatever follows the line on that row does not
    // matter.
    EXPECT_EQ(rows[8].rfind(line, 0), 0u) << rows[8];
    EXPECT_EQ(dir.read("OUT.BUL"), OLD_BULLETIN);
  }
}

TEST(OpenFailure, ErrorLogThatCannotBeWrittenStillShowsTheLine) {
  struct Case {
    const char* what;
    std::function<void(const TempDir&)> setUp;
  };
  const Case cases[] = {
      {"a directory", [](const TempDir& d) { makeDirectory(d, "LOGTALY.ERR"); }},
      {"read-only", [](const TempDir& d) { makeReadOnly(d, "LOGTALY.ERR", EARLIER_ERROR); }},
  };
  CfgValues settings = ENTIRE_RUN;
  settings.rip = "Y";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    dir.write("LOGTALY.CFG", cfgText(settings));
    dir.write("ACT.LOG", LOG);
    // The directory in the RIP file's place is what makes the run fail with code 75; setUp then
    // blocks the error log that would record it.
    makeDirectory(dir, "OUT.RIP");
    c.setUp(dir);
    const RunResult result = testing::runLogtaly(dir.path(), {});
    EXPECT_EQ(result.status, 1);
    const std::vector<std::string> rows = outputRows(result.output);
    ASSERT_GE(rows.size(), 9u);
    // Cuts the row just after "!!", which drops the padding behind the line. Without "!!", find
    // returns npos and npos + 2 wraps to 1, so a single byte is left to be judged.
    EXPECT_TRUE(isErrorLine(rows[8].substr(0, rows[8].find("!!") + 2), 75, 1899)) << rows[8];
    // In the other case LOGTALY.ERR is a directory and has no bytes to compare.
    if (std::string(c.what) == "read-only") {
      EXPECT_EQ(dir.read("LOGTALY.ERR"), EARLIER_ERROR);
    }
  }
}

// The seven built-in lines, line 4 carrying the plain report-for text.
void expectBuiltInPreamble(const std::vector<std::string>& lines) {
  ASSERT_GE(lines.size(), 7u);
  EXPECT_EQ(lines[0], "!|1K|*|w05082C0Z11|1B0000020PVO040F000F080100000F07000000|Y00000100");
  EXPECT_EQ(lines[1], "!|1U0E0AHB910000<><>|S0201|B0E0AH98Z|Y08000200");
  EXPECT_EQ(lines[2], "!|1B0000020PW00204000F080700000F07000000");
  // Only the two ends of this line are fixed, so it is checked by prefix and suffix, and the text
  // between them is left open.
  EXPECT_EQ(lines[3].rfind("!|1U0Z0IGO1H0000<> REP0RT F0R: ", 0), 0u) << lines[3];
  EXPECT_EQ(lines[3].substr(lines[3].size() - 2), "<>");
  EXPECT_EQ(lines[4], "!|1B0000020PW0010F00080F0000000F07000000|1U0W1QGR820000<><>");
  EXPECT_EQ(lines[5], "!|1B0000020S9I020F000F080700020407000000|1U2X8A6T8U1V00<>Continue<>C^M");
  EXPECT_EQ(lines[6], "!|1UA48AEE8U2B00<>Stop<>S^M|#|#|#");
}

TEST(OpenFailure, RipTemplateThatCannotBeReadGivesTheBuiltInPreamble) {
  struct Case {
    const char* what;
    std::function<void(const TempDir&)> setUp;
  };
  const Case cases[] = {
      {"missing", [](const TempDir&) {}},
      {"a directory", [](const TempDir& d) { makeDirectory(d, "LOGTALY.RIP"); }},
      {"unreadable", [](const TempDir& d) { makeUnreadable(d, "LOGTALY.RIP", "!|TEMPLATE\r\n"); }},
  };
  CfgValues settings = ENTIRE_RUN;
  settings.rip = "Y";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    dir.write("LOGTALY.CFG", cfgText(settings));
    dir.write("ACT.LOG", LOG);
    c.setUp(dir);
    const RunResult result = testing::runLogtaly(dir.path(), {});
    EXPECT_EQ(result.status, 0);
    // Falling back is no error: the run ends with status 0 and logs nothing.
    EXPECT_FALSE(dir.exists("LOGTALY.ERR"));
    const std::string rip = dir.read("OUT.RIP");
    const std::vector<std::string> lines = crlfLines(rip);
    expectBuiltInPreamble(lines);
    std::size_t preamble = 0;
    // Adds up the bytes of the first seven lines, with 2 for each CR LF that crlfLines took off;
    // the 40-byte third line counts as 42. The second bound is needed because a failed size check
    // in expectBuiltInPreamble does not end this test.
    for (std::size_t i = 0; i < 7 && i < lines.size(); ++i) preamble += lines[i].size() + 2;
    // What follows the preamble must be the bulletin, byte for byte.
    EXPECT_EQ(rip.substr(preamble), dir.read("OUT.BUL"));
  }
}

}  // namespace
}  // namespace logtaly
