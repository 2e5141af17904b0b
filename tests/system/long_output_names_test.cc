// SPDX-License-Identifier: MIT
// Output names of every length the system takes, up to 255 bytes, through
// runs of the real executable: the temporary, lock and kept names made
// beside them are shortened where they would be too long, and a run after a
// kill still knows the leftovers of its names, and the undo record of a copy
// into one.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "output_scenes.h"

namespace logtaly::testing {
namespace {

// A name of `length` bytes ending in ".BUL", so that its RIP file's is as long.
std::string bulletinNameOf(std::size_t length) { return std::string(length - 4, 'B') + ".BUL"; }

TEST(LongOutputName, EveryLengthTheSystemTakesIsWrittenAndItsLeftoversCleared) {
  for (std::size_t length : {239u, 240u, 249u, 250u, 255u}) {
    for (const char* append : {"N", "Y"}) {
      SCOPED_TRACE(std::to_string(length) + " bytes, append " + append);
      TempDir dir;
      const std::string name = bulletinNameOf(length);
      const std::string rip = std::string(length - 4, 'B') + ".RIP";
      const CfgValues settings{.output = "BBS/" + name, .append = append, .scope = "E", .rip = "Y"};
      const std::string log = logOfCalls(20);
      const Report report = referenceReport(settings, log);
      dir.write("LOGTALY.CFG", cfgText(settings));
      dir.write("ACT.LOG", log);
      ASSERT_EQ(::mkdir(dir.file("BBS").c_str(), 0755), 0);
      const auto putOldFiles = [&] {
        dir.write("BBS/" + name, OLD);
        dir.write("BBS/" + rip, OLD_RIP);
      };
      const bool appending = settings.append == "Y";
      putOldFiles();
      EXPECT_EQ(waitForChild(startLogtaly(dir.path(), {}), 10), 0);
      EXPECT_TRUE(dir.read("BBS/" + name) == (appending ? OLD + report.bulletin : report.bulletin));
      EXPECT_TRUE(dir.read("BBS/" + rip) == (appending ? OLD_RIP + report.rip : report.rip));
      EXPECT_EQ(namesIn(dir.file("BBS")), (std::vector<std::string>{name, rip}));

      // Killed once its temporary files are made: the next run clears them.
      putOldFiles();
      const SystemFault kill = fault("fsync", ".logtaly-", "1", KILL_AT_CALL);
      EXPECT_EQ(
          waitForChild(startLogtaly(dir.path(), {}, [&kill] { injectSystemFault(kill); }), 10),
          1000 + SIGKILL);
      EXPECT_GT(namesIn(dir.file("BBS")).size(), 2u);
      EXPECT_EQ(waitForChild(startLogtaly(dir.path(), {}), 10), 0);
      EXPECT_TRUE(dir.read("BBS/" + name) == (appending ? OLD + report.bulletin : report.bulletin));
      EXPECT_EQ(namesIn(dir.file("BBS")), (std::vector<std::string>{name, rip}));
    }
  }
}

// Copied into where its directory takes no new file, a 255-byte name is put
// right by the next run after a kill in the middle of the copy.
TEST(LongOutputName, ACopyIntoOneCutShortIsPutRight) {
  for (const char* append : {"N", "Y"}) {
    SCOPED_TRACE(std::string("append ") + append);
    TempDir dir;
    const std::string name = bulletinNameOf(255);
    const std::string rip = std::string(251, 'B') + ".RIP";
    const CfgValues settings{.output = "BBS/" + name, .append = append, .scope = "E", .rip = "Y"};
    const std::string log = logOfCalls(1500);
    const Report report = referenceReport(settings, log, {"/O"});
    dir.write("LOGTALY.CFG", cfgText(settings));
    dir.write("ACT.LOG", log);
    ASSERT_EQ(::mkdir(dir.file("BBS").c_str(), 0755), 0);
    dir.write("BBS/" + name, OLD);
    dir.write("BBS/" + rip, OLD_RIP);
    ASSERT_EQ(::chmod(dir.file("BBS").c_str(), 0555), 0);
    const SystemFault kill = fault("write", name, "2", KILL_AT_CALL);
    EXPECT_EQ(
        waitForChild(startLogtaly(dir.path(), {"/O"}, [&kill] { injectSystemFault(kill); }), 10),
        1000 + SIGKILL);
    EXPECT_EQ(waitForChild(startLogtaly(dir.path(), {"/O"}), 10), 0);
    const bool appending = settings.append == "Y";
    EXPECT_TRUE(dir.read("BBS/" + name) == (appending ? OLD + report.bulletin : report.bulletin));
    EXPECT_TRUE(dir.read("BBS/" + rip) == (appending ? OLD_RIP + report.rip : report.rip));
    ::chmod(dir.file("BBS").c_str(), 0755);
  }
}

}  // namespace
}  // namespace logtaly::testing
