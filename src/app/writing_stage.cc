// SPDX-License-Identifier: MIT
#include "app/writing_stage.h"

#include "base/error_codes.h"
#include "base/failure.h"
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
void startRipFile(const WritingStage& stage) {
  const StepScope writingGoesOn;
  try {
    openRipFile(stage.fileSystem, stage.config, stage.files.report);
  } catch (...) {
    // The RIP file lies beside the bulletin and is opened first: the
    // bulletin's folder is looked for before its failure counts, so a folder
    // that does not exist is the bulletin's failure, as without a RIP file.
    {
      const StepScope bulletinFolder(Step::FindBulletinFolder);
      stage.fileSystem.checkFolderOf(stage.config.outputPath);
    }
    throw;
  }
  try {
    copyRipTemplate(stage.fileSystem, stage.files.report);
  } catch (...) {
    // Resume point: a template that cannot be opened or read (memory running
    // out included, as code 14) gives way to the built-in preamble when the
    // trap says so.
    const Failure failure = caughtFailure();
    if (decideAfterFailure(failure, RunStage::ReportWriting) != TrapAction::WriteRipPreamble) throw;
    writeBuiltInRipPreamble(stage.header, stage.files.report);
  }
}

// The outputs opened at the first write (the header block written), the
// writing line, then the rows stored so far, the table divided into boxes.
// Later writes add rows to the open outputs only. `batchHandOver`: the scan
// stopped at a full batch.
void writeRowsSoFar(const WritingStage& stage, bool batchHandOver, bool todayNotFound) {
  passStep(Step::StartWriting);
  const bool firstWrite = !stage.files.outputsOpen();
  // An output that is one of the run's inputs (the CFG file, the log, the RIP
  // template, the error log) would be read and overwritten at once, or grow
  // by a report each run: refused as a bad output file before anything is
  // locked or opened.
  if (firstWrite && anOutputIsAnInput(stage.fileSystem, stage.config, stage.cfgPath)) {
    failInStep(ERR_BAD_FILE_NAME, Step::RefuseOutputName);
  }
  // Another run writing the same bulletin is waited for, and holds it off in
  // turn until this run ends.
  if (firstWrite) stage.files.lock = stage.fileSystem.lockForWriting(outputNames(stage.config));
  if (firstWrite && stage.config.switches.writeRip) {
    // The RIP file would be the bulletin itself (its name, or a link to it):
    // refused as a bad output file before either is opened.
    if (ripFileIsBulletin(stage.fileSystem, stage.config.outputPath)) {
      failInStep(ERR_BAD_FILE_NAME, Step::RefuseOutputName);
    }
    startRipFile(stage);
  }
  stage.status.showWritingStarted(todayNotFound, stage.config.outputPath);

  const int slots = stage.collector.rowsToWrite();
  divideTable(stage.rows, slots, stage.collector.boxEnd(batchHandOver));
  const bool noCalls = stage.stats.callCount == 0;
  if (firstWrite) {
    openBulletin(stage.fileSystem, stage.config, stage.files.report);
    writeHeaderBlock(stage.header, noCalls, stage.files.report);
  }
  if (!firstWrite || !noCalls) writeRows(stage.rows, slots, stage.files.report);
}

}  // namespace

void writeBatch(const WritingStage& stage) {
  writeRowsSoFar(stage, true, false);
  stage.collector.startNextBatch();
  stage.status.showBatchWritten();
}

void writeToTheEnd(const WritingStage& stage, ReadingEnd readingEnd) {
  writeRowsSoFar(stage, false, readingEnd == ReadingEnd::TodayNotFound);
  writeFooter(stage.header, stage.stats, stage.config, stage.files.report);
  passStep(Step::CompleteFiles);
  // The bulletin and the RIP file are completed as one step, the RIP file
  // put in place first.
  ReportFiles& report = stage.files.report;
  stage.fileSystem.closeTogether({report.rip.get(), report.bulletin.get()});
  stage.status.showRunEnded(readingEnd == ReadingEnd::CutShort, stage.stats.callCount == 0,
                            stage.config.outputPath);
  stage.files.closeAll();
}

}  // namespace logtaly
