// SPDX-License-Identifier: MIT
// The 8x8 CP437 font the picture draws text in: every byte's glyph as eight
// rows of eight pixels, the top row first and bit 7 the leftmost pixel.
// Letters and digits keep to the six left columns (the other two are their
// spacing), so a 7-pixel-wide cell shows them whole and apart; box-drawing
// lines, blocks and shades run to every edge, so neighbouring cells join.
#pragma once

#include <array>
#include <cstdint>

namespace logtaly {

constexpr int GLYPH_SIZE = 8;

using GlyphRows = std::array<std::uint8_t, GLYPH_SIZE>;

// The glyph of a CP437 byte (0x00, 0x20 and 0xFF are blank).
const GlyphRows& glyphOf(unsigned char byte);

// Whether the pixel (column 0-7, row 0-7) of a glyph is set.
inline bool glyphPixel(const GlyphRows& glyph, int column, int row) {
  return ((glyph[static_cast<std::size_t>(row)] >> (7 - column)) & 1) != 0;
}

}  // namespace logtaly
