// SPDX-License-Identifier: MIT
// How the program ends on a failure, once the trap has decided: the same for
// the report run and the editor, which differ only in how their screens show
// a fixed message and in the files they hold open.
//
// Standard error gets the failure's own line, then the lines that say why
// and where (base/problem_line.h): the file and the system's reason, what
// the caller adds (the log's line a scan failure happened on), a failed
// append to LOGTALY.ERR, and last, where the sysop can do something about
// the cause, its hint (errors/failure_hint.h).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/failure.h"
#include "config/run_files.h"
#include "errors/error_trap.h"
#include "errors/failure_hint.h"
#include "platform/platform.h"

namespace logtaly {

// Ends on the error line: passes Step::ErrorTrap, shows the line of `failure` at
// the cursor, closes the open files with `closeFiles` (outputs not completed
// are given up), then appends the line to LOGTALY.ERR and writes it to
// standard error, followed by the file's line of `failure`, `whereLines`,
// LOGTALY.ERR's own line when it could not be appended to (or is one of
// `others`, which it is never written into), and the hint.
void endOnErrorLine(Platform& platform, const Failure& failure,
                    const std::function<void()>& closeFiles, const HintContext& context,
                    const std::vector<std::string>& whereLines = {},
                    const std::vector<RunFile>& others = {});

// Writes `message`, the fixed message of `action` as the screen shows it, to
// standard error, followed by the file's line of `failure`, `whereLines` and
// the hint. The editor's message about an existing CFG file gets the command
// that replaces the "/R" it names.
void writeFailureMessage(Platform& platform, TrapAction action, std::string_view message,
                         const Failure& failure, const HintContext& context,
                         const std::vector<std::string>& whereLines = {});

// For a failure the program goes on after (`action` a question asked again):
// the file's line of `failure` and the hint, on standard error.
void writeResumedFailure(Platform& platform, TrapAction action, const Failure& failure,
                         const HintContext& context);

}  // namespace logtaly
