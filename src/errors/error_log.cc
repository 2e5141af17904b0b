// SPDX-License-Identifier: MIT
#include "errors/error_log.h"

#include "base/error_codes.h"
#include "base/failure.h"
#include "base/step.h"

namespace logtaly {

std::optional<Failure> appendToErrorLog(FileSystem& files, std::string_view line,
                                        const std::vector<RunFile>& others) noexcept {
  try {
    for (const RunFile& other : others) {
      if (files.sameFile(ERROR_LOG_NAME, other.path)) {
        return Failure{
            ERR_BAD_FILE_NAME, lastStep(),
            "not written, since it is " + std::string(other.what) + " " + other.path + " too",
            ERROR_LOG_NAME};
      }
    }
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
