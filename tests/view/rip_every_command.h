// SPDX-License-Identifier: MIT
// A RIP template (LOGTALY.RIP) that uses every command the picture draws,
// each where its pixels can be told apart, with the pixels that show each
// one; and the pixels that show the built-in preamble of a RIP file. Both
// are checked in the picture the viewer writes and in a browser's drawing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "view/bulletin_codes.h"
#include "view/pc_colours.h"
#include "view/rip/ega_palette.h"
#include "view/rip/font8x8.h"
#include "view/rip_test_util.h"

namespace logtaly::testing {

struct PicturePixel {
  std::string what;
  int x;
  int y;
  std::uint32_t rgb;
};

constexpr std::uint32_t BLACK = 0x000000;
constexpr std::uint32_t WHITE = 0xFFFFFF;
constexpr std::uint32_t GREY = 0xAAAAAA;
constexpr std::uint32_t DARK_GREY = 0x555555;
constexpr std::uint32_t YELLOW = 0xFFFF55;
// Colour 1 is made dark blue and colour 3 pure red by the template.
constexpr std::uint32_t DARK_BLUE = 0x000055;
constexpr std::uint32_t PURE_RED = 0xFF0000;

inline std::string points(std::initializer_list<int> xy) {
  std::string text = mega(static_cast<int>(xy.size() / 2));
  for (const int value : xy) text += mega(value);
  return text;
}

// A button style: label place, flags, bevel, label and shadow colours,
// bright, dark, surface, underline and corner colours.
inline std::string buttonStyle(int place, int flags, int bevel, int label, int shadow, int bright,
                               int dark, int surface, int underline, int corner) {
  return "1B0000" + mega(place) + mega(flags, 4) +
         rip("", {bevel, label, shadow, bright, dark, surface, 0, 0, underline, corner}) + "000000";
}

inline std::string everyCommandTemplate() {
  std::string palette = "Q";
  for (const int value : {0, 8, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63}) {
    palette += mega(value);
  }
  const std::vector<std::string> lines = {
      "!|1K|*|e|" + palette + "|a03" + mega(36),
      // Bars, a rectangle and a line drawn in xor.
      "!|S0101|" + rip("B", {10, 10, 150, 80}) + "|c0E|=00000001|" + rip("R", {5, 5, 155, 85}) +
          "|W01|c0F|" + rip("L", {10, 45, 150, 45}) + "|W00",
      // A filled triangle, a polyline and a square's outline.
      "!|S0102|c0F|p" + points({170, 90, 310, 90, 240, 12}) + "|c0B|l" +
          points({170, 100, 240, 95, 310, 100}) + "|P" + points({300, 5, 315, 5, 315, 20, 300, 20}),
      // A circle filled by a flood, arcs, a filled oval, a curve.
      "!|c0C|" + rip("C", {400, 50, 40}) + "|S010A|" + rip("F", {400, 50, 12}) + "|c09|" +
          rip("A", {400, 50, 0, 90, 45}) + "|c06|" + rip("O", {400, 50, 180, 270, 55, 30}) +
          "|c0D|" + rip("V", {400, 50, 270, 360, 65, 48}) + "|S0104|" + rip("o", {470, 90, 8, 5}) +
          "|c0F|" + rip("Z", {330, 100, 360, 60, 380, 140, 420, 100, 20}),
      // Text at a point at twice the size, then on from a point in a stroked
      // font; a pixel in the changed colour 3.
      "!|c0F|Y00000200|" + rip("@", {490, 10}, "RIP") + "|" + rip("m", {490, 40}) +
          "|c0E|Y01000400|TOK|c03|" + rip("X", {630, 5}),
      // A plain button with a bevel and its hot key underlined.
      "!|Y00000100|" + buttonStyle(2, 256 + 512 + 2048, 3, 15, 0, 15, 8, 7, 12, 7) + "|1U" +
          mega(20) + mega(130) + mega(140) + mega(160) + mega('G') + "00<>Go<>G^M",
      // One chiselled, recessed and sunken, its shadowed label above it.
      "!|" + buttonStyle(0, 256 + 512 + 8 + 16 + 32 + 32768, 2, 14, 0, 15, 1, 9, 15, 8) + "|1U" +
          mega(180) + mega(140) + mega(300) + mega(170) + "0000<>Up<>U^M",
      // An icon button, which the picture leaves out.
      "!|" + buttonStyle(2, 128, 0, 15, 0, 15, 8, 7, 15, 7) + "|1U" + mega(310) + mega(120) +
          mega(318) + mega(128) + "0000ICON.ICN<>I<>I",
      // A bar erased in a viewport of its own; a bar in the file's own
      // pattern and a line cut at the edge of another.
      "!|S0104|" + rip("B", {590, 175, 639, 215}) + "|" + rip("v", {600, 180, 639, 215}) + "|E|" +
          rip("v", {320, 110, 479, 215}) + "|s" +
          rip("", {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 14}) + "|S0C0E|" +
          rip("B", {10, 10, 50, 50}) + "|c0F|" + rip("L", {0, 60, 400, 60}) + "|" +
          rip("v", {0, 0, 639, 349}),
      // The text window for the bulletin: the last 15 rows in 8x8 cells.
      "!|" + rip("w", {0, 28, 79, 42}) + "10|#|#|#",
  };
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// Rows of the template's text window.
constexpr int TEMPLATE_TEXT_TOP = 28 * 8;
constexpr int TEMPLATE_TEXT_ROWS = 15;

inline std::vector<PicturePixel> everyCommandPixels() {
  return {
      {"bar", 80, 20, DARK_BLUE},
      {"rectangle's left edge", 5, 50, YELLOW},
      {"rectangle's top edge", 80, 5, YELLOW},
      {"inside the rectangle, outside the bar", 7, 50, BLACK},
      {"the line xored over the bar", 80, 45, YELLOW},
      {"filled polygon", 240, 60, 0x00AA00},
      {"filled polygon's outline", 240, 12, WHITE},
      {"beside the polygon", 175, 20, BLACK},
      {"polyline", 170, 100, 0x55FFFF},
      {"polygon outline", 300, 12, 0x55FFFF},
      {"inside the polygon outline", 307, 12, BLACK},
      {"circle's edge", 440, 50, 0xFF5555},
      {"circle's top", 400, 10, 0xFF5555},
      {"flood fill inside the circle", 400, 30, 0x55FF55},
      {"outside the circle", 442, 50, BLACK},
      {"arc at 0 degrees", 445, 50, 0x5555FF},
      {"arc at 90 degrees", 400, 5, 0x5555FF},
      {"no arc at 180 degrees", 355, 50, BLACK},
      {"oval arc at 180 degrees", 345, 50, 0xAA5500},
      {"oval arc at 270 degrees", 400, 80, 0xAA5500},
      {"oval arc at 360 degrees", 465, 50, 0xFF55FF},
      {"oval arc at 270 degrees", 400, 98, 0xFF55FF},
      {"filled oval", 470, 90, 0xAA0000},
      {"filled oval's outline", 478, 90, 0xFF55FF},
      {"curve's start", 330, 100, WHITE},
      {"curve's end", 420, 100, WHITE},
      {"R of RIP, twice the size", 490, 11, WHITE},
      {"beside the R's first row", 500, 10, BLACK},
      {"O of OK, in a stroked font", 492, 40, YELLOW},
      {"before the O's first row", 490, 40, BLACK},
      {"pixel in colour 3", 630, 5, PURE_RED},
      {"button's face", 25, 135, GREY},
      {"its bevel, top", 80, 128, WHITE},
      {"its bevel, bottom", 80, 162, DARK_GREY},
      {"its bevel, left", 18, 145, WHITE},
      {"its bevel, right", 142, 145, DARK_GREY},
      {"G of its label", 73, 141, WHITE},
      {"its hot key underlined", 75, 149, 0xFF5555},
      {"second button's face", 240, 155, 0x5555FF},
      {"its groove, dark", 240, 143, DARK_BLUE},
      {"its groove, bright", 240, 144, WHITE},
      {"its bevel", 240, 138, WHITE},
      {"recessed: a black line", 240, 137, BLACK},
      {"sunken: dark above", 240, 136, DARK_BLUE},
      {"sunken: bright below", 240, 174, WHITE},
      {"its label above it", 232, 126, YELLOW},
      {"the icon button left out", 314, 124, BLACK},
      {"erased viewport", 620, 200, BLACK},
      {"beside the erased viewport", 595, 200, 0xAA0000},
      {"pattern bar, a set bit", 330, 120, YELLOW},
      {"pattern bar, a clear bit", 331, 120, BLACK},
      {"pattern bar, next row", 331, 121, YELLOW},
      {"line at the viewport's edge", 479, 170, WHITE},
      {"line cut at it", 485, 170, BLACK},
  };
}

// The line of `bulletin` (CR LF lines) that stands in the top row of a text
// window of `rows` rows once the bulletin has been written into it, each
// line taking one row (the last line end leaves the cursor in a row below).
inline std::string topLineOf(const std::string& bulletin, int rows) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < bulletin.size();) {
    const std::size_t end = bulletin.find("\r\n", at);
    lines.push_back(bulletin.substr(at, end - at));
    at = end + 2;
  }
  const int top = static_cast<int>(lines.size()) + 1 - rows;
  return lines[static_cast<std::size_t>(std::max(top, 0))];
}

// The first pixel set in the first visible glyph of `line` written from
// (x, y) in cells `width` pixels wide, and its colour in the default palette.
inline PicturePixel firstGlyphPixel(const std::string& line, int x, int y, int width) {
  LinePieces pieces(line);
  LinePiece piece;
  unsigned char attribute = 0x07;
  int column = 0;
  while (pieces.next(piece)) {
    if (piece.kind == PieceKind::Colour) attribute = piece.attribute;
    if (piece.kind != PieceKind::Text) continue;
    for (const char c : piece.text) {
      const GlyphRows& glyph = glyphOf(static_cast<unsigned char>(c));
      for (int row = 0; row < GLYPH_SIZE; ++row) {
        for (int dx = 0; dx < width; ++dx) {
          if (glyphPixel(glyph, dx, row)) {
            const int colour = foregroundOf(attribute);
            return {"the text window's first row", x + column * width + dx, y + row,
                    egaColour(EGA_DEFAULT_PALETTE[static_cast<std::size_t>(colour)])};
          }
        }
      }
      ++column;
    }
  }
  return {"no glyph", x, y, BLACK};
}

// The built-in preamble's pixels in a RIP file whose report-for label is
// `label` and whose bulletin is `bulletin`.
inline std::vector<PicturePixel> preamblePixels(const std::string& label,
                                                const std::string& bulletin) {
  // The label's face is (35, 18)-(600, 53), its cells 8 pixels, its first
  // glyph after a blank; "R" starts #####....
  const int labelX = 35 + (566 - 8 * static_cast<int>(label.size())) / 2 + 8;
  std::vector<PicturePixel> pixels = {
      {"Continue's face", 110, 302, GREY},
      {"Continue's bevel, top", 150, 296, WHITE},
      {"Continue's bevel, bottom", 150, 320, DARK_GREY},
      {"Stop's face", 370, 302, GREY},
      {"Stop's bevel, top", 400, 296, WHITE},
      {"Stop's bevel, right", 520, 310, DARK_GREY},
      {"the report-for label's first glyph", labelX, 32, 0xAA0000},
      {"beside its first row", labelX + 5, 32, GREY},
      {"the panel's bevel", 300, 7, WHITE},
  };
  // The text window: cells of 7x8 from (35, 64), 28 rows.
  pixels.push_back(firstGlyphPixel(topLineOf(bulletin, 28), 35, 64, 7));
  return pixels;
}

}  // namespace logtaly::testing
