// SPDX-License-Identifier: MIT
// The error trap: the one place that decides what follows a failure.
//
// From the step that failed and the error code alone, and from where the
// program stands, it picks one action: a fixed message and the end of the program, a
// way back to a fixed point (an editor question, the built-in RIP preamble,
// the writing stage), or the error line, logged, and the end. It only
// decides; the resume points of the report run and of the editor act on the
// decision. It knows the places with a fixed outcome by their names in
// base/named_steps.h, never by their numbers.
#pragma once

#include "base/failure.h"

namespace logtaly {

enum class TrapAction {
  // A fixed message, then the end.
  BadInputFilename,   // the CFG file cannot be opened
  ConfigProblems,     // the CFG file holds fewer than nine values
  NoActivityLog,      // the ACTIVITY log cannot be opened
  ActivityLogEmpty,   // the ACTIVITY log is empty, or (ENTIRE) has no dated line
  BadOutputFile,      // the bulletin cannot be opened, or its name is refused
  ExistingCfgErrors,  // the editor cannot load LOGTALY.CFG
  // A beep, the answer blanked, and the question asked again.
  AskCfgNameAgain,     // at Step::AskCfgName
  AskOutputAgain,      // at Step::AskOutputFile
  ReviewCfgNameAgain,  // at Step::ReviewAskCfgName
  ReviewOutputAgain,   // at Step::ReviewAskOutputFile
  // Resume without a message.
  WriteRipPreamble,  // the RIP writer goes on with its built-in preamble
  StartWriting,      // codes 9 and 14: the log counts as too long; write what was read
  // The error line on the screen and in LOGTALY.ERR, then the end.
  LogErrorLine,
};

// Where the program stands when a failure reaches the trap. Only a report run
// that has not begun writing can resume at the writing stage; after that,
// codes 9 and 14 end the run through the error line, so the writer is never
// entered twice.
enum class RunStage { Editor, ReportBeforeWriting, ReportWriting };

TrapAction decideAfterFailure(const Failure& failure, RunStage stage);

}  // namespace logtaly
