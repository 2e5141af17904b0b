// SPDX-License-Identifier: MIT
// Whole runs with a fault at every system call in turn (EINTR, and one of
// EIO, ENOSPC and EAGAIN), then with a kill at every call, on each of the three ways an
// existing output is written. After a fault: status 0 and both files new,
// or status 1 and both old, with no file left behind (but see below); EINTR from open,
// close, fsync, read, write or flock is tried again, so the run does its
// job. A file that could not be removed (its unlink failed) or a lock file
// that could not be locked may stay, for the next run to clear or reuse.
// After a kill: each file old or new, or a copy cut short that the
// next run (with another $TMPDIR) puts right before it adds its report.
// Each case prints its figures.
#include <gtest/gtest.h>
#include <signal.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "output_scenes.h"

namespace logtaly::testing {
namespace {

// A slow machine (a sanitizer build) stops a case here, with the calls
// after it untried; the figures say how far it came. LOGTALY_INJECT_SECONDS
// gives a case longer, to try every call.
std::chrono::duration<double> caseTime() {
  const char* seconds = std::getenv("LOGTALY_INJECT_SECONDS");
  return std::chrono::duration<double>(seconds != nullptr ? std::atof(seconds) : 12);
}

const std::set<std::string> TRIED_AGAIN = {"open", "close", "fsync", "read", "write", "flock"};

// Whether a run whose `failedCall` failed left a file it should have
// removed. A removal that fails leaves its name, and a lock file that could
// not be looked at or locked is left to whoever holds it (removing it could
// take the lock from under another run): the next run clears or reuses them.
bool leftBehind(const OutputScene& scene, const std::string& failedCall) {
  if (failedCall == "unlink") return false;
  std::vector<std::string> names = namesIn(scene.dir.file("BBS"));
  if (failedCall == "fstat" || failedCall == "flock") {
    std::erase_if(names, [](const std::string& name) { return name.ends_with(".lock"); });
  }
  return names != scene.outputNames() || !scene.recordsLeft().empty();
}

void injectLoop(Way way) {
  for (const char* append : {"N", "Y"}) {
    SCOPED_TRACE(std::string(nameOf(way)) + ", append " + append);
    OutputScene scene(way, append);
    const std::string reportName = "CALLS";
    const auto putOldFiles = [&scene] {
      scene.dir.write("BBS/OUT.BUL", OLD);
      scene.dir.write("BBS/OUT.RIP", OLD_RIP);
      std::remove(scene.dir.file("LOGTALY.ERR").c_str());
    };
    // The calls of a whole run, counted.
    SystemFault counting = fault("all", "", "0", 0);
    counting.report = scene.dir.file(reportName);
    putOldFiles();
    ASSERT_EQ(scene.run(counting), 0);
    const long calls = readFaultReport(counting.report).calls;
    ASSERT_GT(calls, 20);
    std::remove(counting.report.c_str());

    int injected = 0;
    int failedRuns = 0;
    int fragments = 0;
    int pairsSplit = 0;
    int leftovers = 0;
    int intrFailures = 0;
    int killPoints = 0;
    int putRight = 0;
    int recordsLeft = 0;
    const ChildSetup otherTmpdir = scene.inOtherFolders("tmp2");
    const auto caseEnd =
        std::chrono::steady_clock::now() +
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(caseTime());
    long call = 1;
    for (; call <= calls && std::chrono::steady_clock::now() < caseEnd; ++call) {
      // EINTR at every call; the other errors in turn.
      const int others[] = {EIO, ENOSPC, EAGAIN};
      for (int error : {EINTR, others[call % 3]}) {
        putOldFiles();
        SystemFault f = fault("all", "", std::to_string(call), error);
        f.report = counting.report;
        const int status = scene.run(f);
        const std::string failedCall = readFaultReport(f.report).failed;
        std::remove(f.report.c_str());
        if (failedCall == "none") continue;  // this run made fewer calls
        ++injected;
        const std::string bulletin = scene.bulletin();
        const std::string rip = scene.rip();
        const bool bulletinNew = bulletin == scene.newBulletin();
        const bool ripNew = rip == scene.newRip();
        if ((!bulletinNew && bulletin != OLD) || (!ripNew && rip != OLD_RIP)) ++fragments;
        if (status == 0 && !(bulletinNew && ripNew)) ++pairsSplit;
        if (status != 0 && (bulletinNew || ripNew)) ++pairsSplit;
        if (status != 0) ++failedRuns;
        EXPECT_TRUE(status == 0 || status == 1)
            << "call " << call << " (" << failedCall << "), errno " << error << ": " << status;
        if (error == EINTR && TRIED_AGAIN.count(failedCall) != 0 && status != 0) {
          ++intrFailures;
          ADD_FAILURE() << "EINTR from " << failedCall << " (call " << call << ") failed the run";
        }
        if (leftBehind(scene, failedCall)) {
          ++leftovers;
          ADD_FAILURE() << "left behind after " << failedCall << " (call " << call << "), errno "
                        << error << ": " << namesIn(scene.dir.file("BBS")).size() << " in BBS, "
                        << scene.recordsLeft().size() << " undo records";
        }
      }
      // Killed at the same call: whole, or put right by the next run.
      putOldFiles();
      const int status = scene.run(fault("all", "", std::to_string(call), KILL_AT_CALL));
      if (status != 1000 + SIGKILL) continue;
      ++killPoints;
      if (!scene.recordsLeft().empty()) ++recordsLeft;
      const bool whole = (scene.bulletin() == OLD || scene.bulletin() == scene.newBulletin()) &&
                         (scene.rip() == OLD_RIP || scene.rip() == scene.newRip());
      // A copy cut short is put right by the next run, before its report
      // lands; whole files are the old ones again for it.
      if (whole) {
        putOldFiles();
      } else {
        ++putRight;
      }
      EXPECT_EQ(scene.run({}, otherTmpdir), 0);
      if (scene.bulletin() != scene.newBulletin() || scene.rip() != scene.newRip()) {
        ++fragments;
        ADD_FAILURE() << "killed at call " << call << ": not put right by the next run";
      }
      if (namesIn(scene.dir.file("BBS")) != scene.outputNames() || !scene.recordsLeft().empty()) {
        ++leftovers;
      }
    }
    std::printf(
        "inject loop, %s, append %s: calls in a run %ld, tried %ld, faults injected %d "
        "(runs that failed %d), kill points %d (that left an undo record %d, copies put right "
        "by the next run with another $TMPDIR %d), fragments %d, bulletin and RIP file apart "
        "%d, files left behind %d, EINTR failures %d\n",
        nameOf(way), append, calls, call - 1, injected, failedRuns, killPoints, recordsLeft,
        putRight, fragments, pairsSplit, leftovers, intrFailures);
    EXPECT_EQ(fragments, 0);
    EXPECT_EQ(pairsSplit, 0);
    EXPECT_EQ(leftovers, 0);
  }
}

TEST(InjectLoop, AFaultAtAnyCallLeavesBothOldOrBothNew) { injectLoop(Way::Beside); }

TEST(InjectLoop, AFaultAtAnyCallOfACopyInLeavesBothOldOrBothNew) {
  injectLoop(Way::ReadOnlyDirectory);
}

TEST(InjectLoop, AFaultAtAnyCallOfACopyIntoALinkedFileLeavesBothOldOrBothNew) {
  injectLoop(Way::OtherHardLink);
}

}  // namespace
}  // namespace logtaly::testing
