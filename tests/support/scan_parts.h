// SPDX-License-Identifier: MIT
// What a report run's scan works on, made as the run makes it: the settings,
// the counters, the call being read, the scan's values, the rows, the status
// screen as the scan's progress and the row collector as its sink, and the
// open log.
#pragma once

#include "app/open_files.h"
#include "app/run_options.h"
#include "app/status_screen.h"
#include "config/config.h"
#include "platform/platform.h"
#include "report/row_buffer.h"
#include "report/row_collector.h"
#include "scan/call_record.h"
#include "scan/log_scanner.h"
#include "scan/log_statistics.h"
#include "scan/scan_state.h"

namespace logtaly::testing {

struct ScanParts {
  ScanParts(Platform& platform, const RunOptions& options)
      : status(platform.screen, platform.memory),
        collector(rows, config, platform.memory, options.longLogMode) {}

  // The scan's input over the open log.
  ScanInput input() { return ScanInput{*files.log, config, stats, call, scan}; }

  Config config;
  LogStatistics stats;
  CallRecord call;
  ScanState scan;
  RowBuffer rows;
  StatusScreen status;
  RowCollector collector;
  OpenFiles files;
};

}  // namespace logtaly::testing
