// SPDX-License-Identifier: MIT
// The report run: the fixed order of stages from the status screen to the
// closing messages, with the error trap deciding what follows a failure.
#pragma once

#include "app/run_options.h"
#include "app/run_summary.h"
#include "platform/platform.h"

namespace logtaly {

// Returns the exit status: 0 when the bulletin was written, 1 when the run
// ended on a failure message or an error line. `summary`, when given, gets
// what the run did.
int runReport(Platform& platform, const RunOptions& options, RunSummary* summary = nullptr);

}  // namespace logtaly
