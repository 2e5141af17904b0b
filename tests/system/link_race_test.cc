// SPDX-License-Identifier: MIT
// A hostile user races real runs of root in a sticky, world-writable
// directory: between the run's look at the bulletin's name and its use of
// it, the name is swapped for that user's link to a file of root's (one with
// a second hard link, so a run that follows the link would copy into it),
// then back to an ordinary file. Whatever the timing, no file but the
// outputs is touched, and no root-only content reaches the bulletin. The
// kernel's protected-symlinks setting plays no part: the links are followed
// or refused by the program alone.
//
// The race runs for LOGTALY_RACE_SECONDS (3 seconds unless set).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "run_fixtures.h"

namespace logtaly::testing {
namespace {

constexpr uid_t NOBODY = 65534;
const std::string PRECIOUS = "root's own file\r\n";
const std::string SECRET = "ROOT-ONLY SECRET\r\n";

struct Snapshot {
  std::string content;
  struct stat info {};
};

Snapshot snapshotOf(const TempDir& dir, const std::string& name) {
  Snapshot snapshot{dir.read(name), {}};
  ::lstat(dir.file(name).c_str(), &snapshot.info);
  return snapshot;
}

::testing::AssertionResult untouched(const Snapshot& before, const Snapshot& after) {
  const struct stat& a = before.info;
  const struct stat& b = after.info;
  if (before.content == after.content && a.st_mode == b.st_mode && a.st_uid == b.st_uid &&
      a.st_nlink == b.st_nlink && a.st_ctim.tv_sec == b.st_ctim.tv_sec &&
      a.st_ctim.tv_nsec == b.st_ctim.tv_nsec) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "changed: now " << after.content.size() << " bytes, mode " << std::oct << b.st_mode;
}

// The bulletin as the name has it now, never through a link (the swapper's
// link to the secret would show the secret itself).
std::string bulletinNow(const TempDir& dir) {
  const int fd = ::open(dir.file("shared/OUT.BUL").c_str(), O_RDONLY | O_NOFOLLOW);
  if (fd < 0) return {};
  std::string content;
  char chunk[4096];
  for (ssize_t got; (got = ::read(fd, chunk, sizeof chunk)) > 0;) {
    content.append(chunk, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return content;
}

// A wait far shorter than a sleep can be.
void spin(unsigned turns) {
  for (unsigned i = 0; i < turns; ++i) asm volatile("" ::: "memory");
}

// As NOBODY, in `shared`: the bulletin's name swapped for a link to each
// victim in turn and back to an ordinary file, until killed.
pid_t startSwapper(const std::string& shared, const std::string& precious,
                   const std::string& secret) {
  const pid_t child = ::fork();
  if (child != 0) return child;
  if (::setgid(NOBODY) != 0 || ::setuid(NOBODY) != 0 || ::chdir(shared.c_str()) != 0) {
    ::_exit(1);
  }
  for (unsigned round = 0;; ++round) {
    std::FILE* plain = std::fopen("plain.new", "wb");
    if (plain != nullptr) {
      std::fputs("OLD\r\n", plain);
      std::fclose(plain);
    }
    ::unlink("link.new");
    if (::symlink(round % 2 == 0 ? precious.c_str() : secret.c_str(), "link.new") != 0) continue;
    // The link stays a moment, the plain file longer, at changing moments.
    ::rename("link.new", "OUT.BUL");
    spin(round % 5 * 500);
    ::rename("plain.new", "OUT.BUL");
    spin(round % 11 * 1000);
  }
}

TEST(LinkRace, ASwapperInASharedDirectoryNeverGetsAFileWrittenOrRead) {
  if (::geteuid() != 0) GTEST_SKIP() << "the swapper runs as another user: needs root";
  const char* seconds = std::getenv("LOGTALY_RACE_SECONDS");
  const auto raceTime = std::chrono::duration<double>(seconds != nullptr ? std::atof(seconds) : 3);

  TempDir dir;
  ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
  ASSERT_EQ(::mkdir(dir.file("vault").c_str(), 0755), 0);
  dir.write("vault/precious", PRECIOUS);
  ASSERT_EQ(::chmod(dir.file("vault/precious").c_str(), 0644), 0);
  ASSERT_EQ(::link(dir.file("vault/precious").c_str(), dir.file("vault/precious.2").c_str()), 0);
  dir.write("vault/secret", SECRET);
  ASSERT_EQ(::chmod(dir.file("vault/secret").c_str(), 0600), 0);
  ASSERT_EQ(::mkdir(dir.file("shared").c_str(), 0755), 0);
  ASSERT_EQ(::chmod(dir.file("shared").c_str(), 01777), 0);
  const std::string log = logOfCalls(20);
  for (const char* append : {"Y", "N"}) {
    const CfgValues settings{.append = append, .scope = "E"};
    dir.write(std::string("shared/") + append + ".CFG", cfgText(settings));
  }
  dir.write("shared/ACT.LOG", log);
  const Snapshot precious = snapshotOf(dir, "vault/precious");
  const Snapshot secret = snapshotOf(dir, "vault/secret");

  const pid_t swapper =
      startSwapper(dir.file("shared"), dir.file("vault/precious"), dir.file("vault/secret"));
  int runs = 0;
  int done = 0;
  int secretsRead = 0;
  const auto end = std::chrono::steady_clock::now() + raceTime;
  while (std::chrono::steady_clock::now() < end) {
    const char* cfg = runs % 2 == 0 ? "Y.CFG" : "N.CFG";
    const int status = waitForChild(startLogtaly(dir.file("shared"), {cfg}, [] {
      ::dup2(STDOUT_FILENO, STDERR_FILENO);  // the refusals' lines go to /dev/null
    }));
    ++runs;
    if (status == 0) ++done;
    EXPECT_TRUE(status == 0 || status == 1) << status;
    if (bulletinNow(dir).find("SECRET") != std::string::npos) ++secretsRead;
    if (!untouched(precious, snapshotOf(dir, "vault/precious"))) break;
  }
  ::kill(swapper, SIGKILL);
  waitForChild(swapper);
  std::printf("link race: %d runs in %.0f s, %d wrote a bulletin, %d read the secret\n", runs,
              raceTime.count(), done, secretsRead);
  EXPECT_TRUE(untouched(precious, snapshotOf(dir, "vault/precious")));
  EXPECT_TRUE(untouched(secret, snapshotOf(dir, "vault/secret")));
  EXPECT_EQ(secretsRead, 0);
  EXPECT_GT(runs, 0);
}

}  // namespace
}  // namespace logtaly::testing
