// The editor as the real program runs it: "/C" with keys on standard input,
// the final screen printed as plain text, files in a real directory.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "editor_test_util.h"

namespace logtaly::testing {
namespace {

// A row of the editor frame as plain text: the side bars around 78 columns.
std::string framed(const std::string& inner) {
  return "\u2502" + inner + std::string(78 - inner.size(), ' ') + "\u2502\n";
}

std::string doubleLine(int count) {
  std::string line;
  for (int i = 0; i < count; ++i) line += "\u2550";
  return line;
}

TEST(EditorProgram, FirstTimeSessionWritesLogtalyCfgAndLeavesTheReviewScreen) {
  TempDir dir;
  const std::string script =
      "\n"
      "c:\\bbs\\activity.log\n"
      "The Pit\n"
      "Joe Sysop\n"
      "today.bbs\n"
      "ynyeN"
      "D";
  const RunResult result = runLogtaly(dir.path(), {"/C"}, script);
  EXPECT_EQ(result.status, 0);
  const std::string expectedScreen =
      "\u2552" + doubleLine(25) + "[ Logtaly v2.0 Config ]" + doubleLine(30) + "\u2555\n" +
      framed("") +
      framed("  (1) CFG File:                LOGTALY.CFG") +
      framed("  (2) ACTIVITY Log:            C:\\BBS\\ACTIVITY.LOG") +
      framed("  (3) BBS Name:                The Pit") +
      framed("  (4) Sysop's Name:            Joe Sysop") +
      framed("  (5) Output Filename:         TODAY.BBS") +
      framed("  (6) Create .RIP file?        Y") +
      framed("  (7) Include Local Logons?    N") +
      framed("  (8) Append to existing file? Y") +
      framed("  (9) ENTIRE or DAILY log?     ENTIRE") +
      framed("  (0) Include BBS Errors?      N") +
      framed("") +
      framed("  (D)one") +
      framed("") +
      framed("     Change anything?") +
      framed("") + framed("") + framed("") + framed("") +
      framed(" Writing File..........") +
      "\u2558" + doubleLine(78) + "\u255B\n";
  EXPECT_EQ(result.output, expectedScreen);
  EXPECT_EQ(dir.read("LOGTALY.CFG"),
            cfgFileText({"C:\\BBS\\ACTIVITY.LOG", "The Pit", "Joe Sysop", "TODAY.BBS", "N", "Y",
                         "E", "Y", "N"}));
  // The probe of the output file left nothing behind.
  EXPECT_FALSE(dir.exists("TODAY.BBS"));
  EXPECT_FALSE(dir.exists("LOGTALY.ERR"));
}

TEST(EditorProgram, ReadOnlyLogtalyCfgEndsWithTheErrorLineOfStep95) {
  TempDir dir;
  const std::string existing = "C:\\LOG\r\nBBS\r\nSYSOP\r\nOUT\r\nY\r\nY\r\nD\r\nN\r\nY\r\n";
  dir.write("LOGTALY.CFG", existing);
  ::chmod(dir.file("LOGTALY.CFG").c_str(), 0444);
  const RunResult result = runLogtaly(dir.path(), {"/C"}, "D");
  EXPECT_EQ(result.status, 1);
  const std::string prefix = "Error  70  occurred in line  95  on ";
  ASSERT_EQ(result.output.substr(0, prefix.size()), prefix);
  const std::string line = result.output.substr(0, result.output.find('\n'));
  EXPECT_EQ(line.size(), prefix.size() + 24);  // MM-DD-YYYY at HH:MM:SS!!
  EXPECT_EQ(dir.read("LOGTALY.ERR"), line + "\r\n");
  EXPECT_EQ(dir.read("LOGTALY.CFG"), existing);
}

}  // namespace
}  // namespace logtaly::testing
