// SPDX-License-Identifier: MIT
#include "app/report_run.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/run_context.h"
#include "app/writing_stage.h"
#include "base/error_codes.h"
#include "base/failure.h"
#include "base/named_steps.h"
#include "base/problem_line.h"
#include "base/step.h"
#include "config/load_config.h"
#include "config/run_files.h"
#include "errors/error_trap.h"
#include "errors/failure_ending.h"
#include "report/header_builder.h"
#include "scan/log_format.h"
#include "scan/log_scanner.h"

namespace logtaly {

namespace {

enum class Stage { Start, Scanning, Writing };

// Everything before the scan: the status screen, the CFG file, the log and
// the header.
void prepareRun(RunContext& run) {
  Platform& platform = run.platform;
  passStep(Step::SetUpScreen);
  run.status.setUp();
  run.config = loadConfig(platform.files, run.options.cfgPath);

  passStep(Step::OpenActivityLog);
  run.files.log = platform.files.openForReading(run.config.activityLogPath);
  if (run.config.switches.entireScope()) {
    passStep(Step::EntireFirstDate);
    run.scan.firstHeaderLine = findFirstLogDate(*run.files.log, &run.scan.lineNumber);
    const std::string firstLogDate(dateAtEnd(run.scan.firstHeaderLine));
    run.header = buildEntireHeader(run.config, firstLogDate, platform.clock.now());
    run.stats.callCount = 0;
    run.scan.phase = ScanPhase::FirstHeader;
    return;
  }
  passStep(Step::DailyFirstLine);
  // The first line is set aside: the date search begins at the second.
  std::span<char> firstLine;
  if (!run.files.log->readLine(firstLine)) fail(ERR_INPUT_PAST_END);
  run.scan.lineNumber = 1;
  // Today, or the day --date or --yesterday names: the date searched for
  // and every date the header shows.
  const DateTime day = reportDateFor(run.options.reportDay, platform.clock.now());
  run.header = buildDailyHeader(run.config, day);
  passStep(Step::StartDateSearch);
  run.status.showDateSearchStarted();
  run.scan.todayKey = logDateOf(day);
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

// A failure during the scan: the log's line it happened on, quoted while
// its bytes are at hand.
std::string scanFailureLine(const RunContext& run) {
  const ScanState& scan = run.scan;
  if (scan.lineText.data() == nullptr) {
    return problemLine(logLineSubject(run.config.activityLogPath, scan.lineNumber + 1),
                       "the line could not be read");
  }
  return logLineProblem(run.config.activityLogPath, scan.lineNumber,
                        std::string_view(scan.lineText.data(), scan.lineText.size()));
}

// A failure ends the run: its message, or the error line shown and logged.
// The same line goes to standard error, followed by the lines that say why
// and where: the file and the system's reason, the log's line when the scan
// was reading, a hint for the cause the message does not name.
void endAfterFailure(RunContext& run, const Failure& failure, TrapAction action, bool duringScan) {
  // Taken before the files are closed: the line's bytes are in the log's buffer.
  std::vector<std::string> whereLines;
  if (duringScan) whereLines.push_back(scanFailureLine(run));
  if (action == TrapAction::LogErrorLine) {
    endOnErrorLine(
        run.platform, failure, [&run] { run.files.closeAll(); }, whereLines);
    return;
  }
  run.files.closeAll();
  const std::string message = run.status.showFailureMessage(
      action, FailureNames{run.options.cfgPath, run.config.activityLogPath, run.config.outputPath});
  writeFailureMessage(run.platform, action, message, run.options.cfgPath, failure, whereLines);
}

// A run that wrote its bulletin: what the bulletin lacks, on standard error
// (with --quiet too, so a cron mail holds it): the counted calls without a
// row by the line of their header, and the warning of a log too long.
void reportWhatIsMissing(const RunContext& run) {
  LineOutput& errors = run.platform.errors;
  const CallsWithoutRow& missing = run.scan.withoutRow;
  const std::uint64_t named = std::min<std::uint64_t>(missing.count, CallsWithoutRow::KEPT);
  for (std::uint64_t i = 0; i < named; ++i) {
    const CallsWithoutRow::Call& call = missing.first[i];
    errors.writeLine(
        problemLine(logLineSubject(run.config.activityLogPath, call.headerLine),
                    call.reason == NoRowReason::LogEnded
                        ? "a call counted without a row: the log ends inside it"
                        : "a call counted without a row: its header could not be taken apart"));
  }
  if (missing.count > named) {
    errors.writeLine(
        problemLine(run.config.activityLogPath,
                    std::to_string(missing.count - named) + " more calls counted without a row"));
  }
  if (run.logTooLong) errors.writeLine(StatusScreen::logTooLongWarning());
}

// A run that wrote its bulletin, in a few words.
RunSummary summaryOf(const RunContext& run) {
  RunSummary summary;
  summary.bulletinWritten = true;
  summary.bulletinPath = run.config.outputPath;
  if (run.config.switches.writeRip) summary.ripPath = ripFileName(run.config.outputPath);
  summary.calls = run.stats.callCount;
  summary.noCalls = run.stats.callCount == 0;
  return summary;
}

}  // namespace

int runReport(Platform& platform, const RunOptions& options, RunSummary* summary) {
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
      if (writeReport(run, batchHandOver) == WritingResult::RunEnded) {
        reportWhatIsMissing(run);
        if (summary != nullptr) *summary = summaryOf(run);
        return 0;
      }
      run.writingBegun = false;
      run.scan.phase = ScanPhase::BetweenCalls;
      stage = Stage::Scanning;
    } catch (...) {
      // The report run's resume point: the trap decides, the run acts
      // (memory running out comes to it as code 14).
      const Failure failure = caughtFailure();
      const TrapAction action = decideAfterFailure(
          failure, run.writingBegun ? RunStage::ReportWriting : RunStage::ReportBeforeWriting);
      const bool duringScan = stage == Stage::Scanning;
      if (action == TrapAction::StartWriting) {
        if (duringScan) run.platform.errors.writeLine(scanFailureLine(run));
        run.logTooLong = true;
        stage = Stage::Writing;
        batchHandOver = false;
        continue;
      }
      endAfterFailure(run, failure, action, duringScan);
      run.files.closeAll();
      return 1;
    }
  }
}

}  // namespace logtaly
