// SPDX-License-Identifier: MIT
// Faults made by the system under a run of the real executable: the fault
// library (system_faults.cc) loaded into the child, told which calls to fail.
#pragma once

#include <string>

namespace logtaly::testing {

// As SystemFault::error: the run is killed (SIGKILL) at the call.
constexpr int KILL_AT_CALL = -9;

struct SystemFault {
  std::string calls;     // "stat,rename", or "all"
  std::string path;      // only calls on paths holding this text; empty: any
  std::string at = "1";  // the counted call that fails, "each" or "every"
  int error = 0;         // the errno; 0 only counts the calls; KILL_AT_CALL
  std::string report;    // a file that gets the number of calls counted
};

// For a ChildSetup: loads the fault library into the program started next.
void injectSystemFault(const SystemFault& fault);

// What a run with `report` set wrote: the calls counted (-1 when it wrote
// nothing) and the name of the call that failed ("none").
struct FaultReport {
  long calls = -1;
  std::string failed;
};
FaultReport readFaultReport(const std::string& report);

}  // namespace logtaly::testing
