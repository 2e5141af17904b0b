// Everything a report run holds for its whole length: the options and
// settings, the header texts, the counters, the call being read, the scan
// values, the caller rows and the open files. The stages work on it in turn.
#pragma once

#include <memory>
#include <string>

#include "app/run_options.h"
#include "errors/error_trap.h"
#include "config/config.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "report/bulletin_header.h"
#include "scan/call_record.h"
#include "scan/log_statistics.h"
#include "scan/scan_state.h"

namespace logtaly {

// The files a run has open. Outputs not closed on the normal path are given up
// (see OutputFile::abandon).
struct RunFiles {
  // The outputs' lock, from the writing stage's start to the run's end.
  std::unique_ptr<FileLock> lock;
  std::unique_ptr<InputFile> log;
  std::unique_ptr<InputFile> ripTemplate;
  std::unique_ptr<OutputFile> bulletin;
  std::unique_ptr<OutputFile> rip;

  void closeAll() noexcept {
    log.reset();
    ripTemplate.reset();
    if (bulletin) bulletin->abandon();
    if (rip) rip->abandon();
    bulletin.reset();
    rip.reset();
    lock.reset();
  }
};

struct RunContext {
  explicit RunContext(Platform& p) : platform(p) {}

  Platform& platform;
  RunOptions options;
  Config config;
  BulletinHeader header;
  LogStatistics stats;
  CallRecord call;
  ScanState scan;
  RowBuffer rows;
  RunFiles files;
  // ENTIRE: the last eight characters of the first dated line.
  std::string firstLogDate;
  // ENTIRE: the first dated line, with which the scan begins.
  std::string firstHeaderLine;
  // True once the writing stage has begun (the first time).
  bool writingBegun = false;
  // "/O": a batch has been written; later writes add rows to the open files.
  bool batchWritten = false;
  // True when the run ends on a failure message or an error-log line.
  bool failed = false;
};

// The error trap's view of a run.
inline TrapContext trapContextFor(RunContext& run) {
  return TrapContext{run.platform.screen,
                     run.platform.clock,
                     run.platform.files,
                     run.options.cfgPath,
                     run.config.activityLogPath,
                     run.config.outputPath,
                     &run.scan.logTooLong,
                     run.writingBegun,
                     [&run] { run.files.closeAll(); }};
}

}  // namespace logtaly
