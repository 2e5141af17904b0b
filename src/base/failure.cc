// SPDX-License-Identifier: MIT
#include "base/failure.h"

#include <new>

#include "base/error_codes.h"

namespace logtaly {

// Throws failures stamped with the step register or with a step the caller names, and sorts those
// already caught; the bare rethrows need an exception being handled, else std::terminate runs.
void fail(int code) { throw Failure{code, lastStep()}; }

void failWithReason(int code, std::string_view reason, int systemError) {
  throw Failure{code, lastStep(), std::string(reason), {}, systemError};
}

void rethrowAboutFile(std::string_view path) {
  try {
    throw;
  } catch (Failure& failure) {
    // Changes the exception object itself, so the rethrow carries the path.
    if (failure.path.empty() && !failure.reason.empty() && !path.empty()) failure.path = path;
    throw;
  }
}

void failInStep(int code, Step step) { throw Failure{code, step}; }

Failure caughtFailure() {
  try {
    throw;
  } catch (const Failure& failure) {
    return failure;
  } catch (const std::bad_alloc&) {
    return Failure{ERR_OUT_OF_STRING_SPACE, lastStep()};
  }
}

}  // namespace logtaly
