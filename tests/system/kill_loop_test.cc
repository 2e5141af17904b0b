// SPDX-License-Identifier: MIT
// Runs stopped at random moments, hundreds of times, on each of the three
// ways an existing output is written (a temporary file renamed over it, a
// copy into it where the directory takes no new file, the same where it has
// another hard link). By SIGKILL, which no program can catch: each output
// file is the old one or the new one byte for byte, except that a copy
// into the file cut short is put back by the next run before it does
// anything else (old + one whole report after a killed append and the next
// run, whose $TMPDIR is another than the killed run's: the records live in
// the user's own folder); the next run clears whatever the killed ones left.
// By SIGTERM: the bulletin and the RIP file are both old (status 1) or both
// new (status 0). Each case prints its figures: runs, kills, files checked,
// fragments found, records the killed runs left.
#include <gtest/gtest.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "output_scenes.h"

namespace logtaly::testing {
namespace {

constexpr int KILLS_PER_CASE = 200;
// A slow machine stops a case early, but never before this many kills, so
// the whole test stays well inside its time limit.
constexpr int FEWEST_KILLS = 50;
constexpr auto CASE_TIME = std::chrono::seconds(6);

void sleepFor(std::chrono::microseconds pause) {
  const timespec wait{static_cast<time_t>(pause.count() / 1000000),
                      static_cast<long>(pause.count() % 1000000) * 1000};
  ::nanosleep(&wait, nullptr);
}

// Each case runs as a test of its own, so CTest runs them side by side.
struct LoopCase {
  const char* name;
  Way way;
  std::string append;
  int signal;
  unsigned seed;  // of the stop moments
};

void PrintTo(const LoopCase& c, std::ostream* out) { *out << c.name; }

const LoopCase CASES[] = {
    {"BesideSigkillAppend", Way::Beside, "Y", SIGKILL, 20251224},
    {"BesideSigkillReplace", Way::Beside, "N", SIGKILL, 20251225},
    {"BesideSigtermAppend", Way::Beside, "Y", SIGTERM, 20251226},
    {"BesideSigtermReplace", Way::Beside, "N", SIGTERM, 20251227},
    {"ReadOnlyDirectorySigkillAppend", Way::ReadOnlyDirectory, "Y", SIGKILL, 20251228},
    {"ReadOnlyDirectorySigkillReplace", Way::ReadOnlyDirectory, "N", SIGKILL, 20251229},
    {"ReadOnlyDirectorySigtermAppend", Way::ReadOnlyDirectory, "Y", SIGTERM, 20251230},
    {"ReadOnlyDirectorySigtermReplace", Way::ReadOnlyDirectory, "N", SIGTERM, 20251231},
    {"OtherHardLinkSigkillAppend", Way::OtherHardLink, "Y", SIGKILL, 20260101},
    {"OtherHardLinkSigkillReplace", Way::OtherHardLink, "N", SIGKILL, 20260102},
    {"OtherHardLinkSigtermAppend", Way::OtherHardLink, "Y", SIGTERM, 20260103},
    {"OtherHardLinkSigtermReplace", Way::OtherHardLink, "N", SIGTERM, 20260104},
};

class KillLoop : public ::testing::TestWithParam<LoopCase> {};

TEST_P(KillLoop, EveryOutputIsOldOrNewWheneverTheRunIsStopped) {
  const LoopCase& c = GetParam();
  const Way way = c.way;
  std::mt19937 random(c.seed);
  const bool copiedIn = way != Way::Beside;
  {
    OutputScene scene(way, c.append, 800);
    const std::string newBulletin = scene.newBulletin();
    const std::string newRip = scene.newRip();
    const auto putOldFiles = [&scene] {
      scene.dir.write("BBS/OUT.BUL", OLD);
      scene.dir.write("BBS/OUT.RIP", OLD_RIP);
    };
    // How long a whole run takes here; the stops fall anywhere in it.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(scene.run(), 0);
    const auto runTime = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - start);
    std::uniform_int_distribution<long> moment(0, runTime.count() * 11 / 10);

    int runs = 1;
    int kills = 0;
    int filesChecked = 0;
    int fragments = 0;
    int putRight = 0;
    int pairsSplit = 0;
    int completed = 0;
    int recordsLeft = 0;
    // Every other run has another $TMPDIR.
    const ChildSetup otherTmpdir = scene.inOtherFolders("tmp2");
    const auto caseEnd = std::chrono::steady_clock::now() + CASE_TIME;
    for (int i = 0;
         i < KILLS_PER_CASE && (i < FEWEST_KILLS || std::chrono::steady_clock::now() < caseEnd);
         ++i) {
      putOldFiles();
      const pid_t child = scene.start({}, i % 2 == 0 ? ChildSetup{} : otherTmpdir);
      ++runs;
      sleepFor(std::chrono::microseconds(moment(random)));
      ::kill(child, c.signal);
      ++kills;
      const int status = waitForChild(child);
      std::string bulletin = scene.bulletin();
      std::string rip = scene.rip();
      filesChecked += 2;
      bool bulletinNew = bulletin == newBulletin;
      bool ripNew = rip == newRip;
      if (!scene.recordsLeft().empty()) ++recordsLeft;
      const bool whole = (bulletinNew || bulletin == OLD) && (ripNew || rip == OLD_RIP);
      if (!whole && copiedIn && c.signal == SIGKILL) {
        // A copy cut short: the next run puts the old files back first, then
        // adds its one report.
        putRight += 1;
        EXPECT_EQ(scene.run({}, i % 2 == 0 ? otherTmpdir : ChildSetup{}), 0) << "stop " << i;
        ++runs;
        bulletin = scene.bulletin();
        rip = scene.rip();
        if (bulletin != newBulletin) ++fragments;
        if (rip != newRip) ++fragments;
        EXPECT_TRUE(scene.recordsLeft().empty()) << "stop " << i;
        continue;
      }
      if (!bulletinNew && bulletin != OLD) ++fragments;
      if (!ripNew && rip != OLD_RIP) ++fragments;
      if (bulletinNew) ++completed;
      if (c.signal == SIGTERM) {
        // Caught: both files move together, and the status says which way.
        if (bulletinNew != ripNew) ++pairsSplit;
        // Stopped before its handlers were set, the program ends as any
        // would: by the signal, having written nothing.
        if (bulletinNew) {
          EXPECT_EQ(status, 0) << "stop " << i;
        } else {
          EXPECT_TRUE(status == 1 || status == 1000 + SIGTERM) << "stop " << i << ": " << status;
        }
        EXPECT_EQ(namesIn(scene.dir.file("BBS")), scene.outputNames());
        EXPECT_TRUE(scene.recordsLeft().empty());
      }
    }
    // The next run after the kills clears whatever they left.
    putOldFiles();
    EXPECT_EQ(scene.run(), 0);
    ++runs;
    EXPECT_TRUE(scene.bulletin() == newBulletin);
    EXPECT_TRUE(scene.rip() == newRip);
    EXPECT_EQ(namesIn(scene.dir.file("BBS")), scene.outputNames());
    EXPECT_TRUE(scene.recordsLeft().empty());

    std::printf(
        "kill loop, %s, %s: runs %d, kills %d, files checked %d, kills that left an undo "
        "record %d, copies put right by the next run (another $TMPDIR) %d, fragments found %d, "
        "bulletin and RIP file apart %d, runs that completed %d (run time %ld us)\n",
        nameOf(way), c.name, runs, kills, filesChecked, recordsLeft, putRight, fragments,
        pairsSplit, completed, static_cast<long>(runTime.count()));
    EXPECT_EQ(fragments, 0);
    EXPECT_EQ(pairsSplit, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Stops, KillLoop, ::testing::ValuesIn(CASES),
                         [](const ::testing::TestParamInfo<LoopCase>& stop) {
                           return std::string(stop.param.name);
                         });

}  // namespace
}  // namespace logtaly::testing
