#include "errors/error_log.h"

#include "base/failure.h"

namespace logtaly {

void appendToErrorLog(FileSystem& files, std::string_view line) noexcept {
  try {
    auto log = files.openLogForAppending(ERROR_LOG_NAME);
    log->writeLine(line);
    log->close();
  } catch (const Failure&) {
    // Nothing more can be reported.
  }
}

}  // namespace logtaly
