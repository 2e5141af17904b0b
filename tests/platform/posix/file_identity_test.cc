// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/posix/posix_files.h"
#include "support/test_support.h"

namespace logtaly {
namespace {

using testing::TempDir;

// Two names are one file when they reach one inode, or, where neither exists
// yet, when they would be one name in one directory after the
// case-insensitive lookup.
TEST(SameFile, ByInodeOrByTheNameANewFileWouldTake) {
  TempDir dir;
  // "bbs" is lower case on disk, so rows that spell it "BBS" pass only through the
  // case-insensitive lookup of the directory part.
  ASSERT_EQ(::mkdir(dir.file("bbs").c_str(), 0755), 0);
  ASSERT_EQ(::mkdir(dir.file("other").c_str(), 0755), 0);
  dir.write("bbs/ACTIVITY.LOG", "log\r\n");
  dir.write("bbs/TODAY.BUL", "bulletin\r\n");
  // This has the same bytes as bbs/ACTIVITY.LOG but its own inode, so the "equal copies" row fails
  // if files are compared by content or by last name.
  dir.write("other/ACTIVITY.LOG", "log\r\n");
  ASSERT_EQ(::link(dir.file("bbs/ACTIVITY.LOG").c_str(), dir.file("HARD.LOG").c_str()), 0);
  // The target is relative, and a relative link is resolved from the directory holding it, so it
  // works whatever the working directory is.
  ASSERT_EQ(::symlink("bbs/ACTIVITY.LOG", dir.file("SOFT.LOG").c_str()), 0);
  ASSERT_EQ(::symlink("bbs", dir.file("linked").c_str()), 0);
  // Every name in the table is put after this prefix. "BBS\\activity.log" thus becomes
  // "<dir>/BBS\activity.log", where the backslash has to count as a separator too.
  const std::string at = dir.path() + "/";
  const struct {
    const char* what;
    std::string first;
    std::string second;
    bool same;
  } cases[] = {
      {"one name", "bbs/ACTIVITY.LOG", "bbs/ACTIVITY.LOG", true},
      {"another case", "bbs/ACTIVITY.LOG", "BBS\\activity.log", true},
      {"a hard link", "HARD.LOG", "bbs/ACTIVITY.LOG", true},
      {"a symbolic link", "SOFT.LOG", "bbs/ACTIVITY.LOG", true},
      {"through a linked directory", "linked/activity.log", "bbs/ACTIVITY.LOG", true},
      {"two files", "bbs/TODAY.BUL", "bbs/ACTIVITY.LOG", false},
      {"equal copies in two directories", "other/ACTIVITY.LOG", "bbs/ACTIVITY.LOG", false},
      {"neither there, one name in two cases", "bbs/logtaly.err", "BBS/LOGTALY.ERR", true},
      {"neither there, through a linked directory", "linked/NEW.BUL", "bbs/new.bul", true},
      {"neither there, two names", "bbs/LOGTALY.ERR", "bbs/LOGTALY.RIP", false},
      {"neither there, two directories", "bbs/LOGTALY.ERR", "other/LOGTALY.ERR", false},
      {"neither there, no such directory", "none/LOGTALY.ERR", "NONE/LOGTALY.ERR", false},
      {"one there, one not", "bbs/TODAY.BUL", "bbs/TODAY.BU", false},
  };
  PosixFileSystem files;
  for (const auto& c : cases) {
    EXPECT_EQ(files.sameFile(at + c.first, at + c.second), c.same) << c.what;
    // The answer may not depend on the order. The last row names the existing file first, so the
    // swap also tries the missing one first.
    EXPECT_EQ(files.sameFile(at + c.second, at + c.first), c.same) << c.what << ", swapped";
  }
  // Two empty names are equal as strings, yet they name no file and so are not the same one.
  EXPECT_FALSE(files.sameFile("", ""));
  // Comparing names that do not exist must not create them, in either of the spellings asked
  // about.
  EXPECT_FALSE(dir.exists("bbs/logtaly.err"));
  EXPECT_FALSE(dir.exists("bbs/LOGTALY.ERR"));
}

}  // namespace
}  // namespace logtaly
