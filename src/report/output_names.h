// The files a report run writes, as the names its lock is taken on, and the
// rule that none of them may be a file the run reads or appends to.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/config.h"
#include "platform/files.h"

namespace logtaly {

// The bulletin, and the RIP file when one is asked for.
std::vector<std::string> outputNames(const Config& config);

// True when `name` is one of a run's inputs: the CFG file `cfgPath`, the
// ACTIVITY log `activityLogPath`, the RIP template or the error log (the
// same file, or the same name where it does not exist yet; see
// FileSystem::sameFile).
bool namesAnInput(FileSystem& files, std::string_view name, std::string_view cfgPath,
                  std::string_view activityLogPath);

// True when an output of `config` (outputNames) is one of the run's inputs,
// the CFG file being `cfgPath`.
bool anOutputIsAnInput(FileSystem& files, const Config& config, std::string_view cfgPath);

}  // namespace logtaly
