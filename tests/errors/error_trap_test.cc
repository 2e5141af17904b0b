// SPDX-License-Identifier: MIT
#include "errors/error_trap.h"

#include <gtest/gtest.h>

#include "base/error_codes.h"

namespace logtaly {
namespace {

// The steps with a fixed outcome decide alone, whatever the code and the
// stage; only memory running out (code 14) in a step whose message blames a
// file is the error line instead (see below).
TEST(ErrorTrap, StepsWithAFixedOutcome) {
  const struct {
    int step;
    TrapAction action;
  } cases[] = {
      {5, TrapAction::BadInputFilename},    {6, TrapAction::ConfigProblems},
      {15, TrapAction::NoActivityLog},      {16, TrapAction::ActivityLogEmpty},
      {200, TrapAction::ActivityLogEmpty},  {48, TrapAction::BadOutputFile},
      {96, TrapAction::ExistingCfgErrors},  {58, TrapAction::AskCfgNameAgain},
      {77, TrapAction::AskOutputAgain},     {87, TrapAction::ReviewCfgNameAgain},
      {125, TrapAction::ReviewOutputAgain}, {1900, TrapAction::WriteRipPreamble},
  };
  for (const auto& c : cases) {
    const bool blamesAFile = c.step == 5 || c.step == 6 || c.step == 15 || c.step == 16 ||
                             c.step == 200 || c.step == 48 || c.step == 96;
    for (int code : {ERR_FILE_NOT_FOUND, ERR_SUBSCRIPT_OUT_OF_RANGE, ERR_OUT_OF_STRING_SPACE}) {
      const TrapAction expected =
          code == ERR_OUT_OF_STRING_SPACE && blamesAFile ? TrapAction::LogErrorLine : c.action;
      for (RunStage stage :
           {RunStage::Editor, RunStage::ReportBeforeWriting, RunStage::ReportWriting}) {
        EXPECT_EQ(decideAfterFailure(Failure{code, c.step}, stage), expected)
            << "step " << c.step << " code " << code;
      }
    }
  }
}

// Codes 9 and 14 resume at the writing stage only in a report run that has not
// begun writing; everything else is the error line.
TEST(ErrorTrap, OtherStepsByCodeAndStage) {
  const struct {
    int code;
    int step;
    RunStage stage;
    TrapAction action;
  } cases[] = {
      {ERR_SUBSCRIPT_OUT_OF_RANGE, 37, RunStage::ReportBeforeWriting, TrapAction::StartWriting},
      {ERR_OUT_OF_STRING_SPACE, 230, RunStage::ReportBeforeWriting, TrapAction::StartWriting},
      {ERR_OUT_OF_STRING_SPACE, 0, RunStage::ReportBeforeWriting, TrapAction::StartWriting},
      {ERR_OUT_OF_STRING_SPACE, 49, RunStage::ReportWriting, TrapAction::LogErrorLine},
      {ERR_SUBSCRIPT_OUT_OF_RANGE, 1800, RunStage::ReportWriting, TrapAction::LogErrorLine},
      {ERR_SUBSCRIPT_OUT_OF_RANGE, 78, RunStage::Editor, TrapAction::LogErrorLine},
      {ERR_DISK_FULL, 49, RunStage::ReportWriting, TrapAction::LogErrorLine},
      {ERR_OVERFLOW, 25, RunStage::ReportBeforeWriting, TrapAction::LogErrorLine},
      {ERR_OUT_OF_MEMORY, 30, RunStage::ReportBeforeWriting, TrapAction::LogErrorLine},
      {ERR_DISK_FULL, 1950, RunStage::ReportWriting, TrapAction::LogErrorLine},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(decideAfterFailure(Failure{c.code, c.step}, c.stage), c.action)
        << "code " << c.code << " step " << c.step;
  }
}

// Too many files open is never taken as a bad name: where a name would be
// refused it is the error line; the inputs' fixed messages stay.
TEST(ErrorTrap, TooManyFilesIsTheErrorLineWhereANameWouldBeRefused) {
  for (int step : {48, 1900, 58, 77, 87, 125}) {
    for (RunStage stage : {RunStage::Editor, RunStage::ReportWriting}) {
      EXPECT_EQ(decideAfterFailure(Failure{ERR_TOO_MANY_FILES, step}, stage),
                TrapAction::LogErrorLine)
          << "step " << step;
    }
  }
  EXPECT_EQ(decideAfterFailure(Failure{ERR_TOO_MANY_FILES, 5}, RunStage::ReportBeforeWriting),
            TrapAction::BadInputFilename);
  EXPECT_EQ(decideAfterFailure(Failure{ERR_TOO_MANY_FILES, 15}, RunStage::ReportBeforeWriting),
            TrapAction::NoActivityLog);
}

}  // namespace
}  // namespace logtaly
