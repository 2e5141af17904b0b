// SPDX-License-Identifier: MIT
#include "editor/question_table.h"

#include "base/text.h"

namespace logtaly {

// Normalising rules the question table points to: " my bbs " becomes "MY BBS" as a path, "my bbs"
// as a name.
std::string normalisedPath(std::string_view answer) { return upperCase(trimBlanks(answer)); }

std::string normalisedName(std::string_view answer) { return trimBlanks(answer); }

}  // namespace logtaly
