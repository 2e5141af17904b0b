// SPDX-License-Identifier: MIT
// Memory running out where no failure can be raised: in a static initialiser
// before main, or when even the exception that would carry code 14 cannot be
// made (under a tight address-space limit the C++ runtime's emergency pool
// for exceptions may be empty). The runtime then calls std::terminate, which
// would abort the program with a core dump and a line about the runtime.
// With this ending installed it writes "NAME: out of memory" on standard
// error and ends with status 1 instead.
#pragma once

namespace logtaly {

// Installs the ending as the terminate handler, for the program `name` (a
// literal). Memory counts as run out when no exception is active, when a
// std::bad_alloc is, or when a small allocation fails; any other cause goes
// on to the handler it replaced, which reports it and aborts. Call it before
// anything that allocates: a handler installed later (the console's, which
// restores the terminal) calls it in turn.
void installOutOfMemoryEnding(const char* name) noexcept;

}  // namespace logtaly
