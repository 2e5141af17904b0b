#include "errors/error_trap.h"

#include "base/error_codes.h"

namespace logtaly {

namespace {

// The steps whose fixed message blames a file: the CFG file (5, 6, and the
// editor's 96), the ACTIVITY log (15, 16, 200) or the bulletin (48).
bool messageBlamesAFile(int step) {
  switch (step) {
    case 5:
    case 6:
    case 15:
    case 16:
    case 200:
    case 48:
    case 96:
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
  // The other steps with a fixed outcome come first, whatever the error code.
  switch (failure.step) {
    case 5:
      return TrapAction::BadInputFilename;
    case 6:
      return TrapAction::ConfigProblems;
    case 15:
      return TrapAction::NoActivityLog;
    case 16:
    case 200:
      return TrapAction::ActivityLogEmpty;
    case 48:
      return TrapAction::BadOutputFile;
    case 96:
      return TrapAction::ExistingCfgErrors;
    case 58:
      return TrapAction::AskCfgNameAgain;
    case 77:
      return TrapAction::AskOutputAgain;
    case 87:
      return TrapAction::ReviewCfgNameAgain;
    case 125:
      return TrapAction::ReviewOutputAgain;
    case 1900:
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
