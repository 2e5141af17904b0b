// SPDX-License-Identifier: MIT
// The ending of a program that std::terminate reaches. Memory running out
// where no failure can be raised (in a static initialiser before main, or
// when even the exception that would carry code 14 cannot be made: under a
// tight address-space limit the C++ runtime's emergency pool for exceptions
// may be empty) gives "NAME: out of memory" on standard error; any other
// exception that nobody caught gives "NAME: internal error: an exception was
// not handled" with what it says of itself. Either way the program ends with
// status 1, not by the runtime's abort with a core dump.
#pragma once

namespace logtaly {

// Installs endOnTerminate as the terminate handler, for the program `name`
// (a literal). Call it before anything that allocates.
void installOutOfMemoryEnding(const char* name) noexcept;

// The ending itself, for a terminate handler that puts the terminal right
// first (the console's). Memory counts as run out when no exception is
// active, when a std::bad_alloc is, or when a small allocation fails. NAME is
// the installed name, or the program's own when none was installed.
[[noreturn]] void endOnTerminate() noexcept;

}  // namespace logtaly
