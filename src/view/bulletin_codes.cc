// SPDX-License-Identifier: MIT
#include "view/bulletin_codes.h"

namespace logtaly {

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
