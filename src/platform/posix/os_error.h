// SPDX-License-Identifier: MIT
// The error codes of OS failures, and failing with them.
#pragma once

#include <string>
#include <string_view>

namespace logtaly {

// The error code for an OS error number.
int errorCodeFor(int osError);

// Throws a Failure with the code for `osError` in the step last passed; its
// reason is the system's text for `osError`, its systemError `osError`.
[[noreturn]] void failWithOsError(int osError);

// The same for the current errno.
[[noreturn]] void failWithOsError();

// A failure the program found itself that the system would report as
// `osError` (a file without a write bit as "Permission denied"): `code`,
// with the system's text for `osError` as its reason and `osError` as its
// systemError.
[[noreturn]] void failAsOsError(int code, int osError);

// The system's text for `osError` ("No such file or directory").
std::string osErrorText(int osError);

// `path` as an absolute path: relative ones after the current directory.
std::string absolutePath(std::string_view path);

// rethrowAboutFile with `path` (as the program used it) made absolute.
[[noreturn]] void rethrowNamingFile(std::string_view path);

}  // namespace logtaly
