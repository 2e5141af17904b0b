// SPDX-License-Identifier: MIT
#include "errors/error_trap.h"

#include "base/error_codes.h"
#include "base/named_steps.h"

namespace logtaly {

namespace {

// A place whose failure has a fixed outcome, whatever the error code, but for
// two codes that are no fault of the file or the name it is about.
struct FixedOutcome {
  Step step;
  TrapAction action;
  // The message blames a file (missing, empty, bad): memory running out
  // there is the error line instead.
  bool blamesAFile;
  // A name is refused: running out of descriptors is no fault of the name,
  // so it is the error line there. The inputs' messages stay whatever the
  // code.
  bool refusesTheName;
};

constexpr FixedOutcome FIXED_OUTCOMES[] = {
    {Step::OpenCfgFile, TrapAction::BadInputFilename, true, false},
    {Step::ReadCfgFile, TrapAction::ConfigProblems, true, false},
    {Step::OpenActivityLog, TrapAction::NoActivityLog, true, false},
    {Step::DailyFirstLine, TrapAction::ActivityLogEmpty, true, false},
    {Step::EntireFirstDate, TrapAction::ActivityLogEmpty, true, false},
    {Step::OpenBulletin, TrapAction::BadOutputFile, true, true},
    {Step::RefuseOutputName, TrapAction::BadOutputFile, true, true},
    {Step::FindBulletinFolder, TrapAction::BadOutputFile, true, true},
    {Step::CopyRipTemplate, TrapAction::WriteRipPreamble, false, true},
    {Step::LoadExistingCfg, TrapAction::ExistingCfgErrors, true, false},
    {Step::ProbeCfgName, TrapAction::AskCfgNameAgain, false, true},
    {Step::ProbeOutputFile, TrapAction::AskOutputAgain, false, true},
    {Step::ReviewProbeCfgName, TrapAction::ReviewCfgNameAgain, false, true},
    {Step::ReviewProbeOutputFile, TrapAction::ReviewOutputAgain, false, true},
    // A CFG file that cannot be written asks for the bulletin's name again.
    {Step::WriteCfgFile, TrapAction::ReviewOutputAgain, false, true},
    // The review menu's help line for the ACTIVITY log and its switch
    // questions stand in the steps of the name tests before them, and go the
    // same way.
    {Step::ReviewActivityLogHelp, TrapAction::ReviewCfgNameAgain, false, true},
    {Step::ReviewSwitches, TrapAction::ReviewOutputAgain, false, true},
};

const FixedOutcome* fixedOutcomeOf(Step step) {
  for (const FixedOutcome& outcome : FIXED_OUTCOMES) {
    if (outcome.step == step) return &outcome;
  }
  return nullptr;
}

}  // namespace

TrapAction decideAfterFailure(const Failure& failure, RunStage stage) {
  if (const FixedOutcome* fixed = fixedOutcomeOf(failure.step)) {
    if (failure.errorCode == ERR_OUT_OF_STRING_SPACE && fixed->blamesAFile) {
      return TrapAction::LogErrorLine;
    }
    if (failure.errorCode == ERR_TOO_MANY_FILES && fixed->refusesTheName) {
      return TrapAction::LogErrorLine;
    }
    return fixed->action;
  }
  const bool textOrIndex = failure.errorCode == ERR_SUBSCRIPT_OUT_OF_RANGE ||
                           failure.errorCode == ERR_OUT_OF_STRING_SPACE;
  if (textOrIndex && stage == RunStage::ReportBeforeWriting) return TrapAction::StartWriting;
  return TrapAction::LogErrorLine;
}

}  // namespace logtaly
