// SPDX-License-Identifier: MIT
// The one failure type. Any operation that fails throws a Failure carrying
// the error code and the step the program had last passed; only the error
// trap decides what follows.
#pragma once

#include <string>
#include <string_view>

#include "base/step.h"

namespace logtaly {

struct Failure {
  int errorCode;
  Step step;
  // Why, in the system's words ("Permission denied"), for a failure the
  // system reported; empty for one the program found itself.
  std::string reason = {};
  // The file it is about, as an absolute path, where one is known.
  std::string path = {};
  // The system's number for the reason (errno), where the system reported
  // it or would have; 0 for a failure the program found itself.
  int systemError = 0;
};

// Throws a Failure with `code` in the step last passed.
[[noreturn]] void fail(int code);

// Throws a Failure with `code`, `reason` and `systemError` (see Failure) in
// the step last passed.
[[noreturn]] void failWithReason(int code, std::string_view reason, int systemError = 0);

// For a catch around an operation on one file: rethrows the failure being
// handled, first giving `path` to it when the system reported it and it
// names no file yet.
[[noreturn]] void rethrowAboutFile(std::string_view path);

// Throws a Failure with `code` in `step`, for the few operations whose step is
// fixed by the operation itself (an output's name refused before it opens).
[[noreturn]] void failInStep(int code, Step step);

// For a resume point's catch (...): the exception being handled as a Failure.
// A Failure is itself; memory running out (std::bad_alloc, wherever it came
// from) is code 14, out of string space, in the step last passed. Any other
// exception is thrown on.
Failure caughtFailure();

}  // namespace logtaly
