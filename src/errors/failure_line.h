// SPDX-License-Identifier: MIT
// The line a failure ends the program on, as it also goes to standard error,
// so a scheduler or a shell can tell a failure from the screen.
#pragma once

#include <string>
#include <string_view>

namespace logtaly {

// `screenText` (CP437, as the screen shows it) in UTF-8, with the command
// that the screen names by its DOS name ("LOGTALY.EXE") named as it is run
// here ("logtaly").
std::string failureLineForStandardError(std::string_view screenText);

}  // namespace logtaly
