// SPDX-License-Identifier: MIT
// The bulletin and its companions kept whole against what the world does to a
// running program: two runs on one bulletin, a directory that takes no
// temporary file, a file size limit, an address-space limit, symbolic links
// in shared directories, owners and set-id bits, closed pipes, and what a
// failed or killed run leaves behind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "report/report_test_text.h"
#include "run_fixtures.h"

namespace logtaly::testing {
namespace {

const std::string& OLD = OLD_BULLETIN_TEXT;
constexpr const char* OLD_RIP = "OLD RIP\r\n";
constexpr uid_t NOBODY = 65534;

bool isRoot() { return ::geteuid() == 0; }

// Whether `line` is the error line of `code` in one of the writing steps.
::testing::AssertionResult isWritingError(const std::string& line, int code) {
  for (int step : {46, 49, 47}) {
    if (isErrorLine(line, code, step)) return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "not an error line of code " << code << " in a writing step: " << line;
}

// The one error line LOGTALY.ERR holds, without its line end.
std::string loggedLine(const TempDir& dir) {
  const std::string log = dir.read("LOGTALY.ERR");
  return log.size() >= 2 && log.compare(log.size() - 2, 2, "\r\n") == 0
             ? log.substr(0, log.size() - 2)
             : log;
}

// Two runs that append to one bulletin, A.CFG reading A.LOG and B.CFG B.LOG
// (120 calls each, of ALPHA and of BRAVO), and the report each adds.
struct TwoAppendingRuns {
  const CfgValues a{.activityLog = "A.LOG", .append = "Y", .scope = "E"};
  const CfgValues b{.activityLog = "B.LOG", .append = "Y", .scope = "E"};
  const std::string logA = logOfCalls(120, "ALPHA");
  const std::string logB = logOfCalls(120, "BRAVO");
  const std::string reportA = referenceReport(a, logA, {"/O"}).bulletin;
  const std::string reportB = referenceReport(b, logB, {"/O"}).bulletin;

  // Both CFG files, both logs and the old bulletin in `dir`.
  void writeInto(const TempDir& dir) const {
    dir.write("A.CFG", cfgText(a));
    dir.write("B.CFG", cfgText(b));
    dir.write("A.LOG", logA);
    dir.write("B.LOG", logB);
    dir.write("OUT.BUL", OLD);
  }
};

// Two runs append to one bulletin at once (two CFG files, two logs): the
// bulletin ends up with both reports whole, one after the other.
TEST(TwoRuns, AppendingAtOnceGiveBothReportsWholeInOrder) {
  const TwoAppendingRuns runs;
  const std::string& reportA = runs.reportA;
  const std::string& reportB = runs.reportB;
  ASSERT_NE(reportA, reportB);
  const int TRIALS = 30;
  int whole = 0;
  for (int trial = 0; trial < TRIALS; ++trial) {
    TempDir dir;
    runs.writeInto(dir);
    const pid_t first = startLogtaly(dir.path(), {"A.CFG", "/O"});
    const pid_t second = startLogtaly(dir.path(), {"B.CFG", "/O"});
    EXPECT_EQ(waitForChild(first), 0);
    EXPECT_EQ(waitForChild(second), 0);
    const std::string bulletin = dir.read("OUT.BUL");
    if (bulletin == OLD + reportA + reportB || bulletin == OLD + reportB + reportA) ++whole;
    EXPECT_EQ(namesIn(dir.path()),
              (std::vector<std::string>{"A.CFG", "A.LOG", "B.CFG", "B.LOG", "OUT.BUL"}));
  }
  EXPECT_EQ(whole, TRIALS);
}

// One of the two fails part-way (a file size limit): it leaves the bulletin
// as it found it, and never takes away the other's finished report.
TEST(TwoRuns, AFailedAppendNeverCutsAwayTheOthersReport) {
  const TwoAppendingRuns runs;
  const std::string& reportA = runs.reportA;
  const std::string& reportB = runs.reportB;
  const int TRIALS = 20;
  int kept = 0;
  for (int trial = 0; trial < TRIALS; ++trial) {
    TempDir dir;
    runs.writeInto(dir);
    // Room for the old bulletin and half a report: too little in either order.
    const unsigned long limit = std::string(OLD).size() + reportA.size() / 2;
    const pid_t failing =
        startLogtaly(dir.path(), {"A.CFG", "/O"}, [limit] { limitResource(RLIMIT_FSIZE, limit); });
    const pid_t good = startLogtaly(dir.path(), {"B.CFG", "/O"});
    EXPECT_EQ(waitForChild(failing), 1);
    EXPECT_EQ(waitForChild(good), 0);
    if (dir.read("OUT.BUL") == OLD + reportB) ++kept;
    // After the other run, the old content alone passes the limit as it is
    // copied in: that is the open failing ("Bad Output File"), not logged.
    if (dir.exists("LOGTALY.ERR")) {
      EXPECT_TRUE(isWritingError(loggedLine(dir), 61));
    }
  }
  EXPECT_EQ(kept, TRIALS);
}

// A long ENTIRE log with "/O" whose bulletin passes the file size limit
// after the first batch: the first batch is written, then the run fails with
// code 61. In a directory that takes no temporary file the old bulletin must
// stay whole; a run that goes well writes the same bulletin as anywhere else.
TEST(ReadOnlyDirectory, FailedRunKeepsTheOldBulletinAndAGoodOneWritesIt) {
  const std::string goodLog = logOfCalls(400);
  CfgValues settings{.output = "BBS/OUT.BUL", .scope = "E"};
  for (const std::string append : {"N", "Y"}) {
    settings.append = append;
    const std::string report = referenceReport(settings, goodLog, {"/O"}).bulletin;
    for (const bool fails : {true, false}) {
      SCOPED_TRACE("append " + append + (fails ? ", failing" : ", good"));
      TempDir dir;
      dir.write("LOGTALY.CFG", cfgText(settings));
      dir.write("ACT.LOG", goodLog);
      ASSERT_EQ(::mkdir(dir.file("BBS").c_str(), 0755), 0);
      dir.write("BBS/OUT.BUL", OLD);
      ASSERT_EQ(::chmod(dir.file("BBS").c_str(), 0555), 0);
      // Room for the old bulletin and the first batch, not for the second.
      const std::size_t limit = OLD.size() + report.size() * 3 / 4;
      EXPECT_EQ(waitForChild(startLogtaly(dir.path(), {"/O"},
                                          [fails, limit] {
                                            if (fails) limitResource(RLIMIT_FSIZE, limit);
                                          })),
                fails ? 1 : 0);
      const std::string expected = fails ? OLD : (append == "Y" ? OLD + report : report);
      EXPECT_TRUE(dir.read("BBS/OUT.BUL") == expected);
      EXPECT_EQ(namesIn(dir.file("BBS")), std::vector<std::string>{"OUT.BUL"});
      if (fails) {
        EXPECT_TRUE(isWritingError(loggedLine(dir), 61));
      }
    }
  }
}

// A file size limit, with SIGXFSZ as the shell leaves it: the write fails as a
// full disk, the error line is shown and logged, no temporary file stays and
// the old bulletin and RIP file are whole.
TEST(FileSizeLimit, FailsAsAFullDiskWithTheOldFilesKept) {
  CfgValues settings{.scope = "E", .rip = "Y"};
  const std::string log = logOfCalls(30);
  for (const std::string append : {"N", "Y"}) {
    SCOPED_TRACE("append " + append);
    settings.append = append;
    TempDir dir;
    dir.write("LOGTALY.CFG", cfgText(settings));
    dir.write("ACT.LOG", log);
    dir.write("OUT.BUL", OLD);
    dir.write("OUT.RIP", OLD_RIP);
    const int status =
        waitForChild(startLogtaly(dir.path(), {}, [] { limitResource(RLIMIT_FSIZE, 1500); }));
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(isWritingError(loggedLine(dir), 61));
    EXPECT_EQ(dir.read("OUT.BUL"), OLD);
    EXPECT_EQ(dir.read("OUT.RIP"), OLD_RIP);
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"ACT.LOG", "LOGTALY.CFG",
                                                             "LOGTALY.ERR", "OUT.BUL", "OUT.RIP"}));
  }
}

// A log of one line of 64 MiB among ordinary calls, under an address-space
// limit far below it: the run reads it through and writes the bulletin the
// log makes without that line.
TEST(AddressSpaceLimit, AnEndlessLineNeedsNoMoreMemoryThanAnyOther) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer reserves more address space than the limit";
#else
  const CfgValues settings = ENTIRE_RUN;
  const std::string calls = logOfCalls(5);
  const std::string report = referenceReport(settings, calls).bulletin;
  TempDir dir;
  dir.write("LOGTALY.CFG", cfgText(settings));
  {
    std::ofstream log(dir.file("ACT.LOG"), std::ios::binary);
    // Between two calls: after the first line and three calls' two lines.
    std::size_t at = 0;
    for (int line = 0; line < 7; ++line) at = calls.find("\r\n", at) + 2;
    log << calls.substr(0, at);
    const std::string block(1 << 20, 'Z');
    for (int i = 0; i < 64; ++i) log << block;
    log << "\r\n" << calls.substr(at);
  }
  const int status =
      waitForChild(startLogtaly(dir.path(), {}, [] { limitResource(RLIMIT_AS, 48ul << 20); }));
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(dir.read("OUT.BUL") == report);
  EXPECT_FALSE(dir.exists("LOGTALY.ERR"));
#endif
}

// Another user's link in a sticky, world-writable directory is not followed:
// the bulletin is refused as a bad output file, LOGTALY.ERR is not written
// through it, and the file it names is untouched.
TEST(SharedDirectoryLink, AnotherUsersLinkIsNotFollowed) {
  if (!isRoot()) GTEST_SKIP() << "a link of another owner needs root to make";
  TempDir dir;
  ASSERT_EQ(::mkdir(dir.file("shared").c_str(), 0755), 0);
  ASSERT_EQ(::chmod(dir.file("shared").c_str(), 01777), 0);
  dir.write("precious", "keep\r\n");
  for (const std::string name : {"OUT.BUL", "LOGTALY.ERR"}) {
    const std::string link = dir.file("shared/" + name);
    ASSERT_EQ(::symlink(dir.file("precious").c_str(), link.c_str()), 0);
    ASSERT_EQ(::lchown(link.c_str(), NOBODY, NOBODY), 0);
  }
  struct Case {
    const char* what;
    CfgValues settings;  // a RIP file that is a directory ends in an error line
  };
  const Case cases[] = {
      {"bulletin", ENTIRE_RUN},
      {"error log", {.output = "OTHER.BUL", .scope = "E", .rip = "Y"}},
  };
  ASSERT_EQ(::mkdir(dir.file("shared/OTHER.RIP").c_str(), 0755), 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dir.write("shared/LOGTALY.CFG", cfgText(c.settings));
    dir.write("shared/ACT.LOG", logOfCalls(3));
    const RunResult result = runLogtaly(dir.file("shared"), {});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(dir.read("precious"), "keep\r\n");
    if (std::string(c.what) == "bulletin") {
      EXPECT_NE(result.output.find("Bad Output File (Line 4): OUT.BUL!"), std::string::npos)
          << result.output;
    } else {
      EXPECT_NE(result.output.find("Error  75  occurred in line"), std::string::npos)
          << result.output;
    }
  }
}

TEST(ReplacedBulletin, KeepsOwnerGroupAndModeWithoutSetIdBits) {
  if (!isRoot()) GTEST_SKIP() << "setting another owner needs root";
  struct Case {
    mode_t before;
    mode_t after;
  };
  for (const Case& c : {Case{0600, 0600}, Case{06777, 0777}}) {
    for (const std::string append : {"N", "Y"}) {
      SCOPED_TRACE(std::to_string(c.before) + ", append " + append);
      CfgValues settings = ENTIRE_RUN;
      settings.append = append;
      TempDir dir;
      dir.write("LOGTALY.CFG", cfgText(settings));
      dir.write("ACT.LOG", logOfCalls(3));
      dir.write("OUT.BUL", OLD);
      ASSERT_EQ(::chown(dir.file("OUT.BUL").c_str(), NOBODY, NOBODY), 0);
      ASSERT_EQ(::chmod(dir.file("OUT.BUL").c_str(), c.before), 0);
      EXPECT_EQ(waitForChild(startLogtaly(dir.path(), {})), 0);
      struct stat after {};
      ASSERT_EQ(::stat(dir.file("OUT.BUL").c_str(), &after), 0);
      EXPECT_EQ(after.st_uid, NOBODY);
      EXPECT_EQ(after.st_gid, NOBODY);
      EXPECT_EQ(after.st_mode & 07777, c.after);
      EXPECT_NE(dir.read("OUT.BUL"), OLD);
    }
  }
}

// Standard output a pipe whose reader has gone, or closed: the run that did
// its job still ends with status 0.
TEST(ClosedOutput, AGoneReaderNeverChangesTheStatusOfAGoodRun) {
  for (const bool closed : {false, true}) {
    SCOPED_TRACE(closed ? "closed" : "pipe without a reader");
    TempDir dir;
    dir.write("LOGTALY.CFG", cfgText(ENTIRE_RUN));
    dir.write("ACT.LOG", logOfCalls(3));
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ::close(ends[0]);
    const int writeEnd = ends[1];
    const int status = waitForChild(startLogtaly(dir.path(), {}, [writeEnd, closed] {
      if (closed) {
        ::close(STDOUT_FILENO);
      } else {
        ::dup2(writeEnd, STDOUT_FILENO);
      }
    }));
    ::close(writeEnd);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(crlfLines(dir.read("OUT.BUL")).back(), "@PAUSE@");
  }
}

// A FIFO as the bulletin, whose reader quits after one byte: the write fails
// as a device error (57) with the error line, instead of killing the run.
TEST(ClosedOutput, APipeBulletinWhoseReaderQuitsIsLoggedAsCode57) {
  TempDir dir;
  ASSERT_EQ(::mkfifo(dir.file("OUT.BUL").c_str(), 0644), 0);
  dir.write("LOGTALY.CFG", cfgText(ENTIRE_RUN));
  // Far more than a pipe holds, so the writer is still writing when the
  // reader has gone.
  dir.write("ACT.LOG", logOfCalls(2000));
  // The reader is there first: a FIFO that nothing reads is refused.
  const int fd = ::open(dir.file("OUT.BUL").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::fcntl(fd, F_SETFL, 0), 0);
  const pid_t child = startLogtaly(dir.path(), {"/O"});
  std::thread reader([fd] {
    // Until the run has written (a FIFO read without a writer ends at once).
    pollfd written{fd, POLLIN, 0};
    char byte;
    if (::poll(&written, 1, 10'000) > 0 && ::read(fd, &byte, 1) >= 0) {
    }
    ::close(fd);
  });
  const int status = waitForChild(child);
  reader.join();
  EXPECT_EQ(status, 1);
  EXPECT_TRUE(isWritingError(loggedLine(dir), 57));
}

// "Bad Output File": line 4 names a directory, with a RIP file asked for and
// appending. The run leaves no file it made.
TEST(FailedRun, LeavesNoFileItCreated) {
  for (const std::string append : {"N", "Y"}) {
    SCOPED_TRACE("append " + append);
    const CfgValues settings{.output = "OUTDIR", .append = append, .scope = "E", .rip = "Y"};
    TempDir dir;
    dir.write("LOGTALY.CFG", cfgText(settings));
    dir.write("ACT.LOG", logOfCalls(3));
    ASSERT_EQ(::mkdir(dir.file("OUTDIR").c_str(), 0755), 0);
    const RunResult result = runLogtaly(dir.path(), {});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.output.find("Bad Output File (Line 4): OUTDIR!"), std::string::npos);
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"ACT.LOG", "LOGTALY.CFG", "OUTDIR"}));
  }
}

// Temporary files a killed run left: the next run on the same bulletin
// removes those of its names (and only those); the editor does the same for
// the CFG file it writes.
TEST(Leftovers, TheNextRunRemovesTemporariesOfItsNames) {
  const CfgValues settings{.append = "Y", .scope = "E", .rip = "Y"};
  TempDir dir;
  dir.write("LOGTALY.CFG", cfgText(settings));
  dir.write("ACT.LOG", logOfCalls(3));
  for (const char* name : {".OUT.BUL.logtaly-Ab12Cd", ".OUT.RIP.logtaly-Zz99zz", ".OUT.BUL.lock",
                           ".OTHER.BUL.logtaly-Ab12Cd", ".LOGTALY.CFG.logtaly-Qq11qq"}) {
    dir.write(name, "left by a killed run");
  }
  EXPECT_EQ(waitForChild(startLogtaly(dir.path(), {})), 0);
  EXPECT_EQ(namesIn(dir.path()),
            (std::vector<std::string>{".LOGTALY.CFG.logtaly-Qq11qq", ".OTHER.BUL.logtaly-Ab12Cd",
                                      "ACT.LOG", "LOGTALY.CFG", "OUT.BUL", "OUT.RIP"}));
  const RunResult editor = runLogtaly(dir.path(), {"/C"}, "D");
  EXPECT_EQ(editor.status, 0);
  EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{".OTHER.BUL.logtaly-Ab12Cd", "ACT.LOG",
                                                           "LOGTALY.CFG", "OUT.BUL", "OUT.RIP"}));
}

}  // namespace
}  // namespace logtaly::testing
