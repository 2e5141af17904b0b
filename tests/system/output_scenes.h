// SPDX-License-Identifier: MIT
// The scenes of the output tests that inject faults or kill runs: a run's
// directory with the CFG file and the log at the top, an old bulletin and
// RIP file in BBS/ (written by each of the three ways an existing output is
// written), and $TMPDIR a directory of its own.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "report/report_test_text.h"
#include "run_fixtures.h"
#include "support/fault_injection.h"

namespace logtaly::testing {

inline const std::string& OLD = OLD_BULLETIN_TEXT;
inline const std::string OLD_RIP = "OLD RIP\r\n";

inline SystemFault fault(const std::string& calls, const std::string& path, const std::string& at,
                         int error) {
  SystemFault f;
  f.calls = calls;
  f.path = path;
  f.at = at;
  f.error = error;
  return f;
}

// The three ways an existing output is written.
enum class Way { Beside, ReadOnlyDirectory, OtherHardLink };

inline const char* nameOf(Way way) {
  switch (way) {
    case Way::Beside:
      return "temporary file beside it";
    case Way::ReadOnlyDirectory:
      return "copied in, directory without write bit";
    case Way::OtherHardLink:
      return "copied in, another hard link";
  }
  return "";
}

inline constexpr Way ALL_WAYS[] = {Way::Beside, Way::ReadOnlyDirectory, Way::OtherHardLink};

// A run's directory: the CFG file and log at the top, the bulletin and the
// RIP file (old ones, and a RIP file asked for) in BBS/.
struct OutputScene {
  TempDir dir;
  CfgValues settings;
  std::string log;
  Report report;

  OutputScene(Way way, const std::string& append, int calls = 60) : way_(way) {
    settings = CfgValues{.output = "BBS/OUT.BUL", .append = append, .scope = "E", .rip = "Y"};
    log = logOfCalls(calls);
    report = referenceReport(settings, log, {"/O"});
    dir.write("LOGTALY.CFG", cfgText(settings));
    dir.write("ACT.LOG", log);
    EXPECT_EQ(::mkdir(dir.file("tmp").c_str(), 0700), 0);
    EXPECT_EQ(::mkdir(dir.file("BBS").c_str(), 0755), 0);
    dir.write("BBS/OUT.BUL", OLD);
    dir.write("BBS/OUT.RIP", OLD_RIP);
    if (way == Way::OtherHardLink) {
      EXPECT_EQ(::link(dir.file("BBS/OUT.BUL").c_str(), dir.file("BBS/BUL.LNK").c_str()), 0);
      EXPECT_EQ(::link(dir.file("BBS/OUT.RIP").c_str(), dir.file("BBS/RIP.LNK").c_str()), 0);
    }
    if (way == Way::ReadOnlyDirectory) {
      EXPECT_EQ(::chmod(dir.file("BBS").c_str(), 0555), 0);
    }
  }
  ~OutputScene() { ::chmod(dir.file("BBS").c_str(), 0755); }

  bool appending() const { return settings.append == "Y"; }
  std::string newBulletin() const { return appending() ? OLD + report.bulletin : report.bulletin; }
  std::string newRip() const { return appending() ? OLD_RIP + report.rip : report.rip; }
  std::string bulletin() const { return dir.read("BBS/OUT.BUL"); }
  std::string rip() const { return dir.read("BBS/OUT.RIP"); }
  std::string errorLog() const {
    const std::string text = dir.exists("LOGTALY.ERR") ? dir.read("LOGTALY.ERR") : "";
    return text.size() >= 2 ? text.substr(0, text.size() - 2) : text;
  }

  // The folder of the runs' undo records, and what is in it.
  std::string recordFolder() const { return dir.file("state/logtaly"); }
  std::vector<std::string> recordsLeft() const {
    return dir.exists("state/logtaly") ? namesIn(recordFolder()) : std::vector<std::string>{};
  }

  // The names a run leaves in BBS/: the outputs and their other links.
  std::vector<std::string> outputNames() const {
    if (way_ == Way::OtherHardLink) return {"BUL.LNK", "OUT.BUL", "OUT.RIP", "RIP.LNK"};
    return {"OUT.BUL", "OUT.RIP"};
  }

  pid_t start(const SystemFault& fault, const ChildSetup& more = {}) const {
    const std::string temporary = dir.file("tmp");
    const std::string state = dir.file("state");
    return startLogtaly(dir.path(), {"/O"}, [&fault, &more, temporary, state] {
      ::dup2(STDOUT_FILENO, STDERR_FILENO);
      ::setenv("TMPDIR", temporary.c_str(), 1);
      ::setenv("XDG_STATE_HOME", state.c_str(), 1);
      if (!fault.calls.empty()) injectSystemFault(fault);
      if (more) more();
    });
  }
  int run(const SystemFault& fault, const ChildSetup& more = {}) const {
    return waitForChild(start(fault, more), 10);
  }
  int run() const { return run(SystemFault{}); }
  // As run, with what the run wrote on standard error in `said`.
  int run(const SystemFault& fault, std::string& said, const ChildSetup& more = {}) const {
    const std::string file = dir.file("SAID");
    const int status = run(fault, [&file, &more] {
      const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
      ::dup2(fd, STDERR_FILENO);
      if (more) more();
    });
    said = dir.read("SAID");
    ::unlink(file.c_str());
    return status;
  }
  // A setup that gives the run other folders: `tmpdir` for $TMPDIR and,
  // where given, `state` for $XDG_STATE_HOME (names in the scene's directory).
  ChildSetup inOtherFolders(const std::string& tmpdir, const std::string& state = {}) const {
    const std::string temporary = dir.file(tmpdir);
    const std::string records = state.empty() ? std::string() : dir.file(state);
    ::mkdir(temporary.c_str(), 0700);
    return [temporary, records] {
      ::setenv("TMPDIR", temporary.c_str(), 1);
      if (!records.empty()) ::setenv("XDG_STATE_HOME", records.c_str(), 1);
    };
  }

 private:
  Way way_;
};

}  // namespace logtaly::testing
