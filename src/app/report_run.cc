#include "app/report_run.h"

#include <cstdio>
#include <span>

#include "app/run_context.h"
#include "app/writing_stage.h"
#include "base/error_codes.h"
#include "base/failure.h"
#include "base/named_steps.h"
#include "base/step.h"
#include "config/load_config.h"
#include "errors/error_trap.h"
#include "errors/failure_ending.h"
#include "report/header_builder.h"
#include "scan/log_scanner.h"

namespace logtaly {

namespace {

enum class Stage { Start, Scanning, Writing };

// Steps 4 to 22 (DAILY) or 4 to 210 (ENTIRE): everything before the scan.
void prepareRun(RunContext& run) {
  Platform& platform = run.platform;
  passStep(4);
  run.status.setUp();
  run.config = loadConfig(platform.files, run.options.cfgPath);

  passStep(STEP_OPEN_ACTIVITY_LOG);
  run.files.log = platform.files.openForReading(run.config.activityLogPath);
  if (run.config.switches.entireScope()) {
    passStep(STEP_ENTIRE_FIRST_DATE);
    run.scan.firstHeaderLine = findFirstLogDate(*run.files.log);
    const std::string firstLogDate =
        run.scan.firstHeaderLine.substr(run.scan.firstHeaderLine.size() - 8);
    run.header = buildEntireHeader(run.config, firstLogDate, platform.clock.now());
    run.stats.callCount = 0;
    run.scan.phase = ScanPhase::FirstHeader;
    return;
  }
  passStep(STEP_DAILY_FIRST_LINE);
  // The first line is set aside: the date search begins at the second.
  std::span<char> firstLine;
  if (!run.files.log->readLine(firstLine)) fail(ERR_INPUT_PAST_END);
  const DateTime today = platform.clock.now();
  run.header = buildDailyHeader(run.config, today);
  passStep(22);
  run.status.showDateSearchStarted();
  run.scan.todayKey = todayKeyFor(today);
  run.scan.phase = ScanPhase::DateSearch;
}

// The scan, from where it stands; true when it stopped for a batch.
bool scan(RunContext& run) {
  ScanInput input{*run.files.log, run.config, run.stats, run.call, run.scan};
  switch (scanLog(input, run.status, run.collector)) {
    case ScanStop::TodayNotFound:
      run.todayNotFound = true;
      run.files.log.reset();
      return false;
    case ScanStop::RowLimit:
      run.logTooLong = true;
      return false;
    case ScanStop::BatchFull:
      return true;
    case ScanStop::EndOfLog:
      break;
  }
  return false;
}

// A failure ends the run: its message, or the error line shown and logged.
// The same line goes to standard error.
void endAfterFailure(RunContext& run, const Failure& failure, TrapAction action) {
  if (action == TrapAction::LogErrorLine) {
    endOnErrorLine(run.platform, failure, [&run] { run.files.closeAll(); });
    return;
  }
  run.files.closeAll();
  const std::string message = run.status.showFailureMessage(
      action, FailureNames{run.options.cfgPath, run.config.activityLogPath, run.config.outputPath});
  writeFailureMessage(run.platform, action, message, run.options.cfgPath);
}

}  // namespace

std::string todayKeyFor(const DateTime& today) {
  char key[32];
  std::snprintf(key, sizeof key, "%02d/%02d/%02d", today.month, today.day, today.year % 100);
  return key;
}

int runReport(Platform& platform, const RunOptions& options) {
  RunContext run(platform, options);
  Stage stage = Stage::Start;
  bool batchHandOver = false;
  for (;;) {
    try {
      if (stage == Stage::Start) {
        prepareRun(run);
        stage = Stage::Scanning;
      }
      if (stage == Stage::Scanning) {
        batchHandOver = scan(run);
        stage = Stage::Writing;
      }
      run.writingBegun = true;
      if (writeReport(run, batchHandOver) == WritingResult::RunEnded) return 0;
      run.writingBegun = false;
      run.scan.phase = ScanPhase::BetweenCalls;
      stage = Stage::Scanning;
    } catch (...) {
      // The report run's resume point: the trap decides, the run acts
      // (memory running out comes to it as code 14).
      const Failure failure = caughtFailure();
      const TrapAction action = decideAfterFailure(
          failure, run.writingBegun ? RunStage::ReportWriting : RunStage::ReportBeforeWriting);
      if (action == TrapAction::StartWriting) {
        run.logTooLong = true;
        stage = Stage::Writing;
        batchHandOver = false;
        continue;
      }
      endAfterFailure(run, failure, action);
      run.files.closeAll();
      return 1;
    }
  }
}

}  // namespace logtaly
