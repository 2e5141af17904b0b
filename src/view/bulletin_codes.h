// SPDX-License-Identifier: MIT
// The codes of a bulletin line, read as the BBS reads them when it shows the
// file: "@XX@", with X two upper-case hexadecimal digits (background, then
// foreground), sets the colour; "@CLS@" clears the screen; "@PAUSE@" waits
// for a key. Everything else is text, shown as it stands: lower-case or
// malformed codes, and any "@" that starts no code.
#pragma once

#include <cstddef>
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

// The first index at or after `from` that holds an "@" (where a code may
// start), or the line's size. Eight bytes at a time.
std::size_t nextCodeMark(std::string_view line, std::size_t from);
// The piece of a code at `at` (an "@") and its length; false when none
// starts there.
bool codeAt(std::string_view line, std::size_t at, LinePiece& piece, std::size_t& length);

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
