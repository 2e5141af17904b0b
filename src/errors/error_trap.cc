// SPDX-License-Identifier: MIT
#include "errors/error_trap.h"

#include "base/error_codes.h"
#include "base/named_steps.h"

namespace logtaly {

namespace {

// The steps whose fixed message blames a file: the CFG file (5, 6, and the
// editor's 96), the ACTIVITY log (15, 16, 200) or the bulletin (48).
bool messageBlamesAFile(int step) {
  switch (step) {
    case STEP_OPEN_CFG_FILE:
    case STEP_READ_CFG_FILE:
    case STEP_OPEN_ACTIVITY_LOG:
    case STEP_DAILY_FIRST_LINE:
    case STEP_ENTIRE_FIRST_DATE:
    case STEP_OPEN_BULLETIN:
    case STEP_LOAD_EXISTING_CFG:
      return true;
    default:
      return false;
  }
}

// The steps where a name is refused (the bulletin, the RIP template, the
// editor's names): running out of descriptors is no fault of the name, so it
// is the error line there. The inputs' fixed messages stay whatever the code.
bool refusesTheName(int step) {
  switch (step) {
    case STEP_OPEN_BULLETIN:
    case STEP_COPY_RIP_TEMPLATE:
    case STEP_PROBE_CFG_NAME:
    case STEP_PROBE_OUTPUT_FILE:
    case STEP_REVIEW_PROBE_CFG_NAME:
    case STEP_REVIEW_PROBE_OUTPUT_FILE:
      return true;
    default:
      return false;
  }
}

}  // namespace

TrapAction decideAfterFailure(const Failure& failure, RunStage stage) {
  // Memory running out is no fault of a file: where the step's message would
  // say the file is missing, empty or bad, code 14 is the error line instead.
  if (failure.errorCode == ERR_OUT_OF_STRING_SPACE && messageBlamesAFile(failure.step)) {
    return TrapAction::LogErrorLine;
  }
  if (failure.errorCode == ERR_TOO_MANY_FILES && refusesTheName(failure.step)) {
    return TrapAction::LogErrorLine;
  }
  // The other steps with a fixed outcome come first, whatever the error code.
  switch (failure.step) {
    case STEP_OPEN_CFG_FILE:
      return TrapAction::BadInputFilename;
    case STEP_READ_CFG_FILE:
      return TrapAction::ConfigProblems;
    case STEP_OPEN_ACTIVITY_LOG:
      return TrapAction::NoActivityLog;
    case STEP_DAILY_FIRST_LINE:
    case STEP_ENTIRE_FIRST_DATE:
      return TrapAction::ActivityLogEmpty;
    case STEP_OPEN_BULLETIN:
      return TrapAction::BadOutputFile;
    case STEP_LOAD_EXISTING_CFG:
      return TrapAction::ExistingCfgErrors;
    case STEP_PROBE_CFG_NAME:
      return TrapAction::AskCfgNameAgain;
    case STEP_PROBE_OUTPUT_FILE:
      return TrapAction::AskOutputAgain;
    case STEP_REVIEW_PROBE_CFG_NAME:
      return TrapAction::ReviewCfgNameAgain;
    case STEP_REVIEW_PROBE_OUTPUT_FILE:
      return TrapAction::ReviewOutputAgain;
    case STEP_COPY_RIP_TEMPLATE:
      return TrapAction::WriteRipPreamble;
    default:
      break;
  }
  const bool textOrIndex = failure.errorCode == ERR_SUBSCRIPT_OUT_OF_RANGE ||
                           failure.errorCode == ERR_OUT_OF_STRING_SPACE;
  if (textOrIndex && stage == RunStage::ReportBeforeWriting) return TrapAction::StartWriting;
  return TrapAction::LogErrorLine;
}

}  // namespace logtaly
