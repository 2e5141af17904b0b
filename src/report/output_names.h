// The files a report run writes, as the names its lock is taken on.
#pragma once

#include <string>
#include <vector>

#include "config/config.h"

namespace logtaly {

// The bulletin, and the RIP file when one is asked for.
std::vector<std::string> outputNames(const Config& config);

}  // namespace logtaly
