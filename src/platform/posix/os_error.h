// The error codes of OS failures, and failing with them.
#pragma once

namespace logtaly {

// The error code for an OS error number.
int errorCodeFor(int osError);

// Throws a Failure with the code for `osError` in the step last passed.
[[noreturn]] void failWithOsError(int osError);

// The same for the current errno.
[[noreturn]] void failWithOsError();

}  // namespace logtaly
