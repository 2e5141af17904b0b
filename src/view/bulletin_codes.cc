// SPDX-License-Identifier: MIT
#include "view/bulletin_codes.h"

#include <cstring>

namespace logtaly {

namespace {

constexpr std::string_view CLEAR_SCREEN = "@CLS@";
constexpr std::string_view PAUSE = "@PAUSE@";

// 0-15 for 0-9 and A-F; -1 for anything else (lower case too).
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

bool LinePieces::codeAt(std::size_t at, LinePiece& piece, std::size_t& length) const {
  const std::string_view rest = line_.substr(at);
  if (rest.size() >= 4 && rest[3] == '@') {
    const int high = hexDigit(rest[1]);
    const int low = hexDigit(rest[2]);
    if (high >= 0 && low >= 0) {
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
  std::size_t at = start;
  while (at < line_.size()) {
    const void* found = std::memchr(line_.data() + at, '@', line_.size() - at);
    if (found == nullptr) break;
    at = static_cast<std::size_t>(static_cast<const char*>(found) - line_.data());
    std::size_t length = 0;
    LinePiece code;
    if (codeAt(at, code, length)) {
      if (at > start) {
        // The text before the code comes first; the code is read again next.
        piece = {PieceKind::Text, line_.substr(start, at - start), 0};
        position_ = at;
      } else {
        piece = code;
        position_ = at + length;
      }
      return true;
    }
    ++at;  // an "@" that starts no code is text
  }
  if (start >= line_.size()) return false;
  piece = {PieceKind::Text, line_.substr(start), 0};
  position_ = line_.size();
  return true;
}

}  // namespace logtaly
