#include "app/report_run.h"

#include <cstdio>
#include <span>

#include "app/run_context.h"
#include "app/status_screen.h"
#include "config/load_config.h"
#include "base/error_codes.h"
#include "errors/error_trap.h"
#include "base/failure.h"
#include "base/step.h"
#include "report/bulletin_writer.h"
#include "report/header_builder.h"
#include "scan/log_scanner.h"

namespace logtaly {

namespace {

enum class Stage { Start, Scanning, Writing };

// Steps 4 to 22 (DAILY) or 4 to 210 (ENTIRE): everything before the scan.
void prepareRun(RunContext& run) {
  Platform& platform = run.platform;
  passStep(4);
  setUpStatusScreen(platform.screen);
  run.config = loadConfig(platform.files, run.options.cfgPath);

  passStep(15);
  run.files.log = platform.files.openForReading(run.config.activityLogPath);
  if (run.config.logScope == "E") {
    passStep(200);
    run.firstHeaderLine = findFirstLogDate(*run.files.log);
    run.firstLogDate = run.firstHeaderLine.substr(run.firstHeaderLine.size() - 8);
    run.header = buildEntireHeader(run.config, run.firstLogDate, platform.clock.now());
    run.stats.callCount = 0;
    run.scan.rowCursor = 1;
    run.scan.phase = ScanPhase::FirstHeader;
    return;
  }
  passStep(16);
  // The first line is set aside: the date search begins at the second.
  std::span<char> firstLine;
  if (!run.files.log->readLine(firstLine)) fail(ERR_INPUT_PAST_END);
  passStep(17);
  const DateTime today = platform.clock.now();
  run.header = buildDailyHeader(run.config, today);
  passStep(22);
  showDateSearchStarted(platform.screen);
  run.scan.spinnerGlyph = '|';
  run.scan.todayKey = todayKeyFor(today);
  run.scan.phase = ScanPhase::DateSearch;
}

}  // namespace

std::string todayKeyFor(const DateTime& today) {
  char key[32];
  std::snprintf(key, sizeof key, "%02d/%02d/%02d", today.month, today.day, today.year % 100);
  return key;
}

int runReport(Platform& platform, const RunOptions& options) {
  RunContext run(platform);
  run.options = options;
  Stage stage = Stage::Start;
  bool batchHandOver = false;
  for (;;) {
    try {
      if (stage == Stage::Start) {
        prepareRun(run);
        stage = Stage::Scanning;
      }
      if (stage == Stage::Scanning) {
        const ScanStop stop = scanLog(run);
        batchHandOver = stop == ScanStop::BatchFull;
        stage = Stage::Writing;
      }
      run.writingBegun = true;
      if (writeBulletin(run, batchHandOver) == WriterResult::RunEnded) return 0;
      run.writingBegun = false;
      run.scan.phase = ScanPhase::BetweenCalls;
      stage = Stage::Scanning;
    } catch (...) {
      // The report run's resume point: the trap decides (memory running out
      // comes to it as code 14).
      const Failure failure = caughtFailure();
      TrapContext trap = trapContextFor(run);
      const TrapResult result = applyErrorTrap(failure, trap);
      if (result.action != TrapAction::StartWriting) {
        run.files.closeAll();
        return result.failed ? 1 : 0;
      }
      stage = Stage::Writing;
      batchHandOver = false;
    }
  }
}

}  // namespace logtaly
