// SPDX-License-Identifier: MIT
// The viewer's man page is in man's own format, without a warning.
#include <gtest/gtest.h>

#include <string>

#include "view/view_test_util.h"

namespace logtaly {
namespace {

// Runs the man page through mandoc and groff, whichever are on the PATH, and wants exit status 0
// and no output from each; with neither installed the test is skipped, not passed.
TEST(ManPage, LintsClean) {
  const std::string page = std::string(LOGTALY_SOURCE_DIR) + "/man/logtaly-view.1";
  ASSERT_TRUE(testing::readFile(page).starts_with(".TH LOGTALY-VIEW 1 "));
  bool checked = false;
  if (!testing::findOnPath("mandoc").empty()) {
    const testing::CommandResult lint =
        testing::runCommand({"sh", "-c", "mandoc -T lint \"$0\" 2>&1", page});
    EXPECT_EQ(lint.status, 0) << lint.output;
    EXPECT_EQ(lint.output, "");
    checked = true;
  }
  if (!testing::findOnPath("groff").empty()) {
    // With -z groff holds back the formatted page, so what is printed is a message about it. The
    // path goes in as $0, quoted, which keeps one with blanks whole.
    const testing::CommandResult lint =
        testing::runCommand({"sh", "-c", "groff -ww -z -man \"$0\" 2>&1", page});
    EXPECT_EQ(lint.status, 0) << lint.output;
    EXPECT_EQ(lint.output, "");
    checked = true;
  }
  if (!checked) GTEST_SKIP() << "neither mandoc nor groff is installed";
}

}  // namespace
}  // namespace logtaly
