// SPDX-License-Identifier: MIT
#include "app/report_run.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "base/error_codes.h"
#include "base/failure.h"
#include "base/problem_line.h"
#include "base/step.h"
#include "config/load_config.h"
#include "config/run_files.h"
#include "errors/failure_ending.h"
#include "report/header_builder.h"
#include "scan/log_format.h"
#include "scan/log_scanner.h"

namespace logtaly {

RunStage trapStageOf(RunPhase phase) {
  switch (phase) {
    case RunPhase::Preparing:
    case RunPhase::SearchingToday:
    case RunPhase::ReadingFromFirstDate:
    case RunPhase::ReadingAfterBatch:
      return RunStage::ReportBeforeWriting;
    case RunPhase::WritingBatch:
    case RunPhase::WritingToTheEnd:
    case RunPhase::Ended:
      break;
  }
  return RunStage::ReportWriting;
}

ReportRun::ReportRun(Platform& platform, const RunOptions& options)
    : platform_(platform),
      options_(options),
      status_(platform.screen, platform.memory),
      collector_(rows_, config_, platform.memory, options.longLogMode) {}

int ReportRun::run() {
  for (;;) {
    try {
      switch (phase_) {
        case RunPhase::Preparing:
          prepare();
          break;
        case RunPhase::SearchingToday:
        case RunPhase::ReadingFromFirstDate:
        case RunPhase::ReadingAfterBatch:
          read();
          break;
        case RunPhase::WritingBatch:
          writeBatch(writingStage());
          phase_ = RunPhase::ReadingAfterBatch;
          break;
        case RunPhase::WritingToTheEnd:
          writeToTheEnd(writingStage(), readingEnd_);
          phase_ = RunPhase::Ended;
          break;
        case RunPhase::Ended:
          reportWhatIsMissing();
          return 0;
      }
    } catch (...) {
      // The report run's resume point: the trap decides, the run acts
      // (memory running out comes to it as code 14). The screen is first
      // made whole, as the failure's line may stand at its cursor.
      const Failure failure = caughtFailure();
      status_.showPending();
      const TrapAction action = decideAfterFailure(failure, trapStageOf(phase_));
      if (action == TrapAction::StartWriting) {
        if (reading()) platform_.errors.writeLine(scanFailureLine());
        files_.log.reset();
        readingEnd_ = ReadingEnd::CutShort;
        phase_ = RunPhase::WritingToTheEnd;
        continue;
      }
      endAfterFailure(failure, action);
      files_.closeAll();
      return 1;
    }
  }
}

// Everything before the scan: the status screen, the CFG file, the log and
// the header.
void ReportRun::prepare() {
  passStep(Step::SetUpScreen);
  status_.setUp();
  config_ = loadConfig(platform_.files, options_.cfgPath);

  passStep(Step::OpenActivityLog);
  files_.log = platform_.files.openForReading(config_.activityLogPath);
  if (config_.switches.entireScope()) {
    // The whole log is reported, up to the day of the run: a day given on
    // the command line cannot be what the sysop meant, so it is said.
    if (options_.reportDay.kind != ReportDay::Kind::Today) {
      platform_.errors.writeLine(entireIgnoresTheDay());
    }
    passStep(Step::EntireFirstDate);
    scan_.firstHeaderLine = findFirstLogDate(*files_.log, &scan_.lineNumber);
    const std::string firstLogDate(dateAtEnd(scan_.firstHeaderLine));
    header_ = buildEntireHeader(config_, firstLogDate, platform_.clock.now());
    stats_.callCount = 0;
    phase_ = RunPhase::ReadingFromFirstDate;
    return;
  }
  passStep(Step::DailyFirstLine);
  // The first line, read for the empty-log test, is the first the date
  // search looks at.
  std::span<char> firstLine;
  if (!files_.log->readLine(firstLine)) fail(ERR_INPUT_PAST_END);
  scan_.lineNumber = 1;
  // Today, or the day --date or --yesterday names: the date searched for
  // and every date the header shows.
  const DateTime now = platform_.clock.now();
  const DateTime day = reportDateFor(options_.reportDay, now);
  const bool dayIsToday = day.year == now.year && day.month == now.month && day.day == now.day;
  scan_.todayKey = logDateOf(day);
  dailyEntry_ = dailyScanEntry(std::string_view(firstLine.data(), firstLine.size()), scan_);
  header_ = buildDailyHeader(config_, day, dayIsToday);
  passStep(Step::StartDateSearch);
  if (!dayIsToday) status_.reportAnotherDay(scan_.todayKey);
  status_.showDateSearchStarted();
  phase_ = RunPhase::SearchingToday;
}

// The scan, from where the run stands, up to the next writing.
void ReportRun::read() {
  ScanEntry entry = ScanEntry::AfterBatch;
  if (phase_ == RunPhase::SearchingToday) entry = dailyEntry_;
  if (phase_ == RunPhase::ReadingFromFirstDate) entry = ScanEntry::FirstHeader;
  ScanInput input{*files_.log, config_, stats_, call_, scan_};
  const ScanStop stop = scanLog(input, entry, status_, collector_);
  phase_ = RunPhase::WritingToTheEnd;
  switch (stop) {
    case ScanStop::BatchFull:
      phase_ = RunPhase::WritingBatch;
      break;
    case ScanStop::TodayNotFound:
      readingEnd_ = ReadingEnd::TodayNotFound;
      files_.log.reset();
      break;
    case ScanStop::RowLimit:
      readingEnd_ = ReadingEnd::CutShort;
      break;
    case ScanStop::EndOfLog:
      readingEnd_ = ReadingEnd::EndOfLog;
      break;
  }
  // A scan that is over closes the log: its descriptor is free for the
  // outputs.
  if (phase_ == RunPhase::WritingToTheEnd) files_.log.reset();
}

// The line that says an ENTIRE run takes no day.
std::string ReportRun::entireIgnoresTheDay() const {
  const std::string option =
      options_.reportDay.kind == ReportDay::Kind::Yesterday ? "--yesterday" : "--date";
  return problemLine(option + " is ignored", "line 7 of " + options_.cfgPath +
                                                 " asks for the ENTIRE log, which is reported "
                                                 "up to today");
}

WritingStage ReportRun::writingStage() {
  return WritingStage{platform_.files, status_,    config_, options_.cfgPath, header_, stats_,
                      rows_,           collector_, files_};
}

bool ReportRun::reading() const {
  return phase_ == RunPhase::SearchingToday || phase_ == RunPhase::ReadingFromFirstDate ||
         phase_ == RunPhase::ReadingAfterBatch;
}

// A failure during the scan: the log's line it happened on, quoted while
// its bytes are at hand.
std::string ReportRun::scanFailureLine() const {
  if (scan_.lineText.data() == nullptr) {
    return problemLine(logLineSubject(config_.activityLogPath, scan_.lineNumber + 1),
                       "the line could not be read");
  }
  return logLineProblem(config_.activityLogPath, scan_.lineNumber,
                        std::string_view(scan_.lineText.data(), scan_.lineText.size()));
}

// A failure ends the run: its message, or the error line shown and logged.
// The same line goes to standard error, followed by the lines that say why
// and where: the file and the system's reason, the log's line when the scan
// was reading, and the hint for what the sysop can do about the cause.
void ReportRun::endAfterFailure(const Failure& failure, TrapAction action) {
  // Taken before the files are closed: the line's bytes are in the log's buffer.
  std::vector<std::string> whereLines;
  if (reading()) whereLines.push_back(scanFailureLine());
  const HintContext context{options_.cfgPath, &config_};
  if (action == TrapAction::LogErrorLine) {
    endOnErrorLine(
        platform_, failure, [this] { files_.closeAll(); }, context, whereLines,
        filesBesideTheErrorLog(config_, options_.cfgPath));
    return;
  }
  files_.closeAll();
  const std::string message = status_.showFailureMessage(
      action, FailureNames{options_.cfgPath, config_.activityLogPath, config_.outputPath});
  writeFailureMessage(platform_, action, message, failure, context, whereLines);
}

// A run that wrote its bulletin: what the bulletin lacks, on standard error
// (with --quiet too, so a cron mail holds it): the counted calls without a
// row by the line of their header, and the warning of a log too long.
void ReportRun::reportWhatIsMissing() const {
  LineOutput& errors = platform_.errors;
  const CallsWithoutRow& missing = scan_.withoutRow;
  const std::uint64_t named = std::min<std::uint64_t>(missing.count, CallsWithoutRow::KEPT);
  for (std::uint64_t i = 0; i < named; ++i) {
    const CallsWithoutRow::Call& call = missing.first[i];
    errors.writeLine(
        problemLine(logLineSubject(config_.activityLogPath, call.headerLine),
                    call.reason == NoRowReason::LogEnded
                        ? "a call counted without a row: the log ends inside it"
                        : "a call counted without a row: its header could not be taken apart"));
  }
  if (missing.count > named) {
    errors.writeLine(problemLine(config_.activityLogPath, std::to_string(missing.count - named) +
                                                              " more calls counted without a row"));
  }
  if (readingEnd_ == ReadingEnd::CutShort) errors.writeLine(StatusScreen::logTooLongWarning());
}

RunSummary ReportRun::summary() const {
  RunSummary summary;
  summary.bulletinWritten = phase_ == RunPhase::Ended;
  summary.bulletinPath = config_.outputPath;
  if (config_.switches.writeRip) summary.ripPath = ripFileName(config_.outputPath);
  summary.calls = stats_.callCount;
  if (stats_.callCount == 0) summary.noDataNotice = status_.noDataNotice();
  return summary;
}

int runReport(Platform& platform, const RunOptions& options, RunSummary* summary) {
  ReportRun run(platform, options);
  const int status = run.run();
  if (summary != nullptr && status == 0) *summary = run.summary();
  return status;
}

}  // namespace logtaly
