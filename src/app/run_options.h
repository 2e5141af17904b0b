// SPDX-License-Identifier: MIT
// What the command line selected, set once before the run starts.
#pragma once

#include <string>

#include "app/report_day.h"

namespace logtaly {

struct RunOptions {
  // The CFG file to load, upper-cased as typed; for the editor, the one
  // named beside "/C" (empty when none is).
  std::string cfgPath;
  bool newConfig = false;    // "/N": the editor ignores an existing LOGTALY.CFG
  bool longLogMode = false;  // "/O": long logs are written in batches
  bool editor = false;       // "/C": run the configuration editor instead
  // --date or --yesterday: the day a DAILY run reports (ENTIRE runs and the
  // editor do not use it).
  ReportDay reportDay;
};

}  // namespace logtaly
