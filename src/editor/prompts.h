// SPDX-License-Identifier: MIT
// The editor's two kinds of question: a typed answer after a label, and a
// single key out of a few accepted letters.
#pragma once

#include <string>
#include <string_view>

#include "platform/platform.h"

namespace logtaly {

// Prints `label` at (row, column) in the colours in force, without a line
// end, and reads one answer line (see line_input.h). Returns its field as
// parsed, before the caller trims or upper-cases it.
std::string askText(Platform& platform, int row, int column, std::string_view label);

// Waits for a key, without echo, that upper-cased (a to z only) is one of the
// letters of `accepted`, and returns it as a one-letter text; every other key
// beeps. A key sent as 0 and a scan code is two keys, each judged on its own.
// Prints nothing: the caller echoes the letter.
std::string askKey(Platform& platform, std::string_view accepted);

}  // namespace logtaly
