// SPDX-License-Identifier: MIT
#include "view/bulletin_codes.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace logtaly {

namespace {

constexpr std::string_view CLEAR_SCREEN = "@CLS@";
constexpr std::string_view PAUSE = "@PAUSE@";

// For each byte, its value as an upper-case hexadecimal digit (0-9, A-F),
// or -1 (lower case too).
struct HexDigits {
  signed char value[256];
  constexpr HexDigits() : value() {
    for (int b = 0; b < 256; ++b) value[b] = -1;
    for (int d = 0; d < 10; ++d) value['0' + d] = static_cast<signed char>(d);
    for (int d = 0; d < 6; ++d) value['A' + d] = static_cast<signed char>(10 + d);
  }
};
constexpr HexDigits HEX_DIGITS;

int hexDigit(char c) { return HEX_DIGITS.value[static_cast<unsigned char>(c)]; }

}  // namespace

std::size_t nextCodeMark(std::string_view line, std::size_t at) {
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

bool codeAt(std::string_view line, std::size_t at, LinePiece& piece, std::size_t& length) {
  const std::string_view rest(line.data() + at, line.size() - at);
  if (rest.size() >= 4 && rest[3] == '@') {
    const int high = hexDigit(rest[1]);
    const int low = hexDigit(rest[2]);
    if ((high | low) >= 0) {
      piece = {PieceKind::Colour, {}, static_cast<unsigned char>(high * 16 + low)};
      length = 4;
      return true;
    }
  }
  if (rest.starts_with(CLEAR_SCREEN)) {
    piece = {PieceKind::ClearScreen, {}, 0};
    length = CLEAR_SCREEN.size();
    return true;
  }
  if (rest.starts_with(PAUSE)) {
    piece = {PieceKind::Pause, {}, 0};
    length = PAUSE.size();
    return true;
  }
  return false;
}

bool LinePieces::next(LinePiece& piece) {
  const std::size_t start = position_;
  if (start == codeStart_) {
    piece = code_;
    position_ = start + codeLength_;
    codeStart_ = NO_CODE;
    return true;
  }
  const char* const data = line_.data();
  const std::size_t size = line_.size();
  if (start >= size) return false;
  // A bulletin's texts between codes are short: eight bytes at a time, then
  // one, find the next "@" sooner than a call would.
  for (std::size_t at = start; at < size; ++at) {
    at = nextCodeMark(line_, at);
    if (at == size) break;
    std::size_t length = 0;
    LinePiece code;
    if (!codeAt(line_, at, code, length)) continue;  // an "@" that starts no code is text
    if (at > start) {
      // The text before the code comes first; the code is kept for next.
      piece = {PieceKind::Text, std::string_view(data + start, at - start), 0};
      position_ = at;
      codeStart_ = at;
      codeLength_ = length;
      code_ = code;
    } else {
      piece = code;
      position_ = at + length;
    }
    return true;
  }
  piece = {PieceKind::Text, std::string_view(data + start, size - start), 0};
  position_ = size;
  return true;
}

}  // namespace logtaly
