// SPDX-License-Identifier: MIT
// Everything a report run holds for its whole length: the options and
// settings, the header texts, the counters, the call being read, the scan's
// values, the caller rows, the status screen and the open files. The run's
// stages take from it what each works on.
#pragma once

#include <memory>

#include "app/run_options.h"
#include "app/status_screen.h"
#include "config/config.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "report/bulletin_header.h"
#include "report/report_files.h"
#include "report/row_buffer.h"
#include "report/row_collector.h"
#include "scan/call_record.h"
#include "scan/log_statistics.h"
#include "scan/scan_state.h"

namespace logtaly {

// The files a run has open.
struct RunFiles {
  // The outputs' lock, from the writing stage's start to the run's end.
  std::unique_ptr<FileLock> lock;
  std::unique_ptr<InputFile> log;
  ReportFiles report;

  // Closes every file; outputs not completed are given up. The lock goes
  // last.
  void closeAll() noexcept {
    log.reset();
    report.closeAll();
    lock.reset();
  }
};

struct RunContext {
  RunContext(Platform& p, const RunOptions& o)
      : platform(p),
        options(o),
        status(p.screen, p.memory),
        collector(rows, config, p.memory, o.longLogMode) {}

  Platform& platform;
  const RunOptions options;
  Config config;
  BulletinHeader header;
  LogStatistics stats;
  CallRecord call;
  ScanState scan;
  RowBuffer rows;
  StatusScreen status;
  RowCollector collector;
  RunFiles files;
  // DAILY: the log ended before today's date was found.
  bool todayNotFound = false;
  // Reading stopped before the end of the log: the row limit, or a failure
  // of code 9 or 14. The closing screen then shows the three warning lines.
  bool logTooLong = false;
  // True while the writing stage runs.
  bool writingBegun = false;
  // "/O": a batch has been written; later writes add rows to the open files.
  bool batchWritten = false;
};

}  // namespace logtaly
