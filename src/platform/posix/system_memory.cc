// SPDX-License-Identifier: MIT
#include "platform/posix/system_memory.h"

#include <sys/resource.h>
#include <time.h>

#include <cstdio>
#include <cstring>

namespace logtaly {

namespace {

// MemAvailable of /proc/meminfo, in bytes; -1 when it cannot be read.
std::int64_t availableFromMeminfo() {
  std::FILE* file = std::fopen("/proc/meminfo", "r");
  if (file == nullptr) return -1;
  char line[256];
  std::int64_t result = -1;
  while (std::fgets(line, sizeof line, file) != nullptr) {
    long long kib = 0;
    if (std::sscanf(line, "MemAvailable: %lld kB", &kib) == 1) {
      result = static_cast<std::int64_t>(kib) * 1024;
      break;
    }
  }
  std::fclose(file);
  return result;
}

// A millisecond count that only goes forward; the coarse clock is read without
// entering the kernel.
long long monotonicMs() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
  return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

std::int64_t readFreeBytes() {
  std::int64_t available = availableFromMeminfo();
  rlimit limit{};
  if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
    const auto cap = static_cast<std::int64_t>(limit.rlim_cur);
    if (available < 0 || cap < available) available = cap;
  }
  return available < 0 ? 0 : available;
}

}  // namespace

std::int64_t SystemMemory::freeBytes() {
  const long long nowMs = monotonicMs();
  if (lastReading_ < 0 || nowMs - readAtMs_ >= READING_LIFE_MS) {
    lastReading_ = readFreeBytes();
    readAtMs_ = nowMs;
  }
  return lastReading_;
}

}  // namespace logtaly
