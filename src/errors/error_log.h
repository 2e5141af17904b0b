// SPDX-License-Identifier: MIT
// The error log: LOGTALY.ERR in the current directory, one error line
// appended per logged failure.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/failure.h"
#include "config/run_files.h"
#include "platform/files.h"

namespace logtaly {

// Appends `line` with CR LF to the error log, creating it when missing. A log
// that cannot be opened or written is passed over: the line is on the screen
// already, and the program ends in order all the same; one the append created
// is not left behind empty. So is a log that is one of `others` (the run's
// CFG file, say, through a link): nothing is ever written into them. Returns
// that failure, for standard error.
std::optional<Failure> appendToErrorLog(FileSystem& files, std::string_view line,
                                        const std::vector<RunFile>& others = {}) noexcept;

}  // namespace logtaly
