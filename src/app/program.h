// The program: reads the command tail and runs the editor or a report.
#pragma once

#include <string_view>

#include "platform/platform.h"

namespace logtaly {

// Returns the exit status.
int runProgram(std::string_view commandTail, Platform& platform);

}  // namespace logtaly
