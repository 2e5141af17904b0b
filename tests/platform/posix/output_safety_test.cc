// SPDX-License-Identifier: MIT
// What the machine's file system keeps safe when writing outputs: appends
// prepared whole, copy-in where no temporary file fits beside the output,
// other hard links, owner and mode, symbolic links in shared directories,
// the lock and its leftovers, completing two files as one step, the probe,
// logs appended in place and writes to a pipe without a reader.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "base/error_codes.h"
#include "platform/posix/posix_files.h"
#include "support/failure_of.h"
#include "support/process_runs.h"
#include "support/test_support.h"

namespace logtaly {
namespace {

using testing::failureCode;
using testing::namesIn;
using testing::TempDir;

// Serves as user and group id alike, for files and links that must belong to someone other than
// root.
constexpr uid_t NOBODY = 65534;

// Uses lstat, so a symbolic link is described itself and not its target; the check that a link is
// still a link depends on this. The struct starts zeroed because the result of the call is not
// looked at.
struct stat statOf(const std::string& path) {
  struct stat info {};
  ::lstat(path.c_str(), &info);
  return info;
}

// The effective user is what decides whether chown may give files away.
bool isRoot() { return ::geteuid() == 0; }

// Both ways of writing an output that must leave the old file whole.
enum class Mode { Replace, Append };

// Lets one test body run for both modes. The caller owns the output, and destroying it without
// close gives the write up.
std::unique_ptr<OutputFile> openOutput(PosixFileSystem& fs, Mode mode, const std::string& path) {
  return mode == Mode::Replace ? fs.openForWriting(path) : fs.openForAppending(path);
}

// With "old\r\n" there and "new\r\n" added, Replace leaves "new\r\n" and Append "old\r\nnew\r\n".
std::string expectedAfter(Mode mode, const std::string& old, const std::string& added) {
  return mode == Mode::Replace ? added : old + added;
}

// Beside the output (the usual case), and where the directory takes no
// temporary file: until closed the old file is as it was, given up it stays
// so, closed it holds the new content; nothing else is left in the directory.
TEST(SafeOutput, OldFileWholeUntilClosedInEveryWay) {
  for (const bool readOnlyDirectory : {false, true}) {
    for (const Mode mode : {Mode::Replace, Mode::Append}) {
      SCOPED_TRACE(std::string(readOnlyDirectory ? "read-only directory, " : "") +
                   (mode == Mode::Replace ? "replace" : "append"));
      TempDir dir;
      ASSERT_EQ(::mkdir(dir.file("BBS").c_str(), 0755), 0);
      dir.write("BBS/OUT.BUL", "old\r\n");
      // Taken before any write: putting a new file in place changes the inode behind the name,
      // while copying into the old file keeps it.
      const ino_t inode = statOf(dir.file("BBS/OUT.BUL")).st_ino;
      // Only now, since the old file had to be created in the directory first.
      if (readOnlyDirectory) ::chmod(dir.file("BBS").c_str(), 0555);
      PosixFileSystem fs;
      {
        auto out = openOutput(fs, mode, dir.file("BBS/OUT.BUL"));
        // An append counts the five bytes of "old\r\n" already there; a replacement starts from
        // nothing.
        EXPECT_EQ(out->length(), mode == Mode::Append ? 5u : 0u);
        out->writeLine("half");
        out->flush();
        EXPECT_EQ(dir.read("BBS/OUT.BUL"), "old\r\n");
        out->abandon();
      }
      EXPECT_EQ(dir.read("BBS/OUT.BUL"), "old\r\n");
      EXPECT_EQ(namesIn(dir.file("BBS")), std::vector<std::string>{"OUT.BUL"});
      // The second round shows that giving up left nothing behind that hinders opening the same
      // name again.
      auto out = openOutput(fs, mode, dir.file("BBS/OUT.BUL"));
      out->writeLine("new");
      out->flush();
      EXPECT_EQ(dir.read("BBS/OUT.BUL"), "old\r\n");
      out->close();
      EXPECT_EQ(dir.read("BBS/OUT.BUL"), expectedAfter(mode, "old\r\n", "new\r\n"));
      EXPECT_EQ(namesIn(dir.file("BBS")), std::vector<std::string>{"OUT.BUL"});
      // Copied in, the file stays the file it was.
      EXPECT_EQ(statOf(dir.file("BBS/OUT.BUL")).st_ino == inode, readOnlyDirectory);
    }
  }
}

TEST(SafeOutput, AppendToAMissingFileCreatesItOnlyWhenClosed) {
  TempDir dir;
  PosixFileSystem fs;
  {
    auto out = fs.openForAppending(dir.file("NEW.RIP"));
    out->writeLine("preamble");
  }  // given up
  // Unlike an append that creates its file at once, this one leaves no trace of the name before
  // close.
  EXPECT_TRUE(namesIn(dir.path()).empty());
  auto out = fs.openForAppending(dir.file("NEW.RIP"));
  out->writeLine("preamble");
  out->close();
  EXPECT_EQ(dir.read("NEW.RIP"), "preamble\r\n");
}

TEST(SafeOutput, FileWithOtherHardLinksIsWrittenThroughAllOfThem) {
  for (const Mode mode : {Mode::Replace, Mode::Append}) {
    TempDir dir;
    dir.write("OUT.BUL", "old\r\n");
    // Renaming a new file over OUT.BUL would leave COPY.BUL with the old content, so the bytes
    // have to go into the shared inode.
    ASSERT_EQ(::link(dir.file("OUT.BUL").c_str(), dir.file("COPY.BUL").c_str()), 0);
    PosixFileSystem fs;
    auto out = openOutput(fs, mode, dir.file("OUT.BUL"));
    out->writeLine("new");
    out->close();
    EXPECT_EQ(dir.read("OUT.BUL"), expectedAfter(mode, "old\r\n", "new\r\n"));
    EXPECT_EQ(dir.read("COPY.BUL"), dir.read("OUT.BUL"));
    // A count of 2 shows that the names are still linked, not merely equal in content.
    EXPECT_EQ(statOf(dir.file("OUT.BUL")).st_nlink, 2u);
  }
}

TEST(SafeOutput, ReplacementKeepsOwnerAndModeWithoutSetIdBits) {
  if (!isRoot()) GTEST_SKIP() << "setting another owner needs root";
  struct Case {
    mode_t before;
    mode_t after;
  };
  // The set-id bits (06000) and the sticky bit (01000) are dropped and the nine permission bits
  // kept: 06777 becomes 0777, and 01644 becomes 0644.
  const Case cases[] = {{0600, 0600}, {06777, 0777}, {01644, 0644}, {02640, 0640}};
  for (const Case& c : cases) {
    for (const Mode mode : {Mode::Replace, Mode::Append}) {
      SCOPED_TRACE(std::to_string(c.before));
      TempDir dir;
      dir.write("OUT.BUL", "old\r\n");
      // The owner is set before the mode because chown may clear the set-id bits, and then the
      // 06777 case would not test them.
      ASSERT_EQ(::chown(dir.file("OUT.BUL").c_str(), NOBODY, NOBODY), 0);
      ASSERT_EQ(::chmod(dir.file("OUT.BUL").c_str(), c.before), 0);
      PosixFileSystem fs;
      auto out = openOutput(fs, mode, dir.file("OUT.BUL"));
      out->writeLine("new");
      out->close();
      const struct stat after = statOf(dir.file("OUT.BUL"));
      EXPECT_EQ(after.st_uid, NOBODY);
      EXPECT_EQ(after.st_gid, NOBODY);
      // The mask removes the file type, which st_mode also holds, and keeps the special bits so
      // that a leftover one shows.
      EXPECT_EQ(after.st_mode & 07777, c.after);
    }
  }
}

// A link in a sticky, world-writable directory is followed only when its
// owner is this process's user or the directory's owner.
TEST(SafeOutput, SymlinkInASharedDirectoryFollowedOnlyWhenSafe) {
  if (!isRoot()) GTEST_SKIP() << "links of another owner need root to make";
  struct Case {
    const char* what;
    uid_t linkOwner;
    uid_t directoryOwner;
    bool followed;
  };
  // The test runs as root, so owner 0 is "this user". In the first row the link's owner matches
  // neither root nor the directory's owner, which is root too.
  const Case cases[] = {
      {"another user's link", NOBODY, 0, false},
      {"this user's link", 0, 0, true},
      {"the directory owner's link", NOBODY, NOBODY, true},
  };
  for (const Case& c : cases) {
    // The name picks the way of opening below: OUT.BUL is replaced, LOGTALY.ERR is appended to as
    // a log, and both must follow the same rule.
    for (const std::string name : {"OUT.BUL", "LOGTALY.ERR"}) {
      SCOPED_TRACE(std::string(c.what) + " at " + name);
      TempDir dir;
      ASSERT_EQ(::mkdir(dir.file("shared").c_str(), 01777), 0);
      // The umask takes bits from the mode given to mkdir (022 would turn 01777 into 01755), so
      // the mode is set again in full.
      ASSERT_EQ(::chmod(dir.file("shared").c_str(), 01777), 0);
      ASSERT_EQ(::chown(dir.file("shared").c_str(), c.directoryOwner, 0), 0);
      dir.write("precious", "keep\r\n");
      const std::string link = dir.file("shared/" + name);
      ASSERT_EQ(::symlink(dir.file("precious").c_str(), link.c_str()), 0);
      // lchown changes the link itself; chown would follow it and change the owner of "precious".
      ASSERT_EQ(::lchown(link.c_str(), c.linkOwner, c.linkOwner), 0);
      PosixFileSystem fs;
      // Opening, writing and closing are all inside, so a refusal at any of these steps counts; 0
      // means that nothing failed.
      const int code = failureCode([&] {
        auto out = name == "OUT.BUL" ? fs.openForWriting(link) : fs.openLogForAppending(link);
        out->writeLine("new");
        out->close();
      });
      EXPECT_EQ(code, c.followed ? 0 : ERR_BAD_FILE_NAME);
      EXPECT_EQ(dir.read("precious"),
                c.followed ? (name == "OUT.BUL" ? "new\r\n" : "keep\r\nnew\r\n") : "keep\r\n");
      // Following a link means writing its target: the link must not be replaced by a regular
      // file.
      EXPECT_TRUE(S_ISLNK(statOf(link).st_mode));
    }
  }
}

TEST(OutputLock, SecondHolderWaitsThenFailsWithCode55) {
  TempDir dir;
  PosixFileSystem first;
  // Two file system objects in one process stand for two runs of the program; this one waits 150
  // ms for a lock before it gives up.
  PosixFileSystem second(std::chrono::milliseconds(150));
  {
    // The lock lasts as long as the returned object, here to the end of the block. Each name gets
    // a lock file beside it, such as ".OUT.BUL.lock".
    auto held = first.lockForWriting({dir.file("OUT.BUL"), dir.file("OUT.RIP")});
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{".OUT.BUL.lock", ".OUT.RIP.lock"}));
    const auto start = std::chrono::steady_clock::now();
    // One name in common is enough to be refused, even though OUT.BUL is not asked for.
    EXPECT_EQ(failureCode([&] { second.lockForWriting({dir.file("OUT.RIP")}); }),
              ERR_FILE_ALREADY_OPEN);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(150));
  }
  // Let go, the lock files are gone and the names can be locked again.
  EXPECT_TRUE(namesIn(dir.path()).empty());
  // A name given twice must not make the call wait for a lock it holds itself.
  auto again = second.lockForWriting({dir.file("OUT.RIP"), dir.file("OUT.RIP")});
  EXPECT_NE(again, nullptr);
}

TEST(OutputLock, NamesThatCannotBeLockedAreLeftToTheOpen) {
  TempDir dir;
  PosixFileSystem fs(std::chrono::milliseconds(50));
  // An empty name, a missing directory and a device each give no error here; the later open
  // reports what is wrong with them.
  EXPECT_NE(fs.lockForWriting({"", dir.file("NODIR/OUT.BUL"), "/dev/null"}), nullptr);
  // A directory that takes no lock file: the file itself is locked.
  ::mkdir(dir.file("RO").c_str(), 0755);
  dir.write("RO/OUT.BUL", "old\r\n");
  ::chmod(dir.file("RO").c_str(), 0555);
  PosixFileSystem other(std::chrono::milliseconds(50));
  auto held = fs.lockForWriting({dir.file("RO/OUT.BUL")});
  // The second holder is kept out although no lock file can show that the name is taken.
  EXPECT_EQ(failureCode([&] { other.lockForWriting({dir.file("RO/OUT.BUL")}); }),
            ERR_FILE_ALREADY_OPEN);
  EXPECT_EQ(namesIn(dir.file("RO")), std::vector<std::string>{"OUT.BUL"});
}

TEST(OutputLock, RemovesLeftoverTemporariesOfTheNameOnly) {
  TempDir dir;
  // A leftover is the output's name with a dot in front, then ".logtaly-" and exactly six
  // characters. "toolong" has seven, "XQ3k9z" lacks the "logtaly-" part, and OTHER.BUL is a
  // different output.
  for (const char* name : {".OUT.BUL.logtaly-a1B2c3", ".OUT.BUL.logtaly-zzzzzz", ".OUT.BUL.XQ3k9z",
                           ".OUT.BUL.logtaly-toolong", ".OTHER.BUL.logtaly-a1B2c3", "OUT.BUL"}) {
    dir.write(name, "x");
  }
  PosixFileSystem fs;
  // A write still open in this process is not a leftover.
  auto open = fs.openForWriting(dir.file("OUT.BUL"));
  // Taking the lock is the step that clears leftovers away.
  auto lock = fs.lockForWriting({dir.file("OUT.BUL")});
  // The directory also holds the lock file and may hold the open write's temporary, whose name is
  // not known here, so names are counted one by one instead of comparing the whole list.
  const std::vector<std::string> after = namesIn(dir.path());
  for (const char* gone : {".OUT.BUL.logtaly-a1B2c3", ".OUT.BUL.logtaly-zzzzzz"}) {
    EXPECT_EQ(std::count(after.begin(), after.end(), gone), 0) << gone;
  }
  for (const char* kept :
       {".OUT.BUL.XQ3k9z", ".OUT.BUL.logtaly-toolong", ".OTHER.BUL.logtaly-a1B2c3"}) {
    EXPECT_EQ(std::count(after.begin(), after.end(), kept), 1) << kept;
  }
  // Its temporary file is still there to be put in place.
  open->writeLine("new");
  open->close();
  EXPECT_EQ(dir.read("OUT.BUL"), "new\r\n");
}

// In a child, so that the signals it holds stay there.
int inChild(const std::function<int()>& body) {
  const pid_t child = ::fork();
  // _exit ends the child without running the test program's exit handlers or flushing its copied
  // buffers. The body's result becomes the exit status, which carries only eight bits.
  if (child == 0) ::_exit(body());
  return testing::waitForChild(child);
}

TEST(CloseTogether, AFailureWhilePreparingLeavesEveryOldFile) {
  TempDir dir;
  dir.write("OUT.RIP", "old rip\r\n");
  PosixFileSystem fs;
  auto rip = fs.openForWriting(dir.file("OUT.RIP"));
  auto full = fs.openForWriting("/dev/full");
  rip->writeLine("new rip");
  full->writeLine("new bulletin");
  // OUT.RIP comes first in the list, so putting each file in place as soon as it is ready would
  // replace it before /dev/full refuses. Every output has to be prepared before the first one is
  // put in place.
  EXPECT_EQ(failureCode([&] { fs.closeTogether({rip.get(), full.get()}); }), ERR_DISK_FULL);
  EXPECT_EQ(dir.read("OUT.RIP"), "old rip\r\n");
}

TEST(CloseTogether, PutsAllInPlaceAndHoldsTheStopSignals) {
  TempDir dir;
  const int status = inChild([&] {
    PosixFileSystem fs;
    auto rip = fs.openForWriting(dir.file("OUT.RIP"));
    auto bulletin = fs.openForAppending(dir.file("OUT.BUL"));
    rip->writeLine("rip");
    bulletin->writeLine("bulletin");
    // A null entry is skipped, so a caller can pass an output it does not have.
    fs.closeTogether({rip.get(), nullptr, bulletin.get()});
    // Called with a null set, sigprocmask changes nothing and only reports the signals now
    // blocked, here after closeTogether has returned.
    sigset_t held;
    ::sigprocmask(SIG_BLOCK, nullptr, &held);
    int missing = 0;
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) missing += sigismember(&held, signal) ? 0 : 1;
    // A stop that comes now waits: the job is done.
    ::kill(::getpid(), SIGTERM);
    // Reached only while SIGTERM is held: with its default action it would have ended the child on
    // the line before, and the status would not be 0.
    return missing;
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(dir.read("OUT.RIP"), "rip\r\n");
  EXPECT_EQ(dir.read("OUT.BUL"), "bulletin\r\n");
}

TEST(Probe, RefusesWhatIsNotARegularFileWithoutWaiting) {
  TempDir dir;
  ASSERT_EQ(::mkfifo(dir.file("PIPE").c_str(), 0644), 0);
  ASSERT_EQ(::mkdir(dir.file("SUB").c_str(), 0755), 0);
  PosixFileSystem fs;
  for (const std::string& path : {dir.file("PIPE"), dir.file("SUB"), std::string("/dev/null")}) {
    SCOPED_TRACE(path);
    // A plain open of a FIFO for writing waits until a reader comes, and there is none here, so
    // the time limit catches a probe that blocks.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(failureCode([&] { fs.probeForWriting(path); }), ERR_PATH_FILE_ACCESS);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  }
  // The refused names must still be what they were, neither removed nor replaced by a regular
  // file.
  EXPECT_TRUE(S_ISFIFO(statOf(dir.file("PIPE")).st_mode));
  EXPECT_TRUE(S_ISCHR(statOf("/dev/null").st_mode));
}

TEST(Probe, TellsWhetherItCreatedTheFile) {
  TempDir dir;
  dir.write("OLD.TXT", "x");
  PosixFileSystem fs;
  const ProbeResult old = fs.probeForWriting(dir.file("OLD.TXT"));
  EXPECT_FALSE(old.created);
  EXPECT_EQ(old.length, 1u);
  const ProbeResult made = fs.probeForWriting(dir.file("NEW.TXT"));
  EXPECT_TRUE(made.created);
  // A file the probe had to create stays there empty; `created` is how the caller can tell it from
  // an old file of length 0.
  EXPECT_EQ(made.length, 0u);
  EXPECT_EQ(dir.read("OLD.TXT"), "x");
  EXPECT_TRUE(dir.exists("NEW.TXT"));
}

TEST(LogAppend, LinesOfTwoWritersBothStayInPlace) {
  TempDir dir;
  dir.write("LOGTALY.ERR", "earlier\r\n");
  const ino_t inode = statOf(dir.file("LOGTALY.ERR")).st_ino;
  PosixFileSystem fs;
  auto first = fs.openLogForAppending(dir.file("LOGTALY.ERR"));
  auto second = fs.openLogForAppending(dir.file("LOGTALY.ERR"));
  first->writeLine("one");
  second->writeLine("two");
  second->close();
  first->close();
  // The order is that of closing, not of writing: each line is held until its writer closes and
  // then goes to the end of the file as it is at that moment, so "two" comes first and neither
  // overwrites the other.
  EXPECT_EQ(dir.read("LOGTALY.ERR"), "earlier\r\ntwo\r\none\r\n");
  // The same inode shows that the log was extended in place and not replaced by a copy.
  EXPECT_EQ(statOf(dir.file("LOGTALY.ERR")).st_ino, inode);
}

TEST(PipeOutput, WriteAfterTheReaderQuitFailsAsADeviceError) {
  TempDir dir;
  ASSERT_EQ(::mkfifo(dir.file("PIPE").c_str(), 0644), 0);
  const int status = inChild([&] {
    ::signal(SIGPIPE, SIG_IGN);  // as the program does
    // The reader has to be there before the output is opened, and O_NONBLOCK lets it open the FIFO
    // without waiting for a writer.
    const int reader = ::open(dir.file("PIPE").c_str(), O_RDONLY | O_NONBLOCK);
    PosixFileSystem fs;
    auto out = fs.openForWriting(dir.file("PIPE"));
    ::close(reader);
    out->writeLine("to no one");
    // With SIGPIPE ignored, the write fails with EPIPE instead of ending the child, and the
    // resulting code travels to the parent as the exit status.
    return failureCode([&] { out->flush(); });
  });
  EXPECT_EQ(status, ERR_DEVICE_IO);
}

}  // namespace
}  // namespace logtaly
