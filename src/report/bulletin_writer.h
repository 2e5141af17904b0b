// The writing stage: the bulletin file (and the RIP file when asked), from the
// header block through the caller table to the statistics and "@PAUSE@", and
// the closing messages of the status screen.
#pragma once

#include "app/run_context.h"

namespace logtaly {

enum class WriterResult {
  BatchWritten,  // "/O": a batch was written; the scan goes on between calls
  RunEnded,      // the bulletin is complete and the run is over
};

// Enters the writing stage. `batchHandOver` is true when the scan stopped
// because a batch of rows is ready (and the log has not ended).
WriterResult writeBulletin(RunContext& run, bool batchHandOver);

}  // namespace logtaly
