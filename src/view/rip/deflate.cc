// SPDX-License-Identifier: MIT
#include "view/rip/deflate.h"

#include <array>
#include <vector>

namespace logtaly {

namespace {

constexpr int MIN_MATCH = 3;
constexpr int MAX_MATCH = 258;
constexpr std::size_t WINDOW = 32768;
constexpr int HASH_BITS = 15;
constexpr std::size_t HASH_SIZE = std::size_t{1} << HASH_BITS;
// How many earlier places with the same hash are tried for a match.
constexpr int CHAIN_TRIES = 16;
// How many places at each end of a copy go into the hash table.
constexpr int REMEMBERED_ENDS = 8;
constexpr std::size_t NONE = SIZE_MAX;

// The length codes 257-285: the shortest length of each and its extra bits.
constexpr std::array<int, 29> LENGTH_BASE = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                             15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                             67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> LENGTH_EXTRA = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                              2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
// The distance codes 0-29 likewise.
constexpr std::array<int, 30> DISTANCE_BASE = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> DISTANCE_EXTRA = {0, 0, 0,  0,  1,  1,  2,  2,  3,  3,
                                                4, 4, 5,  5,  6,  6,  7,  7,  8,  8,
                                                9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
constexpr int END_OF_BLOCK = 256;

// Bits into bytes, the first bit in the lowest place of each byte.
class BitWriter {
 public:
  explicit BitWriter(std::string& out) : out_(out) {}
  void bits(std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) {
      if (((value >> i) & 1) != 0) byte_ = static_cast<std::uint8_t>(byte_ | (1 << filled_));
      if (++filled_ == 8) flushByte();
    }
  }
  // A Huffman code goes out from its top bit down.
  void code(std::uint32_t value, int count) {
    for (int i = count - 1; i >= 0; --i) bits((value >> i) & 1, 1);
  }
  void finish() {
    if (filled_ > 0) flushByte();
  }

 private:
  void flushByte() {
    out_ += static_cast<char>(byte_);
    byte_ = 0;
    filled_ = 0;
  }
  std::string& out_;
  std::uint8_t byte_ = 0;
  int filled_ = 0;
};

// A literal byte, a length code or the end of the block, in the fixed codes.
void symbol(BitWriter& writer, int value) {
  if (value < 144) {
    writer.code(static_cast<std::uint32_t>(0x30 + value), 8);
  } else if (value < 256) {
    writer.code(static_cast<std::uint32_t>(0x190 + value - 144), 9);
  } else if (value < 280) {
    writer.code(static_cast<std::uint32_t>(value - 256), 7);
  } else {
    writer.code(static_cast<std::uint32_t>(0xC0 + value - 280), 8);
  }
}

void copy(BitWriter& writer, int length, int distance) {
  std::size_t code = LENGTH_BASE.size() - 1;
  while (LENGTH_BASE[code] > length) --code;
  symbol(writer, 257 + static_cast<int>(code));
  writer.bits(static_cast<std::uint32_t>(length - LENGTH_BASE[code]), LENGTH_EXTRA[code]);
  std::size_t far = DISTANCE_BASE.size() - 1;
  while (DISTANCE_BASE[far] > distance) --far;
  writer.code(static_cast<std::uint32_t>(far), 5);
  writer.bits(static_cast<std::uint32_t>(distance - DISTANCE_BASE[far]), DISTANCE_EXTRA[far]);
}

std::uint32_t adler32(std::span<const std::uint8_t> data) {
  constexpr std::uint32_t MODULUS = 65521;
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  for (const std::uint8_t byte : data) {
    a = (a + byte) % MODULUS;
    b = (b + a) % MODULUS;
  }
  return (b << 16) | a;
}

std::size_t hashAt(std::span<const std::uint8_t> data, std::size_t at) {
  const std::uint32_t key = static_cast<std::uint32_t>(data[at]) << 16 |
                            static_cast<std::uint32_t>(data[at + 1]) << 8 | data[at + 2];
  return (key * 2654435761u) >> (32 - HASH_BITS);
}

}  // namespace

std::string zlibCompress(std::span<const std::uint8_t> data) {
  // Deflate with a 32 KiB window, no dictionary; the check bits make the two
  // bytes a multiple of 31.
  std::string out = "\x78\x01";
  BitWriter writer(out);
  writer.bits(1, 1);  // the last block
  writer.bits(1, 2);  // in the fixed codes
  std::vector<std::size_t> head(HASH_SIZE, NONE);
  std::vector<std::size_t> previous(WINDOW, NONE);
  const auto remember = [&](std::size_t at) {
    if (at + MIN_MATCH > data.size()) return;
    const std::size_t hash = hashAt(data, at);
    previous[at % WINDOW] = head[hash];
    head[hash] = at;
  };
  std::size_t at = 0;
  while (at < data.size()) {
    int bestLength = 0;
    std::size_t bestDistance = 0;
    if (at + MIN_MATCH <= data.size()) {
      const std::size_t limit = std::min<std::size_t>(MAX_MATCH, data.size() - at);
      std::size_t candidate = head[hashAt(data, at)];
      for (int tries = 0; tries < CHAIN_TRIES && candidate != NONE && at - candidate <= WINDOW;
           ++tries) {
        std::size_t length = 0;
        while (length < limit && data[candidate + length] == data[at + length]) ++length;
        if (static_cast<int>(length) > bestLength) {
          bestLength = static_cast<int>(length);
          bestDistance = at - candidate;
          if (length == limit) break;
        }
        const std::size_t earlier = previous[candidate % WINDOW];
        if (earlier == NONE || earlier >= candidate) break;
        candidate = earlier;
      }
    }
    if (bestLength >= MIN_MATCH) {
      copy(writer, bestLength, static_cast<int>(bestDistance));
      // The places inside a long copy are mostly the same bytes again: its
      // first and last few are enough to find it once more.
      for (int i = 0; i < bestLength; ++i) {
        if (i < REMEMBERED_ENDS || i >= bestLength - REMEMBERED_ENDS) {
          remember(at + static_cast<std::size_t>(i));
        }
      }
      at += static_cast<std::size_t>(bestLength);
    } else {
      symbol(writer, data[at]);
      remember(at);
      ++at;
    }
  }
  symbol(writer, END_OF_BLOCK);
  writer.finish();
  const std::uint32_t check = adler32(data);
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((check >> shift) & 0xFF);
  return out;
}

}  // namespace logtaly
