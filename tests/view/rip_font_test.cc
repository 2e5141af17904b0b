// SPDX-License-Identifier: MIT
// The picture's 8x8 font: every glyph drawn and told apart from the others,
// and the box-drawing characters meeting their neighbours at the cell's
// edges, single lines with single lines and double with double.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "view/rip/font8x8.h"

namespace logtaly {
namespace {

TEST(RipFont, EveryGlyphIsDrawnAndItsOwn) {
  std::map<GlyphRows, int> seen;
  for (int byte = 0; byte < 256; ++byte) {
    const GlyphRows& glyph = glyphOf(static_cast<unsigned char>(byte));
    const bool blank = glyph == GlyphRows{};
    EXPECT_EQ(blank, byte == 0x00 || byte == 0x20 || byte == 0xFF) << "byte " << byte;
    if (blank) continue;
    const auto [at, added] = seen.emplace(glyph, byte);
    EXPECT_TRUE(added) << "bytes " << at->second << " and " << byte << " look the same";
  }
}

// The lines that leave a box-drawing cell on each side: none, single or
// double, as the character's name says.
struct Arms {
  unsigned char byte;
  int up, down, left, right;
};

constexpr Arms BOX_LINES[] = {
    {0xB3, 1, 1, 0, 0}, {0xB4, 1, 1, 1, 0}, {0xB5, 1, 1, 2, 0}, {0xB6, 2, 2, 1, 0},
    {0xB7, 0, 2, 1, 0}, {0xB8, 0, 1, 2, 0}, {0xB9, 2, 2, 2, 0}, {0xBA, 2, 2, 0, 0},
    {0xBB, 0, 2, 2, 0}, {0xBC, 2, 0, 2, 0}, {0xBD, 2, 0, 1, 0}, {0xBE, 1, 0, 2, 0},
    {0xBF, 0, 1, 1, 0}, {0xC0, 1, 0, 0, 1}, {0xC1, 1, 0, 1, 1}, {0xC2, 0, 1, 1, 1},
    {0xC3, 1, 1, 0, 1}, {0xC4, 0, 0, 1, 1}, {0xC5, 1, 1, 1, 1}, {0xC6, 1, 1, 0, 2},
    {0xC7, 2, 2, 0, 1}, {0xC8, 2, 0, 0, 2}, {0xC9, 0, 2, 0, 2}, {0xCA, 2, 0, 2, 2},
    {0xCB, 0, 2, 2, 2}, {0xCC, 2, 2, 0, 2}, {0xCD, 0, 0, 2, 2}, {0xCE, 2, 2, 2, 2},
    {0xCF, 1, 0, 2, 2}, {0xD0, 2, 0, 1, 1}, {0xD1, 0, 1, 2, 2}, {0xD2, 0, 2, 1, 1},
    {0xD3, 2, 0, 0, 1}, {0xD4, 1, 0, 0, 2}, {0xD5, 0, 1, 0, 2}, {0xD6, 0, 2, 0, 1},
    {0xD7, 2, 2, 1, 1}, {0xD8, 1, 1, 2, 2}, {0xD9, 1, 0, 1, 0}, {0xDA, 0, 1, 0, 1},
};

// Where a line of each kind crosses an edge: a single one down columns 3-4
// or along row 3, a double one in columns 2 and 5 or rows 2 and 4.
std::set<int> crossings(int kind, bool vertical) {
  if (kind == 0) return {};
  if (kind == 1) return vertical ? std::set<int>{3, 4} : std::set<int>{3};
  return {2, 4 + (vertical ? 1 : 0)};
}

std::set<int> edgeAlongRow(const GlyphRows& glyph, int row) {
  std::set<int> set;
  for (int column = 0; column < GLYPH_SIZE; ++column) {
    if (glyphPixel(glyph, column, row)) set.insert(column);
  }
  return set;
}

std::set<int> edgeDownColumn(const GlyphRows& glyph, int column) {
  std::set<int> set;
  for (int row = 0; row < GLYPH_SIZE; ++row) {
    if (glyphPixel(glyph, column, row)) set.insert(row);
  }
  return set;
}

TEST(RipFont, BoxLinesMeetAtTheEdges) {
  EXPECT_EQ(std::size(BOX_LINES), 0xDAu - 0xB3u + 1);
  for (const Arms& arms : BOX_LINES) {
    const GlyphRows& glyph = glyphOf(arms.byte);
    EXPECT_EQ(edgeAlongRow(glyph, 0), crossings(arms.up, true)) << std::hex << int{arms.byte};
    EXPECT_EQ(edgeAlongRow(glyph, 7), crossings(arms.down, true)) << std::hex << int{arms.byte};
    EXPECT_EQ(edgeDownColumn(glyph, 0), crossings(arms.left, false)) << std::hex << int{arms.byte};
    EXPECT_EQ(edgeDownColumn(glyph, 7), crossings(arms.right, false)) << std::hex << int{arms.byte};
  }
  // The full block fills its cell, so a row of them is one bar.
  EXPECT_EQ(glyphOf(0xDB), GlyphRows({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
}

}  // namespace
}  // namespace logtaly
