// SPDX-License-Identifier: MIT
// A byte buffer of fixed size that never allocates, so the same drawing code
// can run in the program and in a signal handler. What does not fit is
// dropped; a full terminal frame is far below the capacity.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace logtaly {

class FixedBuffer {
 public:
  static constexpr std::size_t CAPACITY = 64 * 1024;

  FixedBuffer() = default;
  FixedBuffer(const FixedBuffer&) = delete;
  FixedBuffer& operator=(const FixedBuffer&) = delete;

  void append(std::string_view text) {
    const std::size_t taken = std::min(text.size(), CAPACITY - size_);
    std::copy_n(text.data(), taken, data_ + size_);
    size_ += taken;
  }
  void append(char c) {
    if (size_ < CAPACITY) data_[size_++] = c;
  }
  // A non-negative number in decimal.
  void appendNumber(int n) {
    char digits[12];
    int count = 0;
    do {
      digits[count++] = static_cast<char>('0' + n % 10);
      n /= 10;
    } while (n > 0 && count < 12);
    while (count > 0) append(digits[--count]);
  }
  void clear() { size_ = 0; }

  const char* data() const { return data_; }
  std::size_t size() const { return size_; }
  std::string_view view() const { return {data_, size_}; }

 private:
  char data_[CAPACITY];
  std::size_t size_ = 0;
};

}  // namespace logtaly
