#include "errors/error_trap.h"

#include "base/error_codes.h"

namespace logtaly {

namespace {

// The steps where a name is refused (the bulletin, the RIP template, the
// editor's names): running out of descriptors is no fault of the name, so it
// is the error line there. The inputs' fixed messages stay whatever the code.
bool refusesTheName(int step) {
  switch (step) {
    case 48:
    case 1900:
    case 58:
    case 77:
    case 87:
    case 125:
      return true;
    default:
      return false;
  }
}

}  // namespace

TrapAction decideAfterFailure(const Failure& failure, RunStage stage) {
  if (failure.errorCode == ERR_TOO_MANY_FILES && refusesTheName(failure.step)) {
    return TrapAction::LogErrorLine;
  }
  // The steps with a fixed outcome come first, whatever the error code.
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
