// SPDX-License-Identifier: MIT
#include "errors/error_trap.h"

#include <gtest/gtest.h>

#include "base/error_codes.h"

namespace logtaly {
namespace {

// The places with a fixed outcome decide alone, whatever the code and the
// stage; only memory running out (code 14) where the message blames a file
// is the error line instead (see below).
TEST(ErrorTrap, PlacesWithAFixedOutcome) {
  const struct {
    Step step;
    TrapAction action;
    bool blamesAFile;
  } cases[] = {
      {Step::OpenCfgFile, TrapAction::BadInputFilename, true},
      {Step::ReadCfgFile, TrapAction::ConfigProblems, true},
      {Step::OpenActivityLog, TrapAction::NoActivityLog, true},
      {Step::DailyFirstLine, TrapAction::ActivityLogEmpty, true},
      {Step::EntireFirstDate, TrapAction::ActivityLogEmpty, true},
      {Step::OpenBulletin, TrapAction::BadOutputFile, true},
      {Step::RefuseOutputName, TrapAction::BadOutputFile, true},
      {Step::LoadExistingCfg, TrapAction::ExistingCfgErrors, true},
      {Step::ProbeCfgName, TrapAction::AskCfgNameAgain, false},
      {Step::ProbeOutputFile, TrapAction::AskOutputAgain, false},
      {Step::ReviewProbeCfgName, TrapAction::ReviewCfgNameAgain, false},
      {Step::ReviewActivityLogHelp, TrapAction::ReviewCfgNameAgain, false},
      {Step::ReviewProbeOutputFile, TrapAction::ReviewOutputAgain, false},
      {Step::ReviewSwitches, TrapAction::ReviewOutputAgain, false},
      {Step::WriteCfgFile, TrapAction::ReviewOutputAgain, false},
      {Step::CopyRipTemplate, TrapAction::WriteRipPreamble, false},
  };
  for (const auto& c : cases) {
    for (int code : {ERR_FILE_NOT_FOUND, ERR_SUBSCRIPT_OUT_OF_RANGE, ERR_OUT_OF_STRING_SPACE}) {
      const TrapAction expected =
          code == ERR_OUT_OF_STRING_SPACE && c.blamesAFile ? TrapAction::LogErrorLine : c.action;
      for (RunStage stage :
           {RunStage::Editor, RunStage::ReportBeforeWriting, RunStage::ReportWriting}) {
        EXPECT_EQ(decideAfterFailure(Failure{code, c.step}, stage), expected)
            << "step " << stepNumber(c.step) << " code " << code;
      }
    }
  }
}

// Codes 9 and 14 resume at the writing stage only in a report run that has not
// begun writing; everything else is the error line. A place that shares its
// number with a place of fixed outcome (1800 with nothing; 32 of the writing
// stage with nothing; 48 is the bulletin's) decides by its own name.
TEST(ErrorTrap, OtherPlacesByCodeAndStage) {
  const struct {
    int code;
    Step step;
    RunStage stage;
    TrapAction action;
  } cases[] = {
      {ERR_SUBSCRIPT_OUT_OF_RANGE, Step::StoreRow, RunStage::ReportBeforeWriting,
       TrapAction::StartWriting},
      {ERR_OUT_OF_STRING_SPACE, Step::StoreEntireRow, RunStage::ReportBeforeWriting,
       TrapAction::StartWriting},
      {ERR_OUT_OF_STRING_SPACE, Step::Start, RunStage::ReportBeforeWriting,
       TrapAction::StartWriting},
      {ERR_OUT_OF_STRING_SPACE, Step::WriteRows, RunStage::ReportWriting, TrapAction::LogErrorLine},
      {ERR_SUBSCRIPT_OUT_OF_RANGE, Step::DivideTableLastBox, RunStage::ReportWriting,
       TrapAction::LogErrorLine},
      {ERR_SUBSCRIPT_OUT_OF_RANGE, Step::ReviewMenu, RunStage::Editor, TrapAction::LogErrorLine},
      {ERR_DISK_FULL, Step::WriteRows, RunStage::ReportWriting, TrapAction::LogErrorLine},
      {ERR_OVERFLOW, Step::CallStart, RunStage::ReportBeforeWriting, TrapAction::LogErrorLine},
      {ERR_OUT_OF_MEMORY, Step::ReadCallLine, RunStage::ReportBeforeWriting,
       TrapAction::LogErrorLine},
      {ERR_DISK_FULL, Step::BuiltInRipPreamble, RunStage::ReportWriting, TrapAction::LogErrorLine},
      {ERR_FILE_ALREADY_OPEN, Step::StartWriting, RunStage::ReportWriting,
       TrapAction::LogErrorLine},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(decideAfterFailure(Failure{c.code, c.step}, c.stage), c.action)
        << "code " << c.code << " step " << stepNumber(c.step);
  }
}

// Too many files open is never taken as a bad name: where a name would be
// refused it is the error line; the inputs' fixed messages stay.
TEST(ErrorTrap, TooManyFilesIsTheErrorLineWhereANameWouldBeRefused) {
  for (Step step : {Step::OpenBulletin, Step::RefuseOutputName, Step::CopyRipTemplate,
                    Step::ProbeCfgName, Step::ProbeOutputFile, Step::ReviewProbeCfgName,
                    Step::ReviewProbeOutputFile, Step::WriteCfgFile}) {
    for (RunStage stage : {RunStage::Editor, RunStage::ReportWriting}) {
      EXPECT_EQ(decideAfterFailure(Failure{ERR_TOO_MANY_FILES, step}, stage),
                TrapAction::LogErrorLine)
          << "step " << stepNumber(step);
    }
  }
  EXPECT_EQ(decideAfterFailure(Failure{ERR_TOO_MANY_FILES, Step::OpenCfgFile},
                               RunStage::ReportBeforeWriting),
            TrapAction::BadInputFilename);
  EXPECT_EQ(decideAfterFailure(Failure{ERR_TOO_MANY_FILES, Step::OpenActivityLog},
                               RunStage::ReportBeforeWriting),
            TrapAction::NoActivityLog);
}

}  // namespace
}  // namespace logtaly
