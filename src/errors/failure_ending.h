// How the program ends on a failure, once the trap has decided: the same for
// the report run and the editor, which differ only in how their screens show
// a fixed message and in the files they hold open.
#pragma once

#include <functional>
#include <string_view>

#include "base/failure.h"
#include "errors/error_trap.h"
#include "platform/platform.h"

namespace logtaly {

// Ends on the error line: passes the error trap's step (1000), shows the line of `failure` at
// the cursor, closes the open files with `closeFiles` (outputs not completed
// are given up), then appends the line to LOGTALY.ERR and writes it to
// standard error.
void endOnErrorLine(Platform& platform, const Failure& failure,
                    const std::function<void()>& closeFiles);

// Writes `message`, the fixed message of `action` as the screen shows it, to
// standard error. When the message says that the CFG file `cfgPath` did not
// load and that file has lines ending in a bare LF, the hint that says so
// follows.
void writeFailureMessage(Platform& platform, TrapAction action, std::string_view message,
                         std::string_view cfgPath);

}  // namespace logtaly
