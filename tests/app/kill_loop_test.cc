// Runs stopped at random moments, hundreds of times: by SIGKILL, which no
// program can catch, each output file is the old one or the new one byte for
// byte, and the next run clears what the killed ones left; by SIGTERM, the
// bulletin and the RIP file are both old (status 1) or both new (status 0).
// Each case prints its figures: runs, kills, files checked, fragments found.
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "run_fixtures.h"

namespace logtaly::testing {
namespace {

const std::string& kOld = kOldBulletinText;
constexpr const char* kOldRip = "OLD RIP\r\n";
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
  std::string append;
  int signal;
  unsigned seed;  // of the stop moments
};

void PrintTo(const LoopCase& c, std::ostream* out) { *out << c.name; }

const LoopCase kCases[] = {
    {"SigkillAppend", "Y", SIGKILL, 20251224},
    {"SigkillReplace", "N", SIGKILL, 20251225},
    {"SigtermAppend", "Y", SIGTERM, 20251226},
    {"SigtermReplace", "N", SIGTERM, 20251227},
};

class KillLoop : public ::testing::TestWithParam<LoopCase> {};

TEST_P(KillLoop, EveryOutputIsOldOrNewWheneverTheRunIsStopped) {
  const LoopCase& c = GetParam();
  const std::string log = logOfCalls(800);
  std::mt19937 random(c.seed);
  const CfgValues settings{.append = c.append, .scope = "E", .rip = "Y"};
  const Report report = referenceReport(settings, log, {"/O"});
  const bool append = c.append == "Y";
  const std::string newBulletin = append ? kOld + report.bulletin : report.bulletin;
  const std::string newRip = append ? kOldRip + report.rip : report.rip;

  TempDir dir;
  dir.write("LOGTALY.CFG", cfgText(settings));
  dir.write("ACT.LOG", log);
  // How long a whole run takes here; the stops fall anywhere in it.
  const auto start = std::chrono::steady_clock::now();
  dir.write("OUT.BUL", kOld);
  dir.write("OUT.RIP", kOldRip);
  ASSERT_EQ(waitForChild(startLogtaly(dir.path(), {"/O"})), 0);
  const auto runTime = std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::steady_clock::now() - start);
  std::uniform_int_distribution<long> moment(0, runTime.count() * 11 / 10);

  int runs = 1;
  int kills = 0;
  int filesChecked = 0;
  int fragments = 0;
  int pairsSplit = 0;
  int completed = 0;
  const auto caseEnd = std::chrono::steady_clock::now() + CASE_TIME;
  for (int i = 0; i < KILLS_PER_CASE &&
                  (i < FEWEST_KILLS || std::chrono::steady_clock::now() < caseEnd);
       ++i) {
    dir.write("OUT.BUL", kOld);
    dir.write("OUT.RIP", kOldRip);
    const pid_t child = startLogtaly(dir.path(), {"/O"});
    ++runs;
    sleepFor(std::chrono::microseconds(moment(random)));
    ::kill(child, c.signal);
    ++kills;
    const int status = waitForChild(child);
    const std::string bulletin = dir.read("OUT.BUL");
    const std::string rip = dir.read("OUT.RIP");
    filesChecked += 2;
    const bool bulletinNew = bulletin == newBulletin;
    const bool ripNew = rip == newRip;
    if (!bulletinNew && bulletin != kOld) ++fragments;
    if (!ripNew && rip != kOldRip) ++fragments;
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
      EXPECT_EQ(namesIn(dir.path()),
                (std::vector<std::string>{"ACT.LOG", "LOGTALY.CFG", "OUT.BUL", "OUT.RIP"}));
    }
  }
  // The next run after the kills clears whatever they left.
  dir.write("OUT.BUL", kOld);
  dir.write("OUT.RIP", kOldRip);
  EXPECT_EQ(waitForChild(startLogtaly(dir.path(), {"/O"})), 0);
  ++runs;
  EXPECT_TRUE(dir.read("OUT.BUL") == newBulletin);
  EXPECT_EQ(namesIn(dir.path()),
            (std::vector<std::string>{"ACT.LOG", "LOGTALY.CFG", "OUT.BUL", "OUT.RIP"}));

  std::printf("kill loop, %s: runs %d, kills %d, files checked %d, fragments found %d, "
              "bulletin and RIP file apart %d, runs that completed %d (run time %ld us)\n",
              c.name, runs, kills, filesChecked, fragments, pairsSplit, completed,
              static_cast<long>(runTime.count()));
  EXPECT_EQ(fragments, 0);
  EXPECT_EQ(pairsSplit, 0);
}

INSTANTIATE_TEST_SUITE_P(Stops, KillLoop, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<LoopCase>& stop) {
                           return std::string(stop.param.name);
                         });

}  // namespace
}  // namespace logtaly::testing
