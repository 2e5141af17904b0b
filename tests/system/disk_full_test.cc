// SPDX-License-Identifier: MIT
// A full disk while the bulletin is written: the failure is logged with code
// 61 in the step that wrote (46 header, 49 rows, 47 footer), shown at the
// cursor, and the bulletin a previous run left stays as it was, whether the
// new one replaces it or is appended to it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/report_run.h"
#include "app/run_options.h"
#include "errors/error_log.h"
#include "report/report_test_text.h"
#include "run_fixtures.h"
#include "support/fault_run.h"
#include "support/test_support.h"

namespace logtaly {
namespace {

using testing::cfgText;
using testing::crlfLines;
using testing::isErrorLine;
using testing::outputRows;
using testing::RunResult;
using testing::TempDir;

const std::string& OLD_BULLETIN = testing::OLD_BULLETIN_TEXT;
const std::string& EARLIER_ERROR = testing::EARLIER_ERROR_LINE;

// The error line of the test platform's fixed clock.
std::string errorLineAt(int code, int step) {
  return "Error  " + std::to_string(code) + "  occurred in line  " + std::to_string(step) +
         "  on 12-25-1995 at 13:45:07!!";
}

// The error log on a disk of its own: opening it gives the in-memory disk its
// room back, so the full bulletin disk does not keep the error line out.
class ErrorLogOnItsOwnDisk : public FileSystem {
 public:
  explicit ErrorLogOnItsOwnDisk(MemoryFileSystem& disk) : disk_(disk) {}
  std::unique_ptr<InputFile> openForReading(std::string_view path) override {
    return disk_.openForReading(path);
  }
  std::unique_ptr<OutputFile> openForWriting(std::string_view path) override {
    return disk_.openForWriting(path);
  }
  std::unique_ptr<OutputFile> openForAppending(std::string_view path) override {
    return disk_.openForAppending(path);
  }
  std::unique_ptr<OutputFile> openLogForAppending(std::string_view path) override {
    if (path == ERROR_LOG_NAME) disk_.diskSpace = static_cast<std::size_t>(-1);
    return disk_.openLogForAppending(path);
  }
  void deleteFile(std::string_view path) override { disk_.deleteFile(path); }
  void closeTogether(std::initializer_list<OutputFile*> outputs) override {
    disk_.closeTogether(outputs);
  }
  std::unique_ptr<FileLock> lockForWriting(const std::vector<std::string>& paths) override {
    return disk_.lockForWriting(paths);
  }
  void checkFolderOf(std::string_view path) override { disk_.checkFolderOf(path); }
  ProbeResult probeForWriting(std::string_view path) override {
    return disk_.probeForWriting(path);
  }
  bool sameFile(std::string_view first, std::string_view second) override {
    return disk_.sameFile(first, second);
  }

 private:
  MemoryFileSystem& disk_;
};

struct InMemoryRun {
  explicit InMemoryRun(const std::string& append) {
    test.files.files["LOGTALY.CFG"] = cfgText({.append = append});
    test.files.files["ACT.LOG"] = testing::logOfCalls(3);
  }
  int run() {
    RunOptions options;
    options.cfgPath = "LOGTALY.CFG";
    return runReport(platform, options);
  }
  testing::TestPlatform test;
  ErrorLogOnItsOwnDisk files{test.files};
  Platform platform{test.screen, test.keyboard, test.clock, test.memory, files, test.errors};
};

// Sizes of a bulletin of `calls` rows: its header block (the ten lines up to
// the table's top edge), the header with the rows, and the whole, from a run
// with room enough.
struct ReportSizes {
  std::size_t header = 0;
  std::size_t withRows = 0;
  std::size_t total = 0;
};

ReportSizes sizesOf(const std::string& bulletin, std::size_t calls) {
  const std::vector<std::string> lines = crlfLines(bulletin);
  ReportSizes sizes;
  for (std::size_t i = 0; i < 10 + calls && i < lines.size(); ++i) {
    (i < 10 ? sizes.header : sizes.withRows) += lines[i].size() + 2;
  }
  sizes.withRows += sizes.header;
  sizes.total = bulletin.size();
  return sizes;
}

TEST(DiskFull, InMemoryEachWritingStepIsLoggedAndTheOldBulletinKept) {
  ReportSizes sizes;
  {
    InMemoryRun good("N");
    ASSERT_EQ(good.run(), 0);
    sizes = sizesOf(good.test.files.files["OUT.BUL"], 3);
  }
  ASSERT_GT(sizes.header, 0u);
  struct Case {
    std::size_t diskSpace;
    int step;
  };
  // The header is flushed at the end of step 46, the rows at the end of 49,
  // the footer when the file is closed in 47.
  const Case cases[] = {{sizes.header - 1, 46}, {sizes.header + 1, 49}, {sizes.total - 1, 47}};
  for (const std::string append : {"N", "Y"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE("append " + append + ", step " + std::to_string(c.step));
      InMemoryRun r(append);
      r.test.files.files["OUT.BUL"] = OLD_BULLETIN;
      r.test.files.files["LOGTALY.ERR"] = EARLIER_ERROR;
      r.test.files.diskSpace = c.diskSpace;
      EXPECT_EQ(r.run(), 1);
      const std::string line = errorLineAt(61, c.step);
      EXPECT_EQ(r.test.files.files["LOGTALY.ERR"], EARLIER_ERROR + line + "\r\n");
      EXPECT_EQ(r.test.files.files["OUT.BUL"], OLD_BULLETIN);
      // At the cursor, which "Now writing File: " left at row 12.
      EXPECT_EQ(testing::textAt(r.test.screen, 12, 1, static_cast<int>(line.size())), line);
      EXPECT_EQ(r.test.screen.cursorRow(), 13);
    }
  }
}

// The error log holds the earlier line and then exactly one error line.
::testing::AssertionResult loggedOnce(const std::string& log, int code, int step) {
  const std::string earlier = EARLIER_ERROR;
  if (log.rfind(earlier, 0) != 0 || log.size() < earlier.size() + 2 ||
      log.compare(log.size() - 2, 2, "\r\n") != 0) {
    return ::testing::AssertionFailure() << "error log: " << log;
  }
  return isErrorLine(log.substr(earlier.size(), log.size() - earlier.size() - 2), code, step);
}

TEST(DiskFull, DeviceFullFailsInTheHeaderStep) {
  for (const std::string append : {"N", "Y"}) {
    SCOPED_TRACE("append " + append);
    TempDir dir;
    dir.write("LOGTALY.CFG", cfgText({.output = "/dev/full", .append = append, .scope = "E"}));
    dir.write("ACT.LOG", testing::logOfCalls(3));
    dir.write("LOGTALY.ERR", EARLIER_ERROR);
    const RunResult result = testing::runLogtaly(dir.path(), {});
    EXPECT_EQ(result.status, 1);
    const std::string log = dir.read("LOGTALY.ERR");
    EXPECT_TRUE(loggedOnce(log, 61, 46));
    const std::vector<std::string> rows = outputRows(result.output);
    ASSERT_GE(rows.size(), 12u);
    EXPECT_EQ(rows[11].rfind(log.substr(17, log.size() - 19), 0), 0u) << rows[11];
  }
}

// Limits the size of every file written by this process and its children,
// with the signal ignored so that a write past the limit fails as a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    oldHandler_ = ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    ::signal(SIGXFSZ, oldHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  sighandler_t oldHandler_ = SIG_DFL;
};

// The real file system: a replaced bulletin is written under a temporary name
// that is removed on failure, an appended one is cut back to its old length.
// The limit also cuts the program's screen output short, which the run
// ignores; only the files are looked at.
TEST(DiskFull, RealFileInEachWritingStepKeepsTheOldBulletin) {
  const int CALLS = 3;
  ReportSizes sizes;
  {
    TempDir dir;
    dir.write("LOGTALY.CFG", cfgText(testing::ENTIRE_RUN));
    dir.write("ACT.LOG", testing::logOfCalls(CALLS));
    ASSERT_EQ(testing::runLogtaly(dir.path(), {}).status, 0);
    sizes = sizesOf(dir.read("OUT.BUL"), CALLS);
  }
  const std::size_t inRows = (sizes.header + sizes.withRows) / 2;
  struct Case {
    std::size_t fileSize;  // of the new report's part of the file
    int step;
  };
  const Case cases[] = {{sizes.header / 2, 46}, {inRows, 49}, {sizes.total - 1, 47}};
  for (const std::string append : {"N", "Y"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE("append " + append + ", step " + std::to_string(c.step));
      TempDir dir;
      dir.write("LOGTALY.CFG", cfgText({.append = append, .scope = "E"}));
      dir.write("ACT.LOG", testing::logOfCalls(CALLS));
      dir.write("OUT.BUL", OLD_BULLETIN);
      dir.write("LOGTALY.ERR", EARLIER_ERROR);
      const std::size_t before = append == "Y" ? std::string(OLD_BULLETIN).size() : 0;
      RunResult result;
      {
        FileSizeLimit limit(before + c.fileSize);
        result = testing::runLogtaly(dir.path(), {});
      }
      EXPECT_EQ(result.status, 1);
      EXPECT_TRUE(loggedOnce(dir.read("LOGTALY.ERR"), 61, c.step));
      EXPECT_EQ(dir.read("OUT.BUL"), OLD_BULLETIN);
      EXPECT_EQ(testing::namesIn(dir.path()),
                (std::vector<std::string>{"ACT.LOG", "LOGTALY.CFG", "LOGTALY.ERR", "OUT.BUL"}));
    }
  }
}

}  // namespace
}  // namespace logtaly
