// The caller row: one 79-column coloured line of the caller table per
// finished call, stored in the row buffer, and the row limit applied after it.
#pragma once

#include <string>
#include <string_view>

#include "app/run_context.h"

namespace logtaly {

enum class RowLimit {
  Continue,       // back to the scan, between calls
  HandOverBatch,  // "/O": a batch is ready for the writer
  StopReading,    // without "/O": the 249th row was stored; logTooLong is set
};

// The three info cells joined (carrier drop; new user; exceeded, sleep or
// forced off), from the call's flags.
std::string flagCellsFor(const CallRecord& call);

// The row text of `call` with its flagText as it stands: 79 visible columns,
// ending in MINS (DAILY) or DATE (`entireScope`).
std::string buildCallerRow(const CallRecord& call, bool entireScope);

// Builds the row of the call just ended, stores it in its slot and applies the
// row limit. `endLine` is the upper-cased line that ended the call (the DAILY
// minutes look-up reads it again).
RowLimit composeCallerRow(RunContext& run, std::string_view endLine);

}  // namespace logtaly
