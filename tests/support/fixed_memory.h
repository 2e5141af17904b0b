// SPDX-License-Identifier: MIT
// A fixed free-memory figure for tests, with a budget for text: text runs
// out (error code 14) after `textBudget` bytes.
#pragma once

#include <cstdint>

#include "platform/memory.h"

namespace logtaly {

class FixedMemory : public MemoryInfo {
 public:
  explicit FixedMemory(std::int64_t freeBytes, std::int64_t textBudget = INT64_MAX)
      : free_(freeBytes), textBudget_(textBudget) {}
  std::int64_t freeBytes() override { return free_; }
  void reserveText(std::size_t bytes) override;
  void setFreeBytes(std::int64_t bytes) { free_ = bytes; }

 private:
  std::int64_t free_;
  std::int64_t textBudget_;
};

}  // namespace logtaly
