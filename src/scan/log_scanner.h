// The scan: walks the ACTIVITY log line by line through the call state
// machine, counts every event, has each finished call turned into a row, and
// keeps the status screen moving.
#pragma once

#include "app/run_context.h"

namespace logtaly {

// Why the scan handed over to the writing stage.
enum class ScanStop {
  EndOfLog,       // the log ended (between calls, or inside a call)
  TodayNotFound,  // DAILY: today's date is not in the log
  RowLimit,       // without "/O": the 249th row was stored (logTooLong set)
  BatchFull,      // with "/O": a batch of rows is ready; the scan resumes after it
};

// Runs the scan from run.scan.phase until the writing stage is due.
// DateSearch starts the DAILY date search at the log's second line;
// FirstHeader starts with header work on run.firstHeaderLine (ENTIRE);
// BetweenCalls goes on after a batch was written.
ScanStop scanLog(RunContext& run);

}  // namespace logtaly
