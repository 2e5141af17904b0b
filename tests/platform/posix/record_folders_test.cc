// SPDX-License-Identifier: MIT
// Where undo records live: the folders tried, in order, and the rule that a
// folder is used only when it is the user's alone.
#include "platform/posix/record_folders.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "base/failure.h"
#include "support/captured_notices.h"
#include "support/failure_of.h"
#include "support/test_support.h"

namespace logtaly {
namespace {

// Flattens each folder to one string, its quiet flag as a suffix, so that one vector comparison
// checks paths, order and flags together.
std::vector<std::string> pathsOf(const std::vector<RecordFolder>& folders) {
  std::vector<std::string> paths;
  for (const RecordFolder& folder : folders)
    paths.push_back(folder.path + (folder.quiet ? " (quiet)" : ""));
  return paths;
}

TEST(RecordFolderCandidates, ComeInOrderEachOnce) {
  struct Case {
    const char* what;
    RecordFolderSettings settings;
    std::vector<std::string> folders;
  };
  // With everything set, /srv/state/ only loses its trailing slash, the XDG value gains /logtaly,
  // the home gains /.local/state/logtaly, and the temporary directory stays as given but quiet. A
  // path reached twice is listed once: /home/sam/.local/state as the XDG value and /home/sam as
  // the home both lead to /home/sam/.local/state/logtaly. Root gets /var/lib/logtaly in place of a
  // folder under its home.
  const Case cases[] = {
      {"a user with a home", {.home = "/home/sam"}, {"/home/sam/.local/state/logtaly"}},
      {"root", {.home = "/root", .root = true}, {"/var/lib/logtaly"}},
      {"a systemd unit's StateDirectory= first",
       {.stateDirectory = "/var/lib/logtaly", .home = "/root", .root = true},
       {"/var/lib/logtaly"}},
      {"everything set",
       {.stateDirectory = "/srv/state/",
        .xdgStateHome = "/home/sam/state",
        .home = "/home/sam",
        .temporaryDirectory = "/home/sam/tmp"},
       {"/srv/state", "/home/sam/state/logtaly", "/home/sam/.local/state/logtaly",
        "/home/sam/tmp (quiet)"}},
      {"the XDG default named twice",
       {.xdgStateHome = "/home/sam/.local/state", .home = "/home/sam"},
       {"/home/sam/.local/state/logtaly"}},
      {"relative values are no folders",
       {.stateDirectory = "state",
        .xdgStateHome = "xdg",
        .home = "home",
        .temporaryDirectory = "tmp"},
       {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pathsOf(recordFolderCandidates(c.settings)), c.folders) << c.what;
  }
}

struct Folders {
  testing::TempDir dir;
  CapturedNotices notices;

  // Makes one level only, so a parent has to be made before what lies inside it.
  std::string make(const std::string& name, mode_t mode) {
    const std::string path = dir.file(name);
    EXPECT_EQ(::mkdir(path.c_str(), mode), 0) << name;
    // The umask cuts the mode given to mkdir (under 022, 0777 becomes 0755); chmod sets the exact
    // bits that the notices quote.
    EXPECT_EQ(::chmod(path.c_str(), mode), 0) << name;
    return path;
  }
};

TEST(RecordFolders, OnlyAFolderOfTheUsersAloneIsUsed) {
  Folders f;
  const std::string open = f.make("open", 0777);
  const std::string group = f.make("group", 0770);
  const std::string parent = f.make("parent", 0777);
  // Private by its own mode, yet refused: whoever may write to the parent could rename it away and
  // put another in its place.
  const std::string inside = f.make("parent/inside", 0700);
  const std::string own = f.make("own", 0700);
  RecordFolders folders({{open, false}, {group, false}, {inside, false}, {own, false}}, &f.notices);
  EXPECT_EQ(folders.existing(), std::vector<std::string>{own});
  EXPECT_EQ(folders.forNewRecords(), own);
  // The two calls above together leave one notice for each refused folder, and none for the one in
  // use.
  EXPECT_EQ(
      f.notices.lines,
      (std::vector<std::string>{
          open + ": not used for undo records: others may write to it (mode 0777)",
          group + ": not used for undo records: others may write to it (mode 0770)",
          inside + ": not used for undo records: inside " + parent + ", which others may change"}));
}

TEST(RecordFolders, AFolderOfAnotherUserIsNotUsed) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a folder to another user needs root";
  Folders f;
  const std::string theirs = f.make("theirs", 0700);
  ASSERT_EQ(::chown(theirs.c_str(), 65534, 65534), 0);
  const std::string quiet = f.make("quiet", 0700);
  ASSERT_EQ(::chown(quiet.c_str(), 65534, 65534), 0);
  RecordFolders folders({{theirs, false}, {quiet, true}}, &f.notices);
  EXPECT_TRUE(folders.existing().empty());
  // The quiet folder is refused just the same, but without a notice.
  EXPECT_EQ(f.notices.lines,
            std::vector<std::string>{theirs + ": not used for undo records: owned by another user "
                                              "(uid 65534)"});
  const std::optional<Failure> failure = testing::failureOf([&] { folders.forNewRecords(); });
  ASSERT_TRUE(failure) << "a folder was given";
  // With both folders refused, the failure names the first in the list.
  EXPECT_EQ(failure->path, theirs);
  EXPECT_EQ(failure->reason,
            "no folder of your own for the undo record: owned by another user (uid 65534)");
}

TEST(RecordFolders, AMissingFolderIsMadeForTheUserAlone) {
  Folders f;
  const std::string missing = f.dir.file("state/deeper/logtaly");
  RecordFolders folders({{missing, false}}, &f.notices);
  // Has to come before forNewRecords, which makes the folder.
  EXPECT_TRUE(folders.existing().empty());
  EXPECT_EQ(folders.forNewRecords(), missing);
  struct stat info {};
  ASSERT_EQ(::stat(missing.c_str(), &info), 0);
  // The mask drops the file type and keeps the permission, set-id and sticky bits. The topmost
  // parent made on the way has to be 0700 too.
  EXPECT_EQ(info.st_mode & 07777, 0700u);
  ASSERT_EQ(::stat(f.dir.file("state").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0700u);
  EXPECT_TRUE(f.notices.lines.empty());
}

}  // namespace
}  // namespace logtaly
