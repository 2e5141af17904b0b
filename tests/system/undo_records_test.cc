// SPDX-License-Identifier: MIT
// The undo record of a copy into a file (where the directory takes no new
// file, or the file has other hard links), through runs of the real
// executable: it puts back only the copy it was made for, a run in another
// environment finds it, its removal after a good copy is never silent, and
// it lives where no other user can block, plant or hide it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "output_scenes.h"
#include "support/tmpfs_mount.h"

namespace logtaly::testing {
namespace {

using Scene = OutputScene;

const std::string NEW_BULLETIN = "NEW BULLETIN, 24 BYTES\r\n";
const std::string NEW_RIP = "NEW RIP\r\n";

struct Identity {
  dev_t device = 0;
  ino_t inode = 0;
  bool operator==(const Identity&) const = default;
};

Identity identityOf(const std::string& path) {
  struct stat info {};
  ::stat(path.c_str(), &info);
  return {info.st_dev, info.st_ino};
}

long setAsideCount(const std::vector<std::string>& names) {
  return std::count_if(names.begin(), names.end(),
                       [](const std::string& name) { return name.ends_with(".set-aside"); });
}

bool allSetAside(const std::vector<std::string>& names) {
  return !names.empty() && std::all_of(names.begin(), names.end(), [](const std::string& name) {
    return name.ends_with(".set-aside");
  });
}

// Killed while the bulletin is copied in (its second piece), the RIP file
// already copied: both leave their records.
SystemFault killedDuringTheBulletinsCopy() { return fault("write", "OUT.BUL", "2", KILL_AT_CALL); }

// A tmpfs made anew (as at every boot) gives a new bulletin the device and
// inode of the one a killed run was copying into. The killed run's record
// is set aside, never applied: a run that fails leaves the new file as it
// is, and one that works adds its report to it as to any file.
TEST(UndoRecord, ANewFileWithTheDeviceAndInodeOfAGoneOneIsNeverPutBack) {
  if (::geteuid() != 0) GTEST_SKIP() << "mounting a tmpfs needs root";
  for (const char* append : {"Y", "N"}) {
    SCOPED_TRACE(std::string("append ") + append);
    Scene scene(Way::ReadOnlyDirectory, append, 1500);
    TmpfsMount tmpfs(scene.dir.file("BBS"));
    if (!tmpfs.mounted()) GTEST_SKIP() << "no tmpfs can be mounted here: " << tmpfs.why();
    const std::string folder = scene.dir.file("BBS");
    ::chmod(folder.c_str(), 0755);
    scene.dir.write("BBS/OUT.BUL", OLD);
    scene.dir.write("BBS/OUT.RIP", OLD_RIP);
    ::chmod(folder.c_str(), 0555);
    const Identity before = identityOf(scene.dir.file("BBS/OUT.BUL"));
    ASSERT_EQ(scene.run(killedDuringTheBulletinsCopy()), 1000 + SIGKILL);
    EXPECT_EQ(scene.recordsLeft().size(), 2u);

    // The machine starts again: a new bulletin, and (for now) a directory
    // where the RIP file goes, so that the next run fails after its lock.
    ASSERT_TRUE(tmpfs.remount()) << tmpfs.why();
    scene.dir.write("BBS/OUT.BUL", NEW_BULLETIN);
    ASSERT_EQ(::mkdir(scene.dir.file("BBS/OUT.RIP").c_str(), 0755), 0);
    ::chmod(folder.c_str(), 0555);
    if (identityOf(scene.dir.file("BBS/OUT.BUL")) != before) {
      GTEST_SKIP() << "this kernel's tmpfs gives the new file another inode";
    }
    std::string said;
    EXPECT_EQ(scene.run({}, said), 1);
    EXPECT_TRUE(scene.bulletin() == NEW_BULLETIN) << scene.bulletin().size() << " bytes";
    EXPECT_NE(said.find("/BBS/OUT.BUL: an undo record of it was set aside, not applied, as the "
                        "file was made anew since"),
              std::string::npos)
        << said;

    ::chmod(folder.c_str(), 0755);
    ASSERT_EQ(::rmdir(scene.dir.file("BBS/OUT.RIP").c_str()), 0);
    scene.dir.write("BBS/OUT.RIP", NEW_RIP);
    ::chmod(folder.c_str(), 0555);
    EXPECT_EQ(scene.run(), 0);
    const bool appending = scene.appending();
    EXPECT_TRUE(scene.bulletin() ==
                (appending ? NEW_BULLETIN + scene.report.bulletin : scene.report.bulletin))
        << scene.bulletin().size() << " bytes";
    EXPECT_TRUE(scene.rip() == (appending ? NEW_RIP + scene.report.rip : scene.report.rip));
    // The bulletin's record; the RIP file's names a file that is gone.
    EXPECT_EQ(setAsideCount(scene.recordsLeft()), 1);
  }
}

// A killed copy's record is found by the next run whatever its $TMPDIR, so
// a run with another one puts the file right before it appends, and the run
// after it keeps both reports.
TEST(UndoRecord, ARunWithAnotherTmpdirPutsTheCutCopyRight) {
  for (Way way : {Way::ReadOnlyDirectory, Way::OtherHardLink}) {
    SCOPED_TRACE(nameOf(way));
    Scene scene(way, "Y", 1500);
    ASSERT_EQ(scene.run(killedDuringTheBulletinsCopy()), 1000 + SIGKILL);
    EXPECT_EQ(scene.run({}, scene.inOtherFolders("tmp2")), 0);
    EXPECT_TRUE(scene.bulletin() == OLD + scene.report.bulletin);
    EXPECT_EQ(scene.run(), 0);
    EXPECT_TRUE(scene.bulletin() == OLD + scene.report.bulletin + scene.report.bulletin);
    EXPECT_TRUE(scene.rip() == OLD_RIP + scene.report.rip + scene.report.rip);
    EXPECT_TRUE(scene.recordsLeft().empty());
  }
}

// A record left (its run killed after both copies, before it removed them)
// in one folder, then a complete run that kept its records elsewhere (other
// $TMPDIR and $XDG_STATE_HOME): the record no longer fits the file, which
// has a later report, and is set aside; no report is cut away.
TEST(UndoRecord, ARecordIsNeverAppliedOverALaterCompleteRun) {
  for (Way way : {Way::ReadOnlyDirectory, Way::OtherHardLink}) {
    SCOPED_TRACE(nameOf(way));
    Scene scene(way, "Y");
    ASSERT_EQ(scene.run(fault("unlink", "logtaly-undo", "1", KILL_AT_CALL)), 1000 + SIGKILL);
    ASSERT_TRUE(scene.bulletin() == OLD + scene.report.bulletin);
    EXPECT_EQ(scene.run({}, scene.inOtherFolders("tmp2", "state2")), 0);
    std::string said;
    EXPECT_EQ(scene.run({}, said), 0);
    std::string three = OLD;
    for (int run = 0; run < 3; ++run) three += scene.report.bulletin;
    EXPECT_TRUE(scene.bulletin() == three) << scene.bulletin().size() << " bytes";
    EXPECT_TRUE(allSetAside(scene.recordsLeft()));
    EXPECT_NE(said.find("the file has changed since its copy was cut short"), std::string::npos)
        << said;
  }
}

// The record cannot be removed after a good copy (EIO on its unlink): that
// is a failure of the run, which puts the old files back and says so, and
// the next run adds exactly one report.
TEST(UndoRecord, ARecordThatCannotBeRemovedFailsTheRunWithTheOldFilesKept) {
  for (Way way : {Way::ReadOnlyDirectory, Way::OtherHardLink}) {
    for (const char* append : {"Y", "N"}) {
      SCOPED_TRACE(std::string(nameOf(way)) + ", append " + append);
      Scene scene(way, append);
      std::string said;
      EXPECT_EQ(scene.run(fault("unlink", "logtaly-undo", "every", EIO), said), 1);
      EXPECT_TRUE(scene.bulletin() == OLD);
      EXPECT_TRUE(scene.rip() == OLD_RIP);
      EXPECT_TRUE(isErrorLine(scene.errorLog(), 57, 47)) << scene.errorLog();
      EXPECT_NE(said.find("/logtaly-undo-"), std::string::npos) << said;
      EXPECT_EQ(scene.run(), 0);
      EXPECT_TRUE(scene.bulletin() == scene.newBulletin());
      EXPECT_TRUE(scene.rip() == scene.newRip());
      EXPECT_TRUE(scene.recordsLeft().empty());
    }
  }
}

// Another user puts a FIFO at the name a record of the bulletin would have
// in a shared $TMPDIR: no run waits on it, for records are never kept or
// looked for there. Nor does a FIFO in the user's own folder stop one: it is
// left alone, with a line that says so.
TEST(UndoRecord, AFifoAtARecordsNameHoldsNoRun) {
  if (::geteuid() != 0) GTEST_SKIP() << "another user makes the FIFO: needs root";
  Scene scene(Way::ReadOnlyDirectory, "Y");
  ASSERT_EQ(::chmod(scene.dir.path().c_str(), 0755), 0);  // for the other user to reach
  const std::string shared = scene.dir.file("shared");
  ASSERT_EQ(::mkdir(shared.c_str(), 0755), 0);
  ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
  const Identity bulletin = identityOf(scene.dir.file("BBS/OUT.BUL"));
  const std::string name = "logtaly-undo-" + std::to_string(bulletin.device) + "-" +
                           std::to_string(bulletin.inode) + "-AAAAAA";
  const std::string planted = shared + "/" + name;
  ASSERT_TRUE(runAsUser(ANOTHER_USER, [&planted] { return ::mkfifo(planted.c_str(), 0666) == 0; }));
  EXPECT_EQ(scene.run({}, [&shared] { ::setenv("TMPDIR", shared.c_str(), 1); }), 0);
  EXPECT_TRUE(scene.bulletin() == scene.newBulletin());

  ASSERT_EQ(::mkfifo((scene.recordFolder() + "/" + name).c_str(), 0600), 0);
  std::string said;
  EXPECT_EQ(scene.run({}, said), 0);
  EXPECT_TRUE(scene.bulletin() == scene.newBulletin() + scene.report.bulletin);
  EXPECT_NE(said.find(name + ": left alone: not an undo record of yours"), std::string::npos)
      << said;
}

// A folder for records that is not the user's alone ($STATE_DIRECTORY
// writable by all, say) is passed over with a line that says why; the
// records go to the next one.
TEST(UndoRecord, AFolderOthersMayWriteIsNotUsedForRecords) {
  Scene scene(Way::ReadOnlyDirectory, "Y", 1500);
  const std::string open = scene.dir.file("open");
  ASSERT_EQ(::mkdir(open.c_str(), 0777), 0);
  ASSERT_EQ(::chmod(open.c_str(), 0777), 0);
  std::string said;
  EXPECT_EQ(scene.run(killedDuringTheBulletinsCopy(), said,
                      [&open] { ::setenv("STATE_DIRECTORY", open.c_str(), 1); }),
            1000 + SIGKILL);
  EXPECT_NE(said.find("logtaly: " + open +
                      ": not used for undo records: others may write to it "
                      "(mode 0777)"),
            std::string::npos)
      << said;
  EXPECT_TRUE(namesIn(open).empty());
  EXPECT_EQ(scene.recordsLeft().size(), 2u);
  EXPECT_EQ(scene.run(), 0);
  EXPECT_TRUE(scene.bulletin() == scene.newBulletin());
}

}  // namespace
}  // namespace logtaly::testing
