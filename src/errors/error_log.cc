// SPDX-License-Identifier: MIT
#include "errors/error_log.h"

#include "base/failure.h"

namespace logtaly {

std::optional<Failure> appendToErrorLog(FileSystem& files, std::string_view line) noexcept {
  try {
    auto log = files.openLogForAppending(ERROR_LOG_NAME);
    log->writeLine(line);
    log->close();
  } catch (const Failure& failure) {
    try {
      return failure;
    } catch (...) {
      // No memory left to hold it: nothing more can be reported.
    }
  } catch (...) {
    // Memory running out while the log is opened: the same.
  }
  return std::nullopt;
}

}  // namespace logtaly
