// The one failure type. Any operation that fails throws a Failure carrying
// the error code and the step the program had last passed; only the error
// trap decides what follows.
#pragma once

#include "base/step.h"

namespace logtaly {

struct Failure {
  int errorCode;
  int step;
};

// Throws a Failure with `code` in the step last passed.
[[noreturn]] void fail(int code);

// Throws a Failure with `code` in `step`, for the few operations whose step is
// fixed by the operation itself (a counter that overflows in its own step).
[[noreturn]] void failInStep(int code, int step);

}  // namespace logtaly
