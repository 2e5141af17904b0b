// SPDX-License-Identifier: MIT
#include "platform/posix/out_of_memory.h"

#include <cxxabi.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <exception>
#include <new>
#include <typeinfo>

#include "platform/posix/system_calls.h"

namespace logtaly {

namespace {

const char* g_name = nullptr;

bool memoryRanOut() noexcept {
  const std::type_info* active = abi::__cxa_current_exception_type();
  if (active == nullptr) return true;  // the exception itself could not be made
  if (*active == typeid(std::bad_alloc) || *active == typeid(std::bad_array_new_length)) {
    return true;
  }
  // Another exception was being handled when the next one could not be made.
  void* probe = std::malloc(4096);
  std::free(probe);
  return probe == nullptr;
}

// What the active exception says of itself, or nothing; allocates nothing.
const char* activeExceptionText() noexcept {
  const std::exception_ptr active = std::current_exception();
  if (active == nullptr) return nullptr;
  try {
    std::rethrow_exception(active);
  } catch (const std::exception& exception) {
    return exception.what();
  } catch (...) {
  }
  return nullptr;
}

void terminateHandler() { endOnTerminate(); }

}  // namespace

void installOutOfMemoryEnding(const char* name) noexcept {
  g_name = name;
  std::set_terminate(terminateHandler);
}

void endOnTerminate() noexcept {
  writeQuietly(STDERR_FILENO, g_name != nullptr ? g_name : program_invocation_short_name);
  if (memoryRanOut()) {
    writeQuietly(STDERR_FILENO, ": out of memory\n");
    ::_exit(1);
  }
  writeQuietly(STDERR_FILENO, ": internal error: an exception was not handled");
  if (const char* text = activeExceptionText(); text != nullptr) {
    writeQuietly(STDERR_FILENO, ": ");
    writeQuietly(STDERR_FILENO, text);
  }
  writeQuietly(STDERR_FILENO, "\n");
  ::_exit(1);
}

}  // namespace logtaly
