// SPDX-License-Identifier: MIT
// logtaly-view into a pipe or a file, as a script uses it: no escape unless
// asked for, standard input for --html and --ans, failures in the system's
// words.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/process_runs.h"
#include "view/view_test_util.h"

namespace logtaly {
namespace {

// Runs `command` (a shell line, VIEW standing for the viewer) in `work`.
testing::CommandResult inShell(const testing::TempDir& work, const std::string& command) {
  return testing::runCommand(
      {"sh", "-c", "cd \"$0\" && VIEW=\"$1\" && " + command, work.path(), LOGTALY_VIEW_BINARY});
}

TEST(ViewStreams, APipeGetsNoEscapeUnlessAskedFor) {
  testing::TempDir work;
  ASSERT_TRUE(testing::makeExampleBulletin(work));
  const testing::CommandResult piped = inShell(work, "\"$VIEW\" TODAY.BUL | cat");
  EXPECT_EQ(piped.status, 0);
  EXPECT_NE(piped.output.find("The Sample BBS"), std::string::npos);
  EXPECT_NE(piped.output.find("┌────"), std::string::npos);
  EXPECT_EQ(piped.output.find('\x1b'), std::string::npos);
  for (const char* command : {"\"$VIEW\" --color=always TODAY.BUL | cat",
                              "NO_COLOR=1 \"$VIEW\" --color TODAY.BUL | cat"}) {
    const testing::CommandResult coloured = inShell(work, command);
    EXPECT_NE(coloured.output.find("\x1b[0;97;40m┌"), std::string::npos) << command;
  }
}

TEST(ViewStreams, PageAndArtFromStandardInput) {
  testing::TempDir work;
  ASSERT_TRUE(testing::makeExampleBulletin(work));
  const testing::CommandResult fromFile = inShell(work, "\"$VIEW\" --html TODAY.BUL");
  for (const char* command :
       {"\"$VIEW\" --html < TODAY.BUL", "cat TODAY.BUL | \"$VIEW\" --html -"}) {
    const testing::CommandResult piped = inShell(work, command);
    EXPECT_EQ(piped.status, 0) << command;
    // The same page, but for its title: the FILE "-" names it.
    std::string expected = fromFile.output;
    const std::string title = "<title>TODAY.BUL</title>";
    ASSERT_NE(expected.find(title), std::string::npos);
    expected.replace(expected.find(title), title.size(), "<title>-</title>");
    EXPECT_EQ(piped.output, expected) << command;
  }
  const testing::CommandResult art = inShell(work, "\"$VIEW\" --ans < TODAY.BUL");
  EXPECT_EQ(art.status, 0);
  EXPECT_NE(art.output.find("SAUCE00"), std::string::npos);
}

TEST(ViewStreams, AFailureIsNamedInTheSystemsWords) {
  testing::TempDir work;
  work.write("A.BUL", "one\r\n");
  const testing::CommandResult run =
      inShell(work, "\"$VIEW\" NONE.BUL A.BUL 2>&1; echo \"status $?\"");
  EXPECT_EQ(run.output, "logtaly-view: NONE.BUL: No such file or directory\none\nstatus 1\n");
}

}  // namespace
}  // namespace logtaly
