// SPDX-License-Identifier: MIT
// Copies, compares and fills of a few bytes, for the pieces of a caller row and the
// texts of the status screen, which are made for every call: moves of eight
// bytes that overlap cost less than a call of memcpy or memset, whose size is
// known only when the program runs. A longer run goes to them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace logtaly {

// Up to this many bytes are moved in words.
constexpr std::size_t SHORT_COPY_BYTES = 16;

// Copies `count` bytes from `from` to `to`; the two do not overlap.
inline void copyShort(void* to, const void* from, std::size_t count) {
  auto* out = static_cast<unsigned char*>(to);
  const auto* in = static_cast<const unsigned char*>(from);
  constexpr std::size_t WORD = sizeof(std::uint64_t);
  const auto move = [out, in](std::size_t at, std::size_t size) {
    std::uint64_t word;
    std::memcpy(&word, in + at, size);
    std::memcpy(out + at, &word, size);
  };
  if (count > SHORT_COPY_BYTES) {
    std::memcpy(out, in, count);
  } else if (count >= WORD) {
    move(0, WORD);
    move(count - WORD, WORD);
  } else if (count >= 4) {
    move(0, 4);
    move(count - 4, 4);
  } else {
    for (std::size_t i = 0; i < count; ++i) out[i] = in[i];
  }
}

// True iff the `count` bytes at `a` and at `b` are the same.
inline bool equalShort(const void* a, const void* b, std::size_t count) {
  const auto* x = static_cast<const unsigned char*>(a);
  const auto* y = static_cast<const unsigned char*>(b);
  const auto differ = [x, y](std::size_t at, std::size_t size) {
    std::uint64_t u = 0;
    std::uint64_t v = 0;
    std::memcpy(&u, x + at, size);
    std::memcpy(&v, y + at, size);
    return u ^ v;
  };
  if (count > SHORT_COPY_BYTES) return std::memcmp(x, y, count) == 0;
  if (count >= 8) return (differ(0, 8) | differ(count - 8, 8)) == 0;
  if (count >= 4) return (differ(0, 4) | differ(count - 4, 4)) == 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (x[i] != y[i]) return false;
  }
  return true;
}

// Sets `to` to `from` (which lies outside it). A text of the length `to`
// has already (a time, a day, a speed like the last call's) is copied in
// place, without a call of the string's assign.
inline void assignText(std::string& to, std::string_view from) {
  if (to.size() == from.size()) {
    copyShort(to.data(), from.data(), from.size());
    return;
  }
  to.assign(from);
}

// Sets `count` bytes from `to` on to `value`.
inline void fillShort(void* to, unsigned char value, std::size_t count) {
  auto* out = static_cast<unsigned char*>(to);
  constexpr std::size_t WORD = sizeof(std::uint64_t);
  if (count > SHORT_COPY_BYTES || count < WORD) {
    std::memset(out, value, count);
    return;
  }
  const std::uint64_t word = 0x0101010101010101ULL * value;
  for (std::size_t at = 0; at + WORD < count; at += WORD) std::memcpy(out + at, &word, WORD);
  std::memcpy(out + count - WORD, &word, WORD);
}

}  // namespace logtaly
