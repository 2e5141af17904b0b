// SPDX-License-Identifier: MIT
// Tests of failures: the Failure an action threw, its code, and whether it
// failed with the code and in the step it should, in place of a try and a
// catch around each action.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>

#include "base/failure.h"
#include "base/named_steps.h"

namespace logtaly::testing {

// The Failure `action` threw; nothing when it returned. Any other exception
// goes on.
template <typename Action>
std::optional<Failure> failureOf(Action&& action) {
  try {
    action();
  } catch (const Failure& failure) {
    return failure;
  }
  return std::nullopt;
}

// The error code of the Failure `action` threw; 0 when it returned.
template <typename Action>
int failureCode(Action&& action) {
  const std::optional<Failure> failure = failureOf(action);
  return failure ? failure->errorCode : 0;
}

// A step as the step table names it, with its number: "OpenBulletin (1)".
inline std::string stepText(Step step) {
  static constexpr const char* NAMES[] = {
#define LOGTALY_STEP_TEXT(name, number, what) #name,
      LOGTALY_STEPS(LOGTALY_STEP_TEXT)
#undef LOGTALY_STEP_TEXT
  };
  return std::string(NAMES[static_cast<std::size_t>(step)]) + " (" +
         std::to_string(stepNumber(step)) + ")";
}

// Whether `action` threw a Failure with `code` in `step`.
template <typename Action>
::testing::AssertionResult failsWith(Action&& action, int code, Step step) {
  const std::optional<Failure> failure = failureOf(action);
  if (!failure) return ::testing::AssertionFailure() << "no failure";
  if (failure->errorCode == code && failure->step == step) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "failed with code " << failure->errorCode << " in step " << stepText(failure->step)
         << ", not with code " << code << " in step " << stepText(step);
}

}  // namespace logtaly::testing
