// SPDX-License-Identifier: MIT
// The comment block the editor writes under a CFG file's nine values, which
// says what each line holds: for a person editing the file by hand, and for
// the messages that name a line.
#pragma once

#include <string>
#include <string_view>

namespace logtaly {

// A CFG file holds this many values, one to a line.
inline constexpr int CFG_VALUE_COUNT = 9;

// What line N (from 1) holds, in the comment block's words: CFG_LINE_MEANINGS[N - 1].
inline constexpr std::string_view CFG_LINE_MEANINGS[CFG_VALUE_COUNT] = {
    "Full path\\filename of your ACTIVITY log",
    "Name of your BBS",
    "Sysops full name",
    "Full path\\filename of output file",
    "Include local logons? [Y/N]",
    "Append information to existing file? [Y/N]",
    "[D]aily or [E]ntire log reading",
    "Create RIP file? [Y/N]",
    "Include BBS Errors? [Y/N/E]",
};

// The comment line of line `line` (1 to 9): "; Line 9  -  Include BBS Errors? [Y/N/E]".
std::string cfgCommentLine(int line);

// The block's last line, below line 9's.
inline constexpr std::string_view CFG_COMMENT_LAST_LINE =
    ";            (Enter E to exclude the BBS errors line altogether)";

}  // namespace logtaly
