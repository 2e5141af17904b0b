// SPDX-License-Identifier: MIT
// Text on the graphics screen, in the font the last font style chose: the
// 8x8 font at `size` times its size (1 to 10), or, for the stroked fonts
// (1 to 10), the same 8x8 glyphs scaled to a cell of 4 x `size` pixels (at
// least 8): the picture carries no other font. Only the glyphs' set pixels
// are drawn; horizontal text runs to the right from its top left corner,
// vertical text upwards from its bottom left corner, turned a quarter left.
#pragma once

#include <cstdint>
#include <string_view>

#include "view/rip/canvas.h"

namespace logtaly {

struct RipFontStyle {
  int font = 0;  // 0 the 8x8 font, 1-10 the stroked ones
  bool vertical = false;
  int size = 1;
};

// The cell of one character along the text and across it, in pixels.
int glyphAdvance(const RipFontStyle& style);
int glyphDepth(const RipFontStyle& style);

// Draws `text` (CP437) from `at` in `colour`; returns how far it runs along
// its direction, in pixels.
int drawText(RipCanvas& canvas, RipPoint at, std::string_view text, const RipFontStyle& style,
             std::uint8_t colour);

}  // namespace logtaly
