// SPDX-License-Identifier: MIT
// What another user can put at an output's name in a shared directory
// (sticky and world-writable, as /tmp), through runs of the real executable
// as root: a FIFO, a file of theirs, a hard link to a file of root's. The
// run never waits on it and never writes into it, whatever the kernel's
// protected_* settings say: it ends with the error line, and says why. And
// nothing opened for writing waits: a FIFO that nothing reads is refused.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "run_fixtures.h"

namespace logtaly::testing {
namespace {

const std::string VICTIM = "root's own file\r\n";
constexpr const char* REFUSED = "in a directory anyone may write to";

// A directory to run in, shared (01777) below one the other user may reach,
// with the CFG file, the log and a file of root's outside it.
struct SharedScene {
  TempDir dir;
  CfgValues settings{.output = "OUT.BUL", .scope = "E", .rip = "Y"};

  SharedScene() {
    ::chmod(dir.path().c_str(), 0755);
    ::mkdir(dir.file("shared").c_str(), 0755);
    ::chmod(dir.file("shared").c_str(), 01777);
    ::mkdir(dir.file("vault").c_str(), 0755);
    dir.write("vault/precious", VICTIM);
    dir.write("shared/LOGTALY.CFG", cfgText(settings));
    dir.write("shared/ACT.LOG", logOfCalls(3));
  }
  std::string shared(const std::string& name) const { return dir.file("shared/" + name); }
  RunResult run() const { return runLogtaly(dir.file("shared"), {}); }
};

bool madeByAnotherUser(const std::function<bool()>& make) { return runAsUser(ANOTHER_USER, make); }

// A FIFO or a file another user put at the bulletin's or the RIP file's
// name, or a hard link to root's file at it: refused at once with the error
// line in step 32, and left as it is.
TEST(SharedDirectory, WhatAnotherUserPutAtAnOutputNameIsNeverWritten) {
  if (::geteuid() != 0) GTEST_SKIP() << "the other user is another uid: needs root";
  struct Case {
    const char* what;
    const char* name;
    std::function<bool(const SharedScene&)> make;
  };
  const Case cases[] = {
      {"a FIFO of theirs at the bulletin's name", "OUT.BUL",
       [](const SharedScene& s) {
         const std::string at = s.shared("OUT.BUL");
         return madeByAnotherUser([at] { return ::mkfifo(at.c_str(), 0666) == 0; });
       }},
      {"a FIFO of theirs at the RIP file's name", "OUT.RIP",
       [](const SharedScene& s) {
         const std::string at = s.shared("OUT.RIP");
         return madeByAnotherUser([at] { return ::mkfifo(at.c_str(), 0666) == 0; });
       }},
      {"a file of theirs at the bulletin's name", "OUT.BUL",
       [](const SharedScene& s) {
         const std::string at = s.shared("OUT.BUL");
         return madeByAnotherUser([at] {
           const int fd = ::open(at.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
           return fd >= 0 && ::write(fd, "THEIRS\r\n", 8) == 8 && ::close(fd) == 0;
         });
       }},
      // With fs.protected_hardlinks=0 anyone may make this link; root makes
      // it here, whatever the setting.
      {"a hard link to a file of root's at the bulletin's name", "OUT.BUL",
       [](const SharedScene& s) {
         return ::link(s.dir.file("vault/precious").c_str(), s.shared("OUT.BUL").c_str()) == 0;
       }},
      {"a hard link to a file of root's at the RIP file's name", "OUT.RIP",
       [](const SharedScene& s) {
         return ::link(s.dir.file("vault/precious").c_str(), s.shared("OUT.RIP").c_str()) == 0;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SharedScene scene;
    ASSERT_TRUE(c.make(scene));
    struct stat before {};
    ASSERT_EQ(::lstat(scene.shared(c.name).c_str(), &before), 0);
    const RunResult result = scene.run();
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.output.find("Error  70  occurred in line  32"), std::string::npos)
        << result.output;
    EXPECT_NE(result.errors.find(scene.shared(c.name) + ": "), std::string::npos) << result.errors;
    EXPECT_NE(result.errors.find(REFUSED), std::string::npos) << result.errors;
    struct stat after {};
    ASSERT_EQ(::lstat(scene.shared(c.name).c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_ctim.tv_nsec, before.st_ctim.tv_nsec);
    EXPECT_TRUE(scene.dir.read("vault/precious") == VICTIM);
    if (S_ISREG(before.st_mode) && before.st_nlink == 1) {
      EXPECT_TRUE(scene.dir.read("shared/" + std::string(c.name)) == "THEIRS\r\n");
    }
  }
}

// The same for the error log in a shared current directory: a run that ends
// with the error line neither waits on another user's FIFO there nor writes
// into another user's file or a hard link to root's; standard error says why.
TEST(SharedDirectory, WhatAnotherUserPutAtTheErrorLogsNameIsNeverWritten) {
  if (::geteuid() != 0) GTEST_SKIP() << "the other user is another uid: needs root";
  struct Case {
    const char* what;
    std::function<bool(const SharedScene&)> make;
  };
  const Case cases[] = {
      {"a FIFO of theirs",
       [](const SharedScene& s) {
         const std::string at = s.shared("LOGTALY.ERR");
         return madeByAnotherUser([at] { return ::mkfifo(at.c_str(), 0666) == 0; });
       }},
      {"a file of theirs",
       [](const SharedScene& s) {
         const std::string at = s.shared("LOGTALY.ERR");
         return madeByAnotherUser([at] {
           const int fd = ::open(at.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
           return fd >= 0 && ::close(fd) == 0;
         });
       }},
      {"a hard link to a file of root's",
       [](const SharedScene& s) {
         return ::link(s.dir.file("vault/precious").c_str(), s.shared("LOGTALY.ERR").c_str()) == 0;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SharedScene scene;
    // The RIP file's name is a directory of root's: the run ends with the
    // error line.
    ASSERT_EQ(::mkdir(scene.shared("OUT.RIP").c_str(), 0755), 0);
    ASSERT_TRUE(c.make(scene));
    const RunResult result = scene.run();
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.output.find("Error  75  occurred in line  1899"), std::string::npos)
        << result.output;
    EXPECT_NE(result.errors.find(scene.shared("LOGTALY.ERR") + ": "), std::string::npos)
        << result.errors;
    EXPECT_NE(result.errors.find(REFUSED), std::string::npos) << result.errors;
    EXPECT_TRUE(scene.dir.read("vault/precious") == VICTIM);
  }
}

// A FIFO of the user's own that nothing reads, at an output's name or the
// error log's: nothing waits on it. The bulletin is a bad output file, the
// RIP file an error line (code 68, "device unavailable"); the error log is
// passed over, with a line that says why.
TEST(FifoOutput, OneThatNothingReadsIsRefusedWithoutWaiting) {
  struct Case {
    const char* what;
    const char* name;
    const char* shown;  // on the screen
    const char* said;   // on standard error
  };
  for (const Case& c : {Case{"the bulletin", "OUT.BUL", "Bad Output File (Line 4): OUT.BUL!",
                             "OUT.BUL: a FIFO that nothing reads: not written"},
                        Case{"the RIP file", "OUT.RIP", "Error  68  occurred in line  1899",
                             "OUT.RIP: a FIFO that nothing reads: not written"},
                        Case{"the error log", "LOGTALY.ERR", "Error  68  occurred in line  1899",
                             "LOGTALY.ERR: a FIFO that nothing reads: not written"}}) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    dir.write("LOGTALY.CFG", cfgText(CfgValues{.output = "OUT.BUL", .scope = "E", .rip = "Y"}));
    dir.write("ACT.LOG", logOfCalls(3));
    ASSERT_EQ(::mkfifo(dir.file(c.name).c_str(), 0600), 0);
    // For the error log's case the RIP file is the FIFO that fails the run.
    if (std::string(c.name) == "LOGTALY.ERR") {
      ASSERT_EQ(::mkfifo(dir.file("OUT.RIP").c_str(), 0600), 0);
    }
    const RunResult result = runLogtaly(dir.path(), {});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.output.find(c.shown), std::string::npos) << result.output;
    EXPECT_NE(result.errors.find(c.said), std::string::npos) << result.errors;
  }
}

// Root's own file in a shared directory, with no other link, is written as
// anywhere else.
TEST(SharedDirectory, RootsOwnFileThereIsWritten) {
  SharedScene scene;
  scene.dir.write("shared/OUT.BUL", "OLD\r\n");
  const RunResult result = scene.run();
  EXPECT_EQ(result.status, 0) << result.output;
  EXPECT_TRUE(scene.dir.read("shared/OUT.BUL") ==
              referenceReport(scene.settings, logOfCalls(3)).bulletin);
}

}  // namespace
}  // namespace logtaly::testing
