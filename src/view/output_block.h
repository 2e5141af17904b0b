// SPDX-License-Identifier: MIT
// A writer's output not yet handed over: one block of bytes written through
// a pointer. A writer asks for room before it writes (at most the bytes it
// may write), writes at `cursor()` and moves the cursor on; it hands the
// block over at the points it chooses. The block only grows when a line
// needs more room than it has: once, for the longest line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>

#include "platform/buffered_files.h"
#include "platform/files.h"

namespace logtaly {

class OutputBlock {
 public:
  // How much a writer holds before it hands it over: a buffered output's
  // whole buffer, which it passes on without copying it.
  static constexpr std::size_t SEND_SIZE = BufferedOutputFile::BUFFER_SIZE;

  explicit OutputBlock(OutputFile& out) : out_(out), block_(new char[INITIAL_SIZE]) {}

  // Room for `bytes` more after the cursor.
  void reserve(std::size_t bytes) {
    if (bytes > capacity_ - used_) grow(bytes);
  }
  char* cursor() { return block_.get() + used_; }
  // The cursor moved to `end`, within the room reserved.
  void moveTo(char* end) { used_ = static_cast<std::size_t>(end - block_.get()); }
  std::size_t size() const { return used_; }
  // Back to `size` bytes held, dropping what was written after.
  void cutTo(std::size_t size) { used_ = size; }

  void append(std::string_view bytes) {
    if (bytes.empty()) return;  // perhaps no bytes at all to copy from
    reserve(bytes.size());
    std::memcpy(cursor(), bytes.data(), bytes.size());
    used_ += bytes.size();
  }
  void push(char c) {
    reserve(1);
    block_[used_++] = c;
  }

  // Hands what is held to the output.
  void send() {
    out_.write(std::string_view(block_.get(), used_));
    sent_ += used_;
    used_ = 0;
  }
  // The bytes handed over so far.
  std::uint64_t sent() const { return sent_; }

 private:
  static constexpr std::size_t INITIAL_SIZE = 2 * SEND_SIZE;

  void grow(std::size_t bytes) {
    std::size_t capacity = capacity_;
    while (bytes > capacity - used_) capacity *= 2;
    std::unique_ptr<char[]> larger(new char[capacity]);
    std::memcpy(larger.get(), block_.get(), used_);
    block_ = std::move(larger);
    capacity_ = capacity;
  }

  OutputFile& out_;
  std::unique_ptr<char[]> block_;
  std::size_t capacity_ = INITIAL_SIZE;
  std::size_t used_ = 0;
  std::uint64_t sent_ = 0;
};

}  // namespace logtaly
