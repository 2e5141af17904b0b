// SPDX-License-Identifier: MIT
// The report run: the fixed order of stages from the status screen to the
// closing messages, with the error trap deciding what follows a failure.
#pragma once

#include <string>

#include "app/open_files.h"
#include "app/run_options.h"
#include "app/run_summary.h"
#include "app/status_screen.h"
#include "app/writing_stage.h"
#include "config/config.h"
#include "errors/error_trap.h"
#include "platform/platform.h"
#include "report/bulletin_header.h"
#include "report/row_buffer.h"
#include "report/row_collector.h"
#include "scan/call_record.h"
#include "scan/log_scanner.h"
#include "scan/log_statistics.h"
#include "scan/scan_state.h"

namespace logtaly {

// Where a report run stands: the stage it is in, or goes on at. Each stage
// moves the run on; a failure is judged by where it stands.
enum class RunPhase {
  Preparing,             // the status screen, the CFG file, the log, the header
  SearchingToday,        // DAILY: the scan, from the search for today's date
  ReadingFromFirstDate,  // ENTIRE: the scan, from the log's first dated line
  ReadingAfterBatch,     // "/O": the scan goes on between calls after a batch
  WritingBatch,          // "/O": a full batch of rows goes into the outputs
  WritingToTheEnd,       // the rest of the bulletin, the files completed, the closing screen
  Ended,                 // the bulletin is written: what it lacks goes to standard error
};

// The trap's view of a phase: only a run that is not writing can go on at
// the writing stage; from the writing stage's start to the run's end a
// failure ends it, so the writer is never entered twice.
RunStage trapStageOf(RunPhase phase);

class ReportRun final {
 public:
  ReportRun(Platform& platform, const RunOptions& options);
  ReportRun(const ReportRun&) = delete;
  ReportRun& operator=(const ReportRun&) = delete;

  // Runs the stages from where the run stands to its end. Returns the exit
  // status: 0 when the bulletin was written, 1 when the run ended on a
  // failure message or an error line.
  int run();
  // What a run that wrote its bulletin did (after run() gave 0).
  RunSummary summary() const;

 private:
  void prepare();
  void read();
  WritingStage writingStage();
  bool reading() const;
  std::string scanFailureLine() const;
  std::string entireIgnoresTheDay() const;
  void endAfterFailure(const Failure& failure, TrapAction action);
  void reportWhatIsMissing() const;

  Platform& platform_;
  const RunOptions options_;
  RunPhase phase_ = RunPhase::Preparing;
  // Set when reading stops for the last time.
  ReadingEnd readingEnd_ = ReadingEnd::EndOfLog;
  // DAILY: where the scan begins, at the search or at the first line.
  ScanEntry dailyEntry_ = ScanEntry::DateSearch;
  Config config_;
  BulletinHeader header_;
  LogStatistics stats_;
  CallRecord call_;
  ScanState scan_;
  RowBuffer rows_;
  StatusScreen status_;
  RowCollector collector_;
  OpenFiles files_;
};

// Runs a report: ReportRun(platform, options).run(). `summary`, when given,
// gets what the run did.
int runReport(Platform& platform, const RunOptions& options, RunSummary* summary = nullptr);

}  // namespace logtaly
