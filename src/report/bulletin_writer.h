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

// Enters the writing stage (steps 32, 45, 48, 46, 49, 47). `batchHandOver` is
// true when the scan stopped because a batch of rows is ready (and the log
// has not ended): the rows are written into the open files, the buffer is
// emptied and counts from slot 1 again (run.scan.batchBase = callCount), and
// BatchWritten is returned. The first write opens the files and writes the
// header; later ones add rows only. Otherwise the footer follows, the files
// are closed, the closing messages are shown and RunEnded is returned.
// Rows are slots 1 to callCount - batchBase (at most 300).
WriterResult writeBulletin(RunContext& run, bool batchHandOver);

}  // namespace logtaly
