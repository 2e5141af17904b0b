// SPDX-License-Identifier: MIT
// A report run as it stands when the scan begins, on the in-memory platform,
// scanned the way the run scans: the status screen is the scan's progress and
// the row collector its sink.
#pragma once

#include <string>

#include "app/run_options.h"
#include "scan/log_scanner.h"
#include "scan/scan_test_logs.h"
#include "support/cfg_builder.h"
#include "support/scan_parts.h"
#include "support/test_support.h"

namespace logtaly::testing {

struct ScanRun {
  explicit ScanRun(const RunOptions& options = {}) : run(test.platform, options) {
    run.scan.todayKey = TODAY_KEY;
  }

  // A DAILY log with its first line read, as the run reads it.
  void openDaily(const LogLines& lines) {
    run.files.log = openDailyLog(test.files, lines, run.scan, entry);
  }
  void openDailyText(const std::string& text) {
    run.files.log = openDailyLogText(test.files, text, run.scan, entry);
  }

  // An ENTIRE log with its first dated line already read.
  void openEntire(const EntireLog& entire) {
    cfg.scope = "E";
    run.files.log = openLog(test.files, entire.rest);
    run.scan.firstHeaderLine = entire.firstHeader;
    entry = ScanEntry::FirstHeader;
  }

  // The scan from where it stands, with the settings of `cfg`.
  ScanStop scan() {
    run.config = settingsOf(cfg);
    ScanInput input = run.input();
    const ScanStop stop = scanLog(input, entry, run.status, run.collector);
    if (stop == ScanStop::BatchFull) entry = ScanEntry::AfterBatch;
    return stop;
  }

  // Whether the row in `slot` holds `piece`.
  bool has(int slot, const std::string& piece) const {
    return run.rows[static_cast<std::size_t>(slot)].find(piece) != std::string::npos;
  }

  CfgValues cfg;  // the run's CFG file
  TestPlatform test;
  ScanParts run;
  // Where the next scan begins; after a batch, between calls, as the run has it.
  ScanEntry entry = ScanEntry::DateSearch;
};

}  // namespace logtaly::testing
