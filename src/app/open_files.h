// SPDX-License-Identifier: MIT
// The files a report run holds open: the ACTIVITY log while it is read, the
// outputs' lock from the writing stage's start, the bulletin, the RIP file
// and the RIP template.
#pragma once

#include <memory>

#include "platform/files.h"
#include "report/report_files.h"

namespace logtaly {

struct OpenFiles {
  std::unique_ptr<InputFile> log;
  // Held from the writing stage's start to the run's end: another run writing
  // the same outputs waits for it.
  std::unique_ptr<FileLock> lock;
  ReportFiles report;

  // True iff the writing stage has opened the bulletin: a batch was written,
  // and later writes add rows to it.
  bool outputsOpen() const { return report.bulletin != nullptr; }

  // Closes every file; outputs not completed are given up. The lock goes
  // last.
  void closeAll() noexcept {
    log.reset();
    report.closeAll();
    lock.reset();
  }
};

}  // namespace logtaly
