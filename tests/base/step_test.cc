// SPDX-License-Identifier: MIT
#include "base/step.h"

#include <gtest/gtest.h>

#include <new>

#include "base/error_codes.h"
#include "base/failure.h"

namespace logtaly {
namespace {

// A routine shared by several steps, as the counters' texts are: it reports
// its own step, and its caller is back in its own when it returns.
Step stepInsideSharedRoutine() {
  const StepScope shared(Step::CountersToText);
  return lastStep();
}

TEST(StepScope, ASharedRoutineGivesItsCallersStepBack) {
  for (Step caller : {Step::WriteFooter, Step::Start, Step::ReviewMenu}) {
    passStep(caller);
    EXPECT_EQ(stepInsideSharedRoutine(), Step::CountersToText);
    EXPECT_EQ(lastStep(), caller);
  }
}

// The steps passed inside the scope are given up at its end too.
TEST(StepScope, StepsPassedInsideEndWithTheScope) {
  passStep(Step::StartWriting);
  {
    const StepScope ripFile(Step::NameRipFile);
    passStep(Step::OpenRipFile);
    EXPECT_EQ(lastStep(), Step::OpenRipFile);
  }
  EXPECT_EQ(lastStep(), Step::StartWriting);
}

// A failure keeps the step it was raised in, and so does the register while
// it leaves the scope: memory running out, which carries no step, is read
// from the register by the resume point that catches it.
TEST(StepScope, AFailureLeavingTheScopeKeepsItsStep) {
  passStep(Step::WriteFooter);
  try {
    const StepScope toText(Step::CountersToText);
    fail(ERR_OVERFLOW);
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.step, Step::CountersToText);
  }
  EXPECT_EQ(lastStep(), Step::CountersToText);

  passStep(Step::WriteFooter);
  try {
    const StepScope toText(Step::CountersToText);
    throw std::bad_alloc();
  } catch (...) {
    EXPECT_EQ(caughtFailure().step, Step::CountersToText);
    EXPECT_EQ(caughtFailure().errorCode, ERR_OUT_OF_STRING_SPACE);
  }
}

// A failure handled inside the scope (the RIP template given up for the
// built-in preamble) does not stop it from giving the caller's step back, even
// when the failure happened in a scope of its own that it left.
TEST(StepScope, AFailureHandledInsideStillGivesTheCallersStepBack) {
  passStep(Step::StartWriting);
  {
    const StepScope writingGoesOn;
    try {
      const StepScope copy(Step::CopyRipTemplate);
      fail(ERR_FILE_NOT_FOUND);
    } catch (const Failure&) {
      const StepScope preamble(Step::BuiltInRipPreamble);
    }
    EXPECT_EQ(lastStep(), Step::CopyRipTemplate);
  }
  EXPECT_EQ(lastStep(), Step::StartWriting);
}

}  // namespace
}  // namespace logtaly
