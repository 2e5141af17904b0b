// SPDX-License-Identifier: MIT
// The codes of a bulletin line, read as the BBS reads them when it shows the
// file: "@XX@", with X two upper-case hexadecimal digits (background, then
// foreground), sets the colour; "@CLS@" clears the screen; "@PAUSE@" waits
// for a key. Everything else is text, shown as it stands: lower-case or
// malformed codes, and any "@" that starts no code.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace logtaly {

// The PC text attribute a bulletin starts in: light grey on black.
constexpr unsigned char DEFAULT_ATTRIBUTE = 0x07;

enum class PieceKind { Text, Colour, ClearScreen, Pause };

struct LinePiece {
  PieceKind kind = PieceKind::Text;
  std::string_view text;        // Text: the bytes, never empty
  unsigned char attribute = 0;  // Colour: the PC attribute byte, 0xBF for "@BF@"
};

// For each byte, its value as an upper-case hexadecimal digit (0-9, A-F),
// or -1 (lower case too).
struct CodeHexDigits {
  signed char value[256];
  constexpr CodeHexDigits() : value() {
    for (int b = 0; b < 256; ++b) value[b] = -1;
    for (int d = 0; d < 10; ++d) value['0' + d] = static_cast<signed char>(d);
    for (int d = 0; d < 6; ++d) value['A' + d] = static_cast<signed char>(10 + d);
  }
};
inline constexpr CodeHexDigits CODE_HEX_DIGITS;

// The attribute of the colour code "@XY@" that starts at `at` (an "@"),
// with `end` the line's end: 0 to 255, or -1 when no colour code starts
// there.
inline int colourCodeAt(const char* at, const char* end) {
  if (end - at < 4 || at[3] != '@') return -1;
  const int high = CODE_HEX_DIGITS.value[static_cast<unsigned char>(at[1])];
  const int low = CODE_HEX_DIGITS.value[static_cast<unsigned char>(at[2])];
  return (high | low) >= 0 ? high * 16 + low : -1;
}

// The first index at or after `from` that holds an "@" (where a code may
// start), or the line's size. Eight bytes at a time.
inline std::size_t nextCodeMark(std::string_view line, std::size_t at) {
  const char* const data = line.data();
  const std::size_t size = line.size();
  constexpr std::uint64_t ONES = 0x0101010101010101ULL;
  constexpr std::uint64_t HIGHS = 0x8080808080808080ULL;
  for (; size - at >= 8; at += 8) {
    std::uint64_t x;
    std::memcpy(&x, data + at, 8);
    x ^= ONES * '@';
    // The high bit of each byte that was "@" (and perhaps of bytes after
    // the first: the lowest is exact).
    const std::uint64_t found = (x - ONES) & ~x & HIGHS;
    if (found == 0) continue;
    if constexpr (std::endian::native == std::endian::little) {
      return at + static_cast<std::size_t>(std::countr_zero(found)) / 8;
    }
    break;
  }
  while (at < size && data[at] != '@') ++at;
  return at;
}

// The piece of a code at `at` (an "@") and its length; false when none
// starts there.
inline bool codeAt(std::string_view line, std::size_t at, LinePiece& piece, std::size_t& length) {
  const char* const rest = line.data() + at;
  const std::size_t left = line.size() - at;
  if (const int colour = colourCodeAt(rest, rest + left); colour >= 0) {
    piece = {PieceKind::Colour, {}, static_cast<unsigned char>(colour)};
    length = 4;
    return true;
  }
  if (left >= 5 && std::memcmp(rest, "@CLS@", 5) == 0) {
    piece = {PieceKind::ClearScreen, {}, 0};
    length = 5;
    return true;
  }
  if (left >= 7 && std::memcmp(rest, "@PAUSE@", 7) == 0) {
    piece = {PieceKind::Pause, {}, 0};
    length = 7;
    return true;
  }
  return false;
}

// The pieces of one line, left to right; text runs are as long as they can be.
// Views into the line, which must outlive the reader; nothing is allocated.
class LinePieces {
 public:
  explicit LinePieces(std::string_view line) : line_(line) {}
  // The next piece; false at the end of the line.
  bool next(LinePiece& piece);

 private:
  std::string_view line_;
  std::size_t position_ = 0;
  // A code found after a text piece, handed out next without being read
  // again: where it starts (NO_CODE for none), its piece and its length.
  static constexpr std::size_t NO_CODE = static_cast<std::size_t>(-1);
  std::size_t codeStart_ = NO_CODE;
  std::size_t codeLength_ = 0;
  LinePiece code_;
};

}  // namespace logtaly
