// SPDX-License-Identifier: MIT
// The lines that say why and where beside a failure's own line:
// "logtaly: SUBJECT: DETAIL", where the subject is a file (its absolute
// path), a line of the ACTIVITY log or standard output, and the detail the
// system's reason or what was found there; and the hint that may end them,
// "logtaly: hint: TEXT".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/failure.h"

namespace logtaly {

// "logtaly: SUBJECT: DETAIL", both shown as text for a terminal: control
// bytes as "?", a name that is not UTF-8 byte by byte in CP437.
std::string problemLine(std::string_view subject, std::string_view detail);

// "logtaly: hint: TEXT", what a sysop can do about a failure's cause, shown
// as problemLine shows its parts.
std::string hintLine(std::string_view text);

// "logtaly: PATH: REASON" for a failure the system reported about a file;
// nothing for any other.
std::optional<std::string> fileProblemLine(const Failure& failure);

// The most of a log line a problem line quotes.
constexpr std::size_t QUOTED_LINE_LENGTH = 60;

// "LOGPATH line N": the subject that names a line of the log.
std::string logLineSubject(std::string_view logPath, std::uint64_t lineNumber);

// "logtaly: LOGPATH line N: TEXT", TEXT the line's first 60 bytes, CP437 as
// UTF-8 with control bytes as "?".
std::string logLineProblem(std::string_view logPath, std::uint64_t lineNumber,
                           std::string_view lineText);

}  // namespace logtaly
