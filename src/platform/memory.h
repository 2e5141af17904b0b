// Memory still available to the program, and the budget for text.
//
// The status screen shows the free memory; the scan asks for room before it
// keeps a caller row. A test replaces the service to show low memory or to make
// text memory run out (error code 14).
#pragma once

#include <cstddef>
#include <cstdint>

namespace logtaly {

class MemoryInfo {
 public:
  virtual ~MemoryInfo() = default;
  // Bytes still available to the program for data.
  virtual std::int64_t freeBytes() = 0;
  // Fails with error code 14 when `bytes` more of text cannot be held.
  virtual void reserveText(std::size_t bytes) = 0;
};

// The machine's available memory, bounded by the process's address-space limit.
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

// A fixed figure for tests; text runs out after `textBudget` bytes.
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
