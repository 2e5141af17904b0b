// SPDX-License-Identifier: MIT
// Reading the command tail into RunOptions.
#pragma once

#include <string_view>

#include "app/run_options.h"

namespace logtaly {

// Trims blanks, upper-cases a-z and decides in this order: empty text gives
// the default CFG name; "/N" anywhere sets newConfig; "/C" anywhere selects the
// editor; exactly "/O", or "/O" as the last two characters (three characters
// then cut off), selects long-log mode; anything else is the CFG name.
RunOptions parseCommandLine(std::string_view commandTail);

}  // namespace logtaly
