// SPDX-License-Identifier: MIT
// The editor as the real program runs it: "/C" with keys on standard input,
// the final screen printed as plain text, files in a real directory.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "editor/editor_test_util.h"
#include "support/process_runs.h"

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
      framed("") + framed("  (1) CFG File:                LOGTALY.CFG") +
      framed("  (2) ACTIVITY Log:            C:\\BBS\\ACTIVITY.LOG") +
      framed("  (3) BBS Name:                The Pit") +
      framed("  (4) Sysop's Name:            Joe Sysop") +
      framed("  (5) Output Filename:         TODAY.BBS") +
      framed("  (6) Create .RIP file?        Y") + framed("  (7) Include Local Logons?    N") +
      framed("  (8) Append to existing file? Y") + framed("  (9) ENTIRE or DAILY log?     ENTIRE") +
      framed("  (0) Include BBS Errors?      N") + framed("") + framed("  (D)one") + framed("") +
      framed("     Change anything?") + framed("") + framed("") + framed("") + framed("") +
      framed(" Writing File..........") + "\u2558" + doubleLine(78) + "\u255B\n";
  EXPECT_EQ(result.output, expectedScreen);
  EXPECT_EQ(dir.read("LOGTALY.CFG"), editorCfgText({"C:\\BBS\\ACTIVITY.LOG", "The Pit", "Joe Sysop",
                                                    "TODAY.BBS", "N", "Y", "E", "Y", "N"}));
  // The probe of the output file left nothing behind.
  EXPECT_FALSE(dir.exists("TODAY.BBS"));
  EXPECT_FALSE(dir.exists("LOGTALY.ERR"));
}

// A session whose keys run out before the form is complete (a /C from cron
// with nothing on standard input, a script cut short) says so and writes
// nothing; it was a silent status 1.
TEST(EditorProgram, InputThatEndsBeforeTheFormIsCompleteIsSaid) {
  for (const std::string script :
       {"", "\nACT.LOG\nThe Pit\n", "\nACT.LOG\nThe Pit\nJoe\nX.BUL\nynyeN"}) {
    SCOPED_TRACE(script);
    TempDir dir;
    const RunResult result = runLogtaly(dir.path(), {"-q", "/C"}, script);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.output, "");
    EXPECT_EQ(result.errors,
              "logtaly: the input ended before the form was complete; nothing was written\n"
              "logtaly: hint: standard input is not a terminal: run logtaly /C in a terminal, or "
              "give it every answer on standard input\n");
    EXPECT_FALSE(dir.exists("LOGTALY.CFG"));
  }
}

// "logtaly /C NIGHT.CFG" (or NIGHT, as the first-time question takes it)
// reviews NIGHT.CFG, found whatever its case, and writes it back; LOGTALY.CFG
// is left alone. A name that names no file yet is written anew, the first
// question answered by the name.
TEST(EditorProgram, TheCfgFileNamedBesideCIsReviewedAndWrittenBack) {
  const std::string logtalyCfg =
      editorCfgText({"ACT.LOG", "Day BBS", "Joe", "DAY.BUL", "Y", "N", "D", "N", "Y"});
  const struct {
    const char* named;
    const char* shown;
  } cases[] = {{"night.cfg", "NIGHT.CFG"}, {"NIGHT", "NIGHT.CFG"}, {"./night.cfg", "./NIGHT.CFG"}};
  for (const auto& [named, shown] : cases) {
    SCOPED_TRACE(named);
    TempDir dir;
    dir.write("LOGTALY.CFG", logtalyCfg);
    dir.write("night.cfg",
              editorCfgText({"ACT.LOG", "Night", "Joe", "NIGHT.BUL", "Y", "N", "D", "N", "Y"}));
    const RunResult result = runLogtaly(dir.path(), {"/C", named}, "3Night Owl BBS\nD");
    EXPECT_EQ(result.status, 0) << result.errors;
    EXPECT_NE(result.output.find("(1) CFG File:                " + std::string(shown)),
              std::string::npos)
        << result.output;
    EXPECT_EQ(dir.read("night.cfg"), editorCfgText({"ACT.LOG", "Night Owl BBS", "Joe", "NIGHT.BUL",
                                                    "Y", "N", "D", "N", "Y"}));
    EXPECT_EQ(dir.read("LOGTALY.CFG"), logtalyCfg);
  }
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"/C", "NEW"}, std::vector<std::string>{"new.cfg", "/C", "/N"}}) {
    SCOPED_TRACE(arguments.front());
    TempDir dir;
    dir.write("LOGTALY.CFG", logtalyCfg);
    const RunResult result = runLogtaly(dir.path(), arguments, "ACT.LOG\nNew\nMe\nNEW.BUL\nnnneeD");
    EXPECT_EQ(result.status, 0) << result.errors;
    EXPECT_NE(result.output.find("(1) CFG File:                NEW.CFG"), std::string::npos)
        << result.output;
    EXPECT_EQ(dir.read("NEW.CFG").substr(0, 8), "ACT.LOG\r");
    EXPECT_EQ(dir.read("LOGTALY.CFG"), logtalyCfg);
  }
}

TEST(EditorProgram, NameWithACommaTypedInQuotesReachesTheBulletinsTitleBox) {
  TempDir dir;
  const std::string name = "Night Owl BBS, Springfield";
  const std::string script =
      "\n"
      "act.log\n"
      "\"" +
      name +
      "\"\n"
      "Joe Sysop\n"
      "today.bul\n"
      "nnneY"
      "D";
  ASSERT_EQ(runLogtaly(dir.path(), {"/C"}, script).status, 0);
  EXPECT_EQ(crlfLines(dir.read("LOGTALY.CFG"))[1], "\"" + name + "\"");

  dir.write("ACT.LOG",
            "BBS up at 08:00                     12/20/95\r\n"
            "14:02 SAMPLE USER [Level 10] - ANYTOWN, ST at 2400 baud 12/20/95\r\n"
            "14:20 Off by carrier loss.  Time logged: 18 minutes\r\n");
  ASSERT_EQ(runLogtaly(dir.path(), {}).status, 0);
  const std::vector<std::string> bulletin = crlfLines(dir.read("TODAY.BUL"));
  ASSERT_GE(bulletin.size(), 4u);
  // The title box's middle row: the bar, ten shaded cells, the name centred
  // in the 57 columns between, ten shaded cells, the bar; 79 columns.
  const std::string& title = bulletin[1];
  const std::string left = "@0F@\xB3" + std::string(10, '\xB1');
  const std::string right = std::string(10, '\xB1') + "\xB3";
  ASSERT_EQ(title.substr(0, left.size()), left) << title;
  ASSERT_EQ(title.substr(title.size() - right.size()), right) << title;
  const std::string middle = title.substr(left.size(), title.size() - left.size() - right.size());
  ASSERT_EQ(middle.size(), 57u) << title;
  const std::size_t at = middle.find(name);
  ASSERT_NE(at, std::string::npos) << title;
  const std::size_t after = 57 - at - name.size();
  EXPECT_EQ(middle, std::string(at, ' ') + name + std::string(after, ' '));
  EXPECT_LE(at > after ? at - after : after - at, 1u);
  EXPECT_NE(bulletin[3].find("Joe Sysop"), std::string::npos) << bulletin[3];
  EXPECT_EQ(bulletin[3].find("Springfield"), std::string::npos);
}

TEST(EditorProgram, ReadOnlyLogtalyCfgEndsWithTheErrorLineOfStep95) {
  TempDir dir;
  const std::string existing = cfgText({"C:\\LOG", "BBS", "SYSOP", "OUT", "Y", "Y", "D", "N", "Y"});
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

// A device or a pipe given as the output file is refused at once, like a
// name that cannot be created (the answer is blanked and asked again), and
// stays as it was: the probe never removes what it did not create and never
// waits on a pipe.
TEST(EditorProgram, DeviceOrPipeAsOutputFileIsRefusedAndKept) {
  struct Case {
    const char* what;
    mode_t type;
  };
  for (const Case& c : {Case{"character device", S_IFCHR}, Case{"pipe", S_IFIFO}}) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const std::string node = dir.file("NODE");
    if (::mknod(node.c_str(), c.type | 0666, c.type == S_IFCHR ? makedev(1, 3) : 0) != 0) {
      GTEST_SKIP() << "cannot make a " << c.what << " here";
    }
    dir.write("SCRIPT", "\nc:\\bbs\\activity.log\nThe Pit\nJoe Sysop\nnode\ntoday.bbs\nynyeND");
    const std::string script = dir.file("SCRIPT");
    const pid_t child = startLogtaly(dir.path(), {"/C"}, [script] {
      const int in = ::open(script.c_str(), O_RDONLY);
      ::dup2(in, STDIN_FILENO);
    });
    EXPECT_EQ(waitForChild(child, 20), 0);
    struct stat info {};
    ASSERT_EQ(::lstat(node.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & S_IFMT, c.type);
    EXPECT_EQ(dir.read("LOGTALY.CFG"),
              editorCfgText({"C:\\BBS\\ACTIVITY.LOG", "The Pit", "Joe Sysop", "TODAY.BBS", "N", "Y",
                             "E", "Y", "N"}));
    EXPECT_FALSE(dir.exists("LOGTALY.ERR"));
  }
}

}  // namespace
}  // namespace logtaly::testing
