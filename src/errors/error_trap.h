// SPDX-License-Identifier: MIT
// The error trap: the one place that decides what follows a failure.
//
// From the step number and the error code alone, and from where the program
// stands, it picks one action: a fixed message and the end of the program, a
// way back to a fixed point (an editor question, the built-in RIP preamble,
// the writing stage), or the error line, logged, and the end. It only
// decides; the resume points of the report run and of the editor act on the
// decision. The steps it tests are named in base/named_steps.h.
#pragma once

#include "base/failure.h"

namespace logtaly {

enum class TrapAction {
  // A fixed message, then the end.
  BadInputFilename,   // STEP_OPEN_CFG_FILE: the CFG file cannot be opened
  ConfigProblems,     // STEP_READ_CFG_FILE: the CFG file holds fewer than nine values
  NoActivityLog,      // STEP_OPEN_ACTIVITY_LOG: the ACTIVITY log cannot be opened
  ActivityLogEmpty,   // STEP_DAILY_FIRST_LINE or STEP_ENTIRE_FIRST_DATE: empty, or no dated line
  BadOutputFile,      // STEP_OPEN_BULLETIN: the bulletin cannot be opened
  ExistingCfgErrors,  // STEP_LOAD_EXISTING_CFG: the editor cannot load LOGTALY.CFG
  // A beep, the answer blanked, and the question asked again.
  AskCfgNameAgain,     // STEP_PROBE_CFG_NAME: resume at STEP_ASK_CFG_NAME
  AskOutputAgain,      // STEP_PROBE_OUTPUT_FILE: resume at STEP_ASK_OUTPUT_FILE
  ReviewCfgNameAgain,  // STEP_REVIEW_PROBE_CFG_NAME: resume at STEP_REVIEW_ASK_CFG_NAME
  ReviewOutputAgain,   // STEP_REVIEW_PROBE_OUTPUT_FILE: resume at STEP_REVIEW_ASK_OUTPUT_FILE
  // Resume without a message.
  WriteRipPreamble,  // STEP_COPY_RIP_TEMPLATE: the RIP writer goes on with its built-in preamble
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
