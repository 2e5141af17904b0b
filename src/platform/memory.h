// SPDX-License-Identifier: MIT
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

}  // namespace logtaly
