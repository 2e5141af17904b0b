// SPDX-License-Identifier: MIT
// The writing stage of a report run: the RIP file (when asked), the status
// screen's writing line, the table division, the bulletin from the header
// block to the footer, and the closing screen.
#pragma once

#include "app/run_context.h"

namespace logtaly {

enum class WritingResult {
  BatchWritten,  // "/O": a batch was written; the scan goes on between calls
  RunEnded,      // the bulletin is complete and the run is over
};

// `batchHandOver` is true when the scan
// stopped because a batch of rows is ready (and the log has not ended): the
// rows are written into the open files, the buffer counts from slot 1 again,
// and BatchWritten is returned. The first write opens the files and writes
// the header; later ones add rows only. Otherwise the footer follows, the
// files are closed and the closing messages shown.
WritingResult writeReport(RunContext& run, bool batchHandOver);

}  // namespace logtaly
