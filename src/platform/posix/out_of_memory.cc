// SPDX-License-Identifier: MIT
#include "platform/posix/out_of_memory.h"

#include <cxxabi.h>
#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <new>
#include <typeinfo>

#include "platform/posix/system_calls.h"

namespace logtaly {

namespace {

const char* g_name = "";
std::terminate_handler g_replaced = nullptr;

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

void endOnTerminate() {
  if (memoryRanOut()) {
    writeQuietly(STDERR_FILENO, g_name);
    writeQuietly(STDERR_FILENO, ": out of memory\n");
    ::_exit(1);
  }
  if (g_replaced != nullptr) g_replaced();
  std::abort();
}

}  // namespace

void installOutOfMemoryEnding(const char* name) noexcept {
  g_name = name;
  g_replaced = std::set_terminate(endOnTerminate);
}

}  // namespace logtaly
