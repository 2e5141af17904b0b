// SPDX-License-Identifier: MIT
// Small fixtures for running the real program on a directory: its settings,
// a log of numbered calls, and the reference report of a log.
#pragma once

#include <filesystem>
#include <string>

#include "support/cfg_builder.h"
#include "support/fault_run.h"
#include "support/log_builder.h"
#include "support/process_runs.h"
#include "support/test_support.h"

namespace logtaly::testing {

// The settings of the runs of the real program: the usual test run read
// whole, as the program reads the machine's clock and the logs here are of
// 12/25/95.
inline const CfgValues ENTIRE_RUN{.scope = "E"};

// `calls` calls of callers named `who` 0, 1, ..., all dated 12/25/95.
inline std::string logOfCalls(int calls, const std::string& who = "CALLER") {
  LogText log;
  log.line("BBS up");
  for (int i = 0; i < calls; ++i) log.call({.name = who + " " + std::to_string(i)});
  return log.text();
}

// The bulletin (and RIP file, when asked for) that `settings` make of `log`
// in a fresh directory (with `ripTemplate` as LOGTALY.RIP where one is
// given), replacing: what an append adds.
struct Report {
  std::string bulletin;
  std::string rip;
};

inline Report referenceReport(CfgValues settings, const std::string& log,
                              const std::vector<std::string>& arguments = {},
                              const std::string& ripTemplate = {}) {
  TempDir dir;
  settings.append = "N";
  const std::size_t slash = settings.output.rfind('/');
  if (slash != std::string::npos) {
    std::filesystem::create_directories(dir.file(settings.output.substr(0, slash)));
  }
  dir.write("LOGTALY.CFG", cfgText(settings));
  dir.write(settings.activityLog, log);
  if (!ripTemplate.empty()) dir.write("LOGTALY.RIP", ripTemplate);
  const int status = waitForChild(startLogtaly(dir.path(), arguments));
  EXPECT_EQ(status, 0) << "the reference run failed";
  Report report{dir.read(settings.output), ""};
  if (settings.rip == "Y") {
    const std::string& out = settings.output;
    report.rip = dir.read(out.substr(0, out.rfind('.')) + ".RIP");
  }
  return report;
}

}  // namespace logtaly::testing
