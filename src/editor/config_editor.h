// SPDX-License-Identifier: MIT
// The configuration editor ("/C"): asks for every setting or loads the
// existing LOGTALY.CFG, shows the review menu and writes the CFG file.
#pragma once

#include "platform/platform.h"

namespace logtaly {

// Runs the editor to its end. Returns the exit status: 0 when the CFG file
// was written, 1 when the editor ended on a failure.
// `cfgName`, when not empty, is the CFG file named beside "/C": it is
// reviewed (or, with `newConfig` or when it does not exist, written anew)
// in place of LOGTALY.CFG.
int runConfigEditor(Platform& platform, bool newConfig, std::string_view cfgName = {});

}  // namespace logtaly
