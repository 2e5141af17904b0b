// SPDX-License-Identifier: MIT
// Faults only the system makes, injected into runs of the real executable
// (support/fault_injection.h), on the three ways an output is written: a
// temporary file renamed over it, a copy into the file where the directory
// takes no new file, and the same where the file has another hard link.
// Whatever fails, exit status 1 means the bulletin and the RIP file are both
// the old ones, and a kill in the middle of a copy is put right by the next
// run before it does anything else.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "output_scenes.h"
#include "platform/posix/os_error.h"

namespace logtaly::testing {
namespace {

using Scene = OutputScene;

// A failed stat of an existing bulletin, RIP file or lock file is no sign
// that it is missing: the run ends with the error line, both old files kept.
TEST(SystemFaults, AFailedStatOfAnOutputEndsTheRunWithTheOldFilesKept) {
  for (const char* name : {"OUT.BUL", "OUT.RIP", ".OUT.BUL.lock"}) {
    for (int error : {EIO, EINTR, ENOSPC, EAGAIN}) {
      SCOPED_TRACE(std::string(name) + ", errno " + std::to_string(error));
      Scene scene(Way::Beside, "Y");
      ASSERT_EQ(::chmod(scene.dir.file("BBS/OUT.BUL").c_str(), 0640), 0);
      EXPECT_EQ(scene.run(fault("stat", name, "every", error)), 1);
      EXPECT_EQ(scene.bulletin(), OLD);
      EXPECT_EQ(scene.rip(), OLD_RIP);
      EXPECT_TRUE(isErrorLine(scene.errorLog(), errorCodeFor(error), 32));
      struct stat info {};
      ASSERT_EQ(::stat(scene.dir.file("BBS/OUT.BUL").c_str(), &info), 0);
      EXPECT_EQ(info.st_mode & 07777, 0640u);
      EXPECT_EQ(namesIn(scene.dir.file("BBS")), scene.outputNames());
    }
  }
}

// The bulletin's rename fails after the RIP file's: the old RIP file is put
// back, so status 1 means both are old, on every run of an append too.
TEST(SystemFaults, AFailedBulletinRenamePutsTheOldRipFileBack) {
  for (const char* append : {"N", "Y"}) {
    for (int error : {EIO, ENOSPC, EAGAIN}) {
      SCOPED_TRACE(std::string("append ") + append + ", errno " + std::to_string(error));
      Scene scene(Way::Beside, append);
      for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(scene.run(fault("rename", "OUT.BUL", "1", error)), 1);
        EXPECT_EQ(scene.bulletin(), OLD);
        EXPECT_EQ(scene.rip(), OLD_RIP);
        EXPECT_TRUE(
            isErrorLine(crlfLines(scene.dir.read("LOGTALY.ERR")).back(), errorCodeFor(error), 47));
        EXPECT_EQ(namesIn(scene.dir.file("BBS")), scene.outputNames());
      }
    }
  }
}

// A name that cannot be renamed over (a mount point: EBUSY; another file
// system: EXDEV) is written by copying the new content into it.
TEST(SystemFaults, ARenameRefusedWithEbusyOrExdevCopiesTheFileIn) {
  for (const char* append : {"N", "Y"}) {
    for (int error : {EBUSY, EXDEV}) {
      SCOPED_TRACE(std::string("append ") + append + ", errno " + std::to_string(error));
      Scene scene(Way::Beside, append);
      EXPECT_EQ(scene.run(fault("rename", "OUT.", "every", error)), 0);
      EXPECT_TRUE(scene.bulletin() == scene.newBulletin());
      EXPECT_TRUE(scene.rip() == scene.newRip());
      EXPECT_FALSE(scene.dir.exists("LOGTALY.ERR"));
      EXPECT_EQ(namesIn(scene.dir.file("BBS")), scene.outputNames());
    }
  }
}

// An I/O error in the middle of copying into the file: the old bulletin is
// put back whole before the run ends with the error line.
TEST(SystemFaults, AnErrorWhileCopyingInPutsTheOldBulletinBack) {
  for (Way way : {Way::ReadOnlyDirectory, Way::OtherHardLink}) {
    for (const char* append : {"N", "Y"}) {
      SCOPED_TRACE(std::string(nameOf(way)) + ", append " + append);
      // Long enough to be copied in more than one piece.
      Scene scene(way, append, 1500);
      EXPECT_EQ(scene.run(fault("write", "OUT.BUL", "2", EIO)), 1);
      EXPECT_EQ(scene.bulletin(), OLD);
      EXPECT_EQ(scene.rip(), OLD_RIP);
      EXPECT_TRUE(isErrorLine(scene.errorLog(), 57, 47));
      // And the next run is whole, with nothing of the failed one.
      EXPECT_EQ(scene.run(), 0);
      EXPECT_TRUE(scene.bulletin() == scene.newBulletin());
    }
  }
}

// Killed in the middle of copying into the file: the next run puts the old
// bulletin back before it does anything else, so an append never lands
// after a fragment.
TEST(SystemFaults, AKillWhileCopyingInIsPutRightByTheNextRun) {
  for (Way way : {Way::ReadOnlyDirectory, Way::OtherHardLink}) {
    for (const char* append : {"N", "Y"}) {
      SCOPED_TRACE(std::string(nameOf(way)) + ", append " + append);
      Scene scene(way, append, 1500);
      EXPECT_EQ(scene.run(fault("write", "OUT.BUL", "2", KILL_AT_CALL)), 1000 + SIGKILL);
      EXPECT_EQ(scene.run(), 0);
      EXPECT_TRUE(scene.bulletin() == scene.newBulletin());
    }
  }
}

// The folder of undo records is full, so the record that the new content
// waits in cannot be made or written: the run ends with the error line
// before the file is touched, and standard error names the full folder, not
// the bulletin.
TEST(SystemFaults, AFullRecordFolderEndsTheRunBeforeAnyChangeAndIsNamed) {
  for (Way way : {Way::ReadOnlyDirectory, Way::OtherHardLink}) {
    for (const char* call : {"open", "write"}) {
      SCOPED_TRACE(std::string(nameOf(way)) + ", " + call);
      Scene scene(way, "Y");
      const std::string shown = scene.dir.file("SHOWN");
      EXPECT_EQ(scene.run(fault(call, "logtaly-undo", "every", ENOSPC),
                          [&shown] {
                            const int fd = ::open(shown.c_str(), O_WRONLY | O_CREAT, 0644);
                            ::dup2(fd, STDERR_FILENO);
                          }),
                1);
      EXPECT_EQ(scene.bulletin(), OLD);
      EXPECT_EQ(scene.rip(), OLD_RIP);
      const std::string log = scene.errorLog();
      EXPECT_TRUE(isErrorLine(log, 61, 46) || isErrorLine(log, 61, 49) || isErrorLine(log, 61, 47))
          << log;
      const std::string errors = scene.dir.read("SHOWN");
      EXPECT_NE(errors.find("logtaly: " + scene.recordFolder() + ": No space left on device"),
                std::string::npos)
          << errors;
      EXPECT_EQ(errors.find("OUT.BUL: No space"), std::string::npos) << errors;
    }
  }
}

// EINTR from open, close, fsync, read, write, flock, fallocate or
// ftruncate, once at every such call: each is made again, and the run writes
// both files as always.
TEST(SystemFaults, EintrIsTriedAgainNeverAFailure) {
  for (Way way : ALL_WAYS) {
    for (const char* append : {"N", "Y"}) {
      SCOPED_TRACE(std::string(nameOf(way)) + ", append " + append);
      Scene scene(way, append);
      EXPECT_EQ(scene.run(fault("open,close,fsync,read,write,flock,fallocate,ftruncate", "", "each",
                                EINTR)),
                0);
      EXPECT_TRUE(scene.bulletin() == scene.newBulletin());
      EXPECT_TRUE(scene.rip() == scene.newRip());
      EXPECT_FALSE(scene.dir.exists("LOGTALY.ERR"));
    }
  }
}

// A lock that fails for another reason than a holder elsewhere (ENOLCK) ends
// the run with the error line rather than writing unlocked.
TEST(SystemFaults, AFlockFailureOtherThanHeldElsewhereEndsTheRun) {
  Scene scene(Way::Beside, "Y");
  EXPECT_EQ(scene.run(fault("flock", "", "1", ENOLCK)), 1);
  EXPECT_EQ(scene.bulletin(), OLD);
  EXPECT_EQ(scene.rip(), OLD_RIP);
  EXPECT_TRUE(isErrorLine(scene.errorLog(), errorCodeFor(ENOLCK), 32));
}

// A FIFO at the lock's name, made by anyone in a shared directory, never
// holds a run: it is refused at once with the error line, and the editor
// asks for the bulletin's name again instead of hanging.
TEST(LockName, AFifoThereIsRefusedWithoutWaiting) {
  Scene scene(Way::Beside, "Y");
  ASSERT_EQ(::mkfifo(scene.dir.file("BBS/.OUT.BUL.lock").c_str(), 0666), 0);
  EXPECT_EQ(scene.run(), 1);
  EXPECT_EQ(scene.bulletin(), OLD);
  EXPECT_TRUE(isErrorLine(scene.errorLog(), 75, 32));

  ASSERT_EQ(::mkfifo(scene.dir.file(".LOGTALY.CFG.lock").c_str(), 0666), 0);
  scene.dir.write("KEYS", "D");
  const std::string keys = scene.dir.file("KEYS");
  const int status = waitForChild(startLogtaly(scene.dir.path(), {"/C"},
                                               [&keys] {
                                                 ::dup2(STDOUT_FILENO, STDERR_FILENO);
                                                 const int fd = ::open(keys.c_str(), O_RDONLY);
                                                 ::dup2(fd, STDIN_FILENO);
                                               }),
                                  10);
  EXPECT_EQ(status, 1);
  EXPECT_TRUE(scene.dir.read("LOGTALY.CFG") == cfgText(scene.settings));
}

// Out of descriptors (a limit of seven, say): error 67 with the error line,
// never a bulletin named badly; a run that had enough wrote both files.
TEST(DescriptorLimit, RunningOutIsCodeSixtySevenWithTheErrorLine) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer's runtime needs descriptors of its own";
#else
  for (int limit : {6, 7, 8, 10, 12, 16}) {
    SCOPED_TRACE("limit " + std::to_string(limit));
    Scene scene(Way::Beside, "N");
    const std::string shown = scene.dir.file("SHOWN");
    const int status = scene.run(SystemFault{}, [limit, &shown] {
      const int fd = ::open(shown.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      ::dup2(fd, STDOUT_FILENO);
      ::dup2(fd, STDERR_FILENO);
      // Only the standard streams, whatever the test runner left open.
      ::close_range(3, ~0u, 0);
      limitResource(RLIMIT_NOFILE, static_cast<unsigned long>(limit));
    });
    if (limit == 7) {
      EXPECT_EQ(status, 1);
    }
    if (status == 0) {
      EXPECT_TRUE(scene.bulletin() == scene.newBulletin());
      continue;
    }
    EXPECT_EQ(status, 1);
    const std::string screen = scene.dir.read("SHOWN");
    EXPECT_NE(screen.find("Error  67  occurred in line"), std::string::npos) << screen;
    EXPECT_EQ(screen.find("Bad Output File"), std::string::npos) << screen;
    EXPECT_EQ(scene.bulletin(), OLD);
    EXPECT_EQ(scene.rip(), OLD_RIP);
  }
#endif
}

// Ten descriptors (the standard streams among them) are enough for a run
// with a RIP template, a RIP file and batches of a long log, whichever way
// its old files are written.
TEST(DescriptorLimit, TenAreEnoughForEveryWay) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer's runtime needs descriptors of its own";
#else
  for (Way way : ALL_WAYS) {
    for (const char* append : {"N", "Y"}) {
      SCOPED_TRACE(std::string(nameOf(way)) + ", append " + append);
      Scene scene(way, append, 800);
      scene.dir.write("LOGTALY.RIP", "!|1K|*|TEMPLATE\r\n");
      scene.report = referenceReport(scene.settings, scene.log, {"/O"}, "!|1K|*|TEMPLATE\r\n");
      const int status = scene.run(SystemFault{}, [] {
        ::close_range(3, ~0u, 0);
        limitResource(RLIMIT_NOFILE, 10);
      });
      EXPECT_EQ(status, 0);
      EXPECT_TRUE(scene.bulletin() == scene.newBulletin());
      EXPECT_TRUE(scene.rip() == scene.newRip());
    }
  }
#endif
}

// The copy into the file drops set-user-id, set-group-id and sticky bits, as
// a replacement by rename does.
TEST(InPlace, SetIdAndStickyBitsAreDropped) {
  for (Way way : ALL_WAYS) {
    for (const char* append : {"N", "Y"}) {
      SCOPED_TRACE(std::string(nameOf(way)) + ", append " + append);
      Scene scene(way, append);
      ASSERT_EQ(::chmod(scene.dir.file("BBS/OUT.BUL").c_str(), 07755), 0);
      EXPECT_EQ(scene.run(), 0);
      struct stat info {};
      ASSERT_EQ(::stat(scene.dir.file("BBS/OUT.BUL").c_str(), &info), 0);
      EXPECT_EQ(info.st_mode & 07777, 0755u);
      EXPECT_TRUE(scene.bulletin() == scene.newBulletin());
    }
  }
}

}  // namespace
}  // namespace logtaly::testing
