// SPDX-License-Identifier: MIT
// The report run's guards around its outputs, on the in-memory machine: the
// lock taken at the writing stage's start (another holder ends the run with
// code 55 in step 32, before any output is opened) and held through every
// open and the commit; memory running out anywhere (std::bad_alloc) taken as
// code 14, the same as the run's own text budget.
#include <gtest/gtest.h>

#include <new>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/report_run.h"
#include "app/run_options.h"
#include "base/step.h"
#include "platform/buffered_files.h"
#include "support/bulletin_lines.h"
#include "support/captured_lines.h"
#include "support/cfg_builder.h"
#include "support/fault_run.h"
#include "support/log_builder.h"
#include "support/test_support.h"

namespace logtaly {
namespace {

using testing::cfgText;
using testing::crlfLines;
using testing::tableOf;
using testing::textAt;

const std::string& OLD = testing::OLD_BULLETIN_TEXT;
constexpr const char* OLD_RIP = "OLD RIP\r\n";

const std::string THREE_CALLS = testing::threeCallsLog();

int runOn(Platform& platform, bool longLog = false) {
  RunOptions options;
  options.cfgPath = "LOGTALY.CFG";
  options.longLogMode = longLog;
  return runReport(platform, options);
}

TEST(RunLock, HeldElsewhereEndsTheRunInStep32WithTheOutputsUntouched) {
  for (const std::string held : {"OUT.BUL", "OUT.RIP"}) {
    for (const std::string append : {"N", "Y"}) {
      SCOPED_TRACE(held + " held, append " + append);
      testing::TestPlatform test;
      test.files.files["LOGTALY.CFG"] = cfgText({.append = append, .rip = "Y"});
      test.files.files["ACT.LOG"] = THREE_CALLS;
      test.files.files["OUT.BUL"] = OLD;
      test.files.files["OUT.RIP"] = OLD_RIP;
      // The RIP template would be read once the RIP file is opened.
      test.files.failOpen["LOGTALY.RIP"] = 99;
      test.files.locked.insert(held);
      EXPECT_EQ(runOn(test.platform), 1);
      const std::string line = "Error  55  occurred in line  32  on 12-25-1995 at 13:45:07!!";
      EXPECT_EQ(test.files.files["LOGTALY.ERR"], line + "\r\n");
      EXPECT_EQ(test.files.files["OUT.BUL"], OLD);
      EXPECT_EQ(test.files.files["OUT.RIP"], OLD_RIP);
      EXPECT_EQ(test.files.locked, std::set<std::string>{held});
    }
  }
}

// Records, at every open of an output and at the commit, whether its name
// was locked then.
class LockWatch : public MemoryFileSystem {
 public:
  std::vector<std::string> unlockedUses;
  std::unique_ptr<OutputFile> openForWriting(std::string_view path) override {
    note(path);
    return MemoryFileSystem::openForWriting(path);
  }
  std::unique_ptr<OutputFile> openForAppending(std::string_view path) override {
    note(path);
    return MemoryFileSystem::openForAppending(path);
  }
  void closeTogether(std::initializer_list<OutputFile*> outputs) override {
    note("OUT.BUL");
    note("OUT.RIP");
    MemoryFileSystem::closeTogether(outputs);
  }

 private:
  void note(std::string_view path) {
    if (locked.count(std::string(path)) == 0) unlockedUses.emplace_back(path);
  }
};

TEST(RunLock, IsHeldFromTheFirstOpenToTheCommitAndThenLetGo) {
  for (const bool longLog : {false, true}) {
    SCOPED_TRACE(longLog ? "/O" : "without /O");
    testing::TestPlatform test;
    LockWatch files;
    files.files["LOGTALY.CFG"] = cfgText({.append = "Y", .rip = "Y"});
    std::string log = "BBS up\r\n";
    for (int i = 0; i < 300; ++i) log += THREE_CALLS.substr(8);
    files.files["ACT.LOG"] = log;
    Platform platform{test.screen, test.keyboard, test.clock, test.memory, files, test.errors};
    EXPECT_EQ(runOn(platform, longLog), 0);
    EXPECT_TRUE(files.unlockedUses.empty());
    EXPECT_TRUE(files.locked.empty());
    EXPECT_EQ(crlfLines(files.files["OUT.BUL"]).back(), "@PAUSE@");
  }
}

// The run's text budget as memory that runs out by throwing, as the C++
// library does.
class ThrowingMemory : public MemoryInfo {
 public:
  explicit ThrowingMemory(std::size_t budget) : budget_(budget) {}
  std::int64_t freeBytes() override { return 500000; }
  void reserveText(std::size_t bytes) override {
    if (bytes > budget_) throw std::bad_alloc();
    budget_ -= bytes;
  }

 private:
  std::size_t budget_;
};

TEST(MemoryRunningOut, DuringTheScanWritesWhatWasReadAndWarns) {
  std::vector<std::string> fullTable;
  {
    testing::TestPlatform test;
    test.files.files["LOGTALY.CFG"] = cfgText();
    test.files.files["ACT.LOG"] = THREE_CALLS;
    ASSERT_EQ(runOn(test.platform), 0);
    fullTable = tableOf(test.files.files["OUT.BUL"]);
  }
  ASSERT_EQ(fullTable.size(), 3u);
  testing::TestPlatform test;
  ThrowingMemory memory(fullTable[0].size() + fullTable[1].size());
  Platform platform{test.screen, test.keyboard, test.clock, memory, test.files, test.errors};
  test.files.files["LOGTALY.CFG"] = cfgText();
  test.files.files["ACT.LOG"] = THREE_CALLS;
  EXPECT_EQ(runOn(platform), 0);
  EXPECT_FALSE(test.files.exists("LOGTALY.ERR"));
  EXPECT_EQ(tableOf(test.files.files["OUT.BUL"]),
            (std::vector<std::string>{fullTable[0], fullTable[1]}));
  EXPECT_EQ(textAt(test.screen, 14, 14, 54),
            " Trouble was encountered on reading the ACTIVITY log. ");
  EXPECT_EQ(textAt(test.screen, 16, 14, 54),
            "     may not be complete. Run with the /O option.     ");
}

// An output whose writes of the caller rows run out of memory.
class OutOfMemoryInRows : public OutputFile {
 public:
  explicit OutOfMemoryInRows(std::unique_ptr<OutputFile> file) : file_(std::move(file)) {}
  void write(std::string_view bytes) override {
    if (lastStep() == Step::WriteRows) throw std::bad_alloc();
    file_->write(bytes);
  }
  void flush() override { file_->flush(); }
  std::uint64_t length() override { return file_->length(); }
  void close() override { file_->close(); }
  void abandon() noexcept override { file_->abandon(); }

 private:
  std::unique_ptr<OutputFile> file_;
};

class RowsRunOutOfMemory : public MemoryFileSystem {
 public:
  std::unique_ptr<OutputFile> openForWriting(std::string_view path) override {
    return std::make_unique<OutOfMemoryInRows>(MemoryFileSystem::openForWriting(path));
  }
};

TEST(MemoryRunningOut, WhileWritingEndsWithTheErrorLineAndTheOldBulletin) {
  testing::TestPlatform test;
  RowsRunOutOfMemory files;
  files.files["LOGTALY.CFG"] = cfgText();
  files.files["ACT.LOG"] = THREE_CALLS;
  files.files["OUT.BUL"] = OLD;
  Platform platform{test.screen, test.keyboard, test.clock, test.memory, files, test.errors};
  EXPECT_EQ(runOn(platform), 1);
  EXPECT_EQ(files.files["LOGTALY.ERR"],
            "Error  14  occurred in line  49  on 12-25-1995 at 13:45:07!!\r\n");
  EXPECT_EQ(files.files["OUT.BUL"], OLD);
}

// Standard error whose first line runs out of memory.
class FirstLineRunsOutOfMemory : public CapturedLines {
 public:
  void writeLine(std::string_view utf8Text) override {
    if (!failed_) {
      failed_ = true;
      throw std::bad_alloc();
    }
    CapturedLines::writeLine(utf8Text);
  }

 private:
  bool failed_ = false;
};

// After the bulletin is complete the run is still past writing: memory running
// out while it names what the bulletin lacks ends with the error line, and the
// bulletin is not written a second time.
TEST(MemoryRunningOut, AfterTheBulletinIsWrittenEndsWithTheErrorLineAndOneReport) {
  testing::TestPlatform test;
  FirstLineRunsOutOfMemory errors;
  test.files.files["LOGTALY.CFG"] = cfgText({.append = "Y"});
  // The log ends inside the third call: a call counted without a row.
  test.files.files["ACT.LOG"] = THREE_CALLS.substr(0, THREE_CALLS.rfind("11:10"));
  test.files.files["OUT.BUL"] = OLD;
  Platform platform{test.screen, test.keyboard, test.clock, test.memory, test.files, errors};
  EXPECT_EQ(runOn(platform), 1);
  EXPECT_EQ(test.files.files["LOGTALY.ERR"],
            "Error  14  occurred in line  47  on 12-25-1995 at 13:45:07!!\r\n");
  const std::string& bulletin = test.files.files["OUT.BUL"];
  EXPECT_EQ(bulletin.find("@CLS@"), bulletin.rfind("@CLS@")) << "one report appended";
  EXPECT_EQ(bulletin.substr(0, OLD.size()), OLD);
}

// A RIP template whose reading runs out of memory.
class TemplateOutOfMemory : public MemoryFileSystem {
 public:
  std::unique_ptr<InputFile> openForReading(std::string_view path) override {
    if (path != "LOGTALY.RIP") return MemoryFileSystem::openForReading(path);
    struct Throwing : ByteSource {
      std::size_t read(char*, std::size_t) override { throw std::bad_alloc(); }
    };
    return std::make_unique<BufferedInputFile>(std::make_unique<Throwing>(), 256);
  }
};

TEST(MemoryRunningOut, InTheRipTemplateGivesTheBuiltInPreamble) {
  testing::TestPlatform test;
  TemplateOutOfMemory files;
  files.files["LOGTALY.CFG"] = cfgText({.rip = "Y"});
  files.files["ACT.LOG"] = THREE_CALLS;
  files.files["LOGTALY.RIP"] = "!|TEMPLATE\r\n";
  Platform platform{test.screen, test.keyboard, test.clock, test.memory, files, test.errors};
  EXPECT_EQ(runOn(platform), 0);
  EXPECT_FALSE(files.exists("LOGTALY.ERR"));
  const std::vector<std::string> rip = crlfLines(files.files["OUT.RIP"]);
  ASSERT_GE(rip.size(), 7u);
  EXPECT_EQ(rip[0], "!|1K|*|w05082C0Z11|1B0000020PVO040F000F080100000F07000000|Y00000100");
  EXPECT_EQ(rip.back(), "@PAUSE@");
}

}  // namespace
}  // namespace logtaly
