// SPDX-License-Identifier: MIT
#include "view/rip/glyph_text.h"

#include <algorithm>

#include "view/rip/font8x8.h"

namespace logtaly {

namespace {

// Draws text by scaling 8x8 glyphs into square cells, for the stroked fonts too. The cell size
// sets both the scaling and the step to the next character, so the measuring functions agree with
// what drawText returns. Characters outside the viewport are skipped but still move the position
// on.
constexpr int LARGEST_SIZE = 10;
constexpr int STROKED_PIXELS_PER_SIZE = 4;

int sizeOf(const RipFontStyle& style) { return std::clamp(style.size, 1, LARGEST_SIZE); }

int cellOf(const RipFontStyle& style) {
  if (style.font == 0) return GLYPH_SIZE * sizeOf(style);
  return std::max(GLYPH_SIZE, STROKED_PIXELS_PER_SIZE * sizeOf(style));
}

}  // namespace

int glyphAdvance(const RipFontStyle& style) { return cellOf(style); }
int glyphDepth(const RipFontStyle& style) { return cellOf(style); }

int drawText(RipCanvas& canvas, RipPoint at, std::string_view text, const RipFontStyle& style,
             std::uint8_t colour) {
  const int cell = cellOf(style);
  int along = 0;
  for (const char c : text) {
    // The cell's top left corner on the screen (for vertical text, the glyph
    // is turned so its top faces left).
    const int left = style.vertical ? at.x : at.x + along;
    // The cell's bottom row is at.y - along: from y 100 with cells of 8, the first covers 93-100
    // and the next 85-92.
    const int top = style.vertical ? at.y - along - cell + 1 : at.y;
    along += cell;
    canvas.addWork(1);
    if (left + cell <= 0 || top + cell <= 0 || left >= canvas.width() || top >= canvas.height()) {
      continue;
    }
    const GlyphRows& glyph = glyphOf(static_cast<unsigned char>(c));
    for (int dy = 0; dy < cell; ++dy) {
      for (int dx = 0; dx < cell; ++dx) {
        // Turned left, the glyph's last column comes out on top and its rows run left to right.
        const int column =
            style.vertical ? GLYPH_SIZE - 1 - dy * GLYPH_SIZE / cell : dx * GLYPH_SIZE / cell;
        const int row = style.vertical ? dx * GLYPH_SIZE / cell : dy * GLYPH_SIZE / cell;
        if (glyphPixel(glyph, column, row)) canvas.plot(left + dx, top + dy, colour);
      }
    }
  }
  return along;
}

}  // namespace logtaly
