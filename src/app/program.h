// SPDX-License-Identifier: MIT
// The program: reads the command tail and runs the editor or a report.
#pragma once

#include <string_view>

#include "app/report_day.h"
#include "app/run_summary.h"
#include "platform/platform.h"

namespace logtaly {

// Returns the exit status. `reportDay` is the day a DAILY run reports;
// `summary`, when given, gets what a report run did.
int runProgram(std::string_view commandTail, Platform& platform, const ReportDay& reportDay = {},
               RunSummary* summary = nullptr);

}  // namespace logtaly
