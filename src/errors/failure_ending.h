// SPDX-License-Identifier: MIT
// How the program ends on a failure, once the trap has decided: the same for
// the report run and the editor, which differ only in how their screens show
// a fixed message and in the files they hold open.
//
// Standard error gets the failure's own line, then the lines that say why
// and where (base/problem_line.h): the file and the system's reason, what
// the caller adds (the log's line a scan failure happened on), a failed
// append to LOGTALY.ERR, and the hints for a cause the message does not name.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/failure.h"
#include "config/run_files.h"
#include "errors/error_trap.h"
#include "platform/platform.h"

namespace logtaly {

// Ends on the error line: passes Step::ErrorTrap, shows the line of `failure` at
// the cursor, closes the open files with `closeFiles` (outputs not completed
// are given up), then appends the line to LOGTALY.ERR and writes it to
// standard error, followed by the file's line of `failure`, `whereLines`, and
// LOGTALY.ERR's own line when it could not be appended to (or is one of
// `others`, which it is never written into).
void endOnErrorLine(Platform& platform, const Failure& failure,
                    const std::function<void()>& closeFiles,
                    const std::vector<std::string>& whereLines = {},
                    const std::vector<RunFile>& others = {});

// Writes `message`, the fixed message of `action` as the screen shows it, to
// standard error, followed by the file's line of `failure` and `whereLines`.
// The editor's message about an existing CFG file gets the command that
// replaces the "/R" it names. When the message says that the CFG file
// `cfgPath` did not open and its name holds a word that starts with "-", the
// hint that options come first follows; when it did not load, the line that
// holds two of its values, and the hint that it has lines ending in a bare
// LF.
void writeFailureMessage(Platform& platform, TrapAction action, std::string_view message,
                         std::string_view cfgPath, const Failure& failure,
                         const std::vector<std::string>& whereLines = {});

// For a CFG name that did not open: the hint that options come first, when
// the name holds a word that starts with "-" ("DAILY.CFG -Q").
std::optional<std::string> optionsFirstHint(std::string_view cfgPath);

}  // namespace logtaly
