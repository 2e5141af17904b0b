// SPDX-License-Identifier: MIT
// A run that runs out of memory says so, through the real executable under
// an address-space limit: a CFG value too large for memory is code 14 in
// the step that reads it, not a CFG file with too few values; and under
// every tight limit the program ends in order, with the error line of code
// 14 or "logtaly: out of memory", never with a fixed message that blames a
// file and never by a signal.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "run_fixtures.h"

namespace logtaly::testing {
namespace {

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer reserves more address space than any limit here.
constexpr bool SANITIZED = true;
#else
constexpr bool SANITIZED = false;
#endif

// The first line of `text`, without its line feed.
std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// Whether `line` is the error line of code 14 in a step of the run.
bool isCode14(const std::string& line) {
  for (int step : {5, 6, 15, 200, 210, 32, 48, 1800, 1899, 1900, 1950, 46, 49, 47}) {
    if (isErrorLine(line, 14, step)) return true;
  }
  return false;
}

// Runs the program in `dir` under an address-space limit of `bytes`, its
// standard output and error kept in files of `streams`.
RunResult runLimited(const TempDir& dir, const TempDir& streams, unsigned long bytes) {
  const std::string out = streams.file("out");
  const std::string err = streams.file("err");
  const pid_t child = startLogtaly(dir.path(), {}, [&out, &err, bytes] {
    ::dup2(::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDOUT_FILENO);
    ::dup2(::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDERR_FILENO);
    limitResource(RLIMIT_AS, bytes);
  });
  RunResult result;
  result.status = waitForChild(child);
  result.output = streams.read("out");
  result.errors = streams.read("err");
  return result;
}

TEST(LowMemory, ACfgValueTooLargeForMemoryIsCode14InStep6) {
  if (SANITIZED) GTEST_SKIP() << "the address sanitizer reserves more address space than the limit";
  const CfgValues settings = ENTIRE_RUN;
  TempDir dir;
  {
    // The BBS name, 64 MiB of it, under a limit of 48 MiB.
    std::ofstream cfg(dir.file("LOGTALY.CFG"), std::ios::binary);
    cfg << settings.activityLog << "\r\n";
    const std::string block(1 << 20, 'B');
    for (int i = 0; i < 64; ++i) cfg << block;
    cfg << "\r\nJoe Sysop\r\n" << settings.output << "\r\nY\r\nN\r\nE\r\nN\r\nY\r\n";
  }
  dir.write(settings.activityLog, logOfCalls(3));
  TempDir streams;
  const RunResult result = runLimited(dir, streams, 48ul << 20);
  EXPECT_EQ(result.status, 1);
  EXPECT_TRUE(isErrorLine(firstLine(result.errors), 14, 6)) << result.errors;
  EXPECT_EQ(result.output.find("Config file problems"), std::string::npos) << result.output;
  const std::string logged = dir.read("LOGTALY.ERR");
  EXPECT_TRUE(isErrorLine(logged.substr(0, logged.find("\r\n")), 14, 6)) << logged;
  EXPECT_FALSE(dir.exists(settings.output));
}

TEST(LowMemory, EveryTightLimitEndsInOrder) {
  if (SANITIZED) GTEST_SKIP() << "the address sanitizer reserves more address space than the limit";
  const CfgValues settings{.scope = "E", .rip = "Y"};
  const std::string log = logOfCalls(3);
  int ranOut = 0;
  int done = 0;
  // From below what the program needs to be loaded to well above what it
  // needs to run, in steps finer than any of its allocations.
  for (unsigned long kib = 2048; kib <= 12288; kib += 32) {
    SCOPED_TRACE(std::to_string(kib) + " KiB");
    TempDir dir;
    dir.write("LOGTALY.CFG", cfgText(settings));
    dir.write(settings.activityLog, log);
    TempDir streams;
    const RunResult result = runLimited(dir, streams, kib << 10);
    const std::string line = firstLine(result.errors);
    if (result.status == 127) {
      // The dynamic loader could not map the C library: the program never ran.
      continue;
    }
    if (result.status == 0) {
      ++done;
      EXPECT_EQ(result.errors, "");
      EXPECT_EQ(namesIn(dir.path()),
                (std::vector<std::string>{"ACT.LOG", "LOGTALY.CFG", "OUT.BUL", "OUT.RIP"}));
      continue;
    }
    ++ranOut;
    ASSERT_EQ(result.status, 1) << result.errors;
    if (line == "logtaly: out of memory") {
      EXPECT_EQ(result.errors, line + "\n");
    } else {
      EXPECT_TRUE(isCode14(line)) << result.errors;
    }
    // Whatever the run made is gone; LOGTALY.ERR holds the error line when
    // there was memory enough to write it (the trap may have run out while
    // writing it: then it is empty).
    for (const std::string& name : namesIn(dir.path())) {
      EXPECT_TRUE(name == "ACT.LOG" || name == "LOGTALY.CFG" || name == "LOGTALY.ERR") << name;
    }
    if (dir.exists("LOGTALY.ERR")) {
      const std::string logged = dir.read("LOGTALY.ERR");
      EXPECT_TRUE(logged.empty() || isCode14(logged.substr(0, logged.size() - 2))) << logged;
    }
  }
  EXPECT_GT(done, 0);
  EXPECT_GT(ranOut, 0);
}

}  // namespace
}  // namespace logtaly::testing
