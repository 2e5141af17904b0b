// SPDX-License-Identifier: MIT
#include "app/writing_stage.h"

#include "base/error_codes.h"
#include "base/failure.h"
#include "base/named_steps.h"
#include "base/step.h"
#include "config/run_files.h"
#include "errors/error_trap.h"
#include "report/bulletin_writer.h"
#include "report/rip_writer.h"
#include "report/table_division.h"

namespace logtaly {

namespace {

// The RIP file and its preamble, in their own steps; the writing stage goes on
// in its own after them, after a template given up too.
void startRipFile(RunContext& run) {
  const StepScope writingGoesOn;
  FileSystem& files = run.platform.files;
  openRipFile(files, run.config, run.files.report);
  try {
    copyRipTemplate(files, run.files.report);
  } catch (...) {
    // Resume point: a template that cannot be opened or read (memory running
    // out included, as code 14) gives way to the built-in preamble when the
    // trap says so.
    const Failure failure = caughtFailure();
    if (decideAfterFailure(failure, RunStage::ReportWriting) != TrapAction::WriteRipPreamble) throw;
    writeBuiltInRipPreamble(run.header, run.files.report);
  }
}

}  // namespace

WritingResult writeReport(RunContext& run, bool batchHandOver) {
  passStep(Step::StartWriting);
  // Files are opened, and the header written, once per run; later batches
  // only add rows to them.
  const bool firstWrite = !run.batchWritten;
  // An output that is one of the run's inputs (the CFG file, the log, the RIP
  // template, the error log) would be read and overwritten at once, or grow
  // by a report each run: refused as a bad output file before anything is
  // locked or opened.
  if (firstWrite && anOutputIsAnInput(run.platform.files, run.config, run.options.cfgPath)) {
    failInStep(ERR_BAD_FILE_NAME, Step::RefuseOutputName);
  }
  // Another run writing the same bulletin is waited for, and holds it off in
  // turn until this run ends.
  if (firstWrite) run.files.lock = run.platform.files.lockForWriting(outputNames(run.config));
  if (firstWrite && run.config.switches.writeRip) {
    // The RIP file would be the bulletin itself: refused as a bad output file
    // before either is opened.
    if (ripNameIsBulletin(run.config.outputPath))
      failInStep(ERR_BAD_FILE_NAME, Step::RefuseOutputName);
    startRipFile(run);
  }
  run.status.showWritingStarted(run.todayNotFound, run.config.outputPath);

  const int slots = run.collector.slotsToWrite(run.stats.callCount);
  divideTable(run.rows, slots, run.collector.boxEnd(batchHandOver, slots));
  const bool noCalls = run.stats.callCount == 0;
  if (firstWrite) {
    openBulletin(run.platform.files, run.config, run.files.report);
    writeHeaderBlock(run.header, noCalls, run.files.report);
  }
  if (!firstWrite || !noCalls) writeRows(run.rows, slots, run.files.report);
  if (batchHandOver) {
    run.batchWritten = true;
    run.collector.startNextBatch(run.stats.callCount);
    run.status.showBatchWritten();
    return WritingResult::BatchWritten;
  }
  writeFooter(run.platform.files, run.header, run.stats, run.config, run.files.report);
  run.status.showRunEnded(run.logTooLong, noCalls, run.config.outputPath);
  run.files.closeAll();
  return WritingResult::RunEnded;
}

}  // namespace logtaly
