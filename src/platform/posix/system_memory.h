// SPDX-License-Identifier: MIT
// The machine's available memory, bounded by the process's address-space limit.
#pragma once

#include "platform/memory.h"

namespace logtaly {

// Reading it costs several system calls, and the scan asks at every call, so a
// reading is used again for READING_LIFE_MS: no screen frame could show a
// fresher one.
class SystemMemory : public MemoryInfo {
 public:
  static constexpr long READING_LIFE_MS = 1000 / 30;

  std::int64_t freeBytes() override;
  void reserveText(std::size_t) override {}

 private:
  std::int64_t lastReading_ = -1;
  long long readAtMs_ = 0;
};

}  // namespace logtaly
