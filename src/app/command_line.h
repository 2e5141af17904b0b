// SPDX-License-Identifier: MIT
// Reading the command tail into RunOptions.
#pragma once

#include <string_view>

#include "app/run_options.h"

namespace logtaly {

// Trims blanks, upper-cases a-z and decides in this order: empty text gives
// the default CFG name; "/N" sets newConfig; "/C" selects the editor; exactly
// "/O", or "/O" as the last two characters (three characters then cut off),
// selects long-log mode; anything else is the CFG name. For the editor, the
// words beside the switches name the CFG file to review (empty: none). A
// switch counts only
// in a word made of switches ("/C", "/N/C", "/O"), standing at the start of
// the text or after a blank: in a path word such as "/HOME/BBS/CFG/X.CFG" it
// is part of the CFG file's name.
RunOptions parseCommandLine(std::string_view commandTail);

}  // namespace logtaly
