// SPDX-License-Identifier: MIT
// The RIPscrip text window: its cells in each size, wrapping, scrolling
// (text only, or over graphics, which must give the same pixels), and the
// cursor commands.
#include <gtest/gtest.h>

#include <string>

#include "view/rip/font8x8.h"
#include "view/rip/text_window.h"

namespace logtaly {
namespace {

void write(RipTextWindow& window, std::string_view text, std::uint8_t foreground = 15,
           std::uint8_t background = 0) {
  for (const char c : text) {
    if (c == '\n') {
      window.newLine();
    } else {
      window.put(static_cast<unsigned char>(c), foreground, background);
    }
  }
}

// Whether the cell at pixel (x, y), `width` x `height`, shows `byte` as the
// window draws it: 7 columns of 8, or each column twice; rows repeated to 14.
::testing::AssertionResult showsGlyph(const RipRaster& raster, int x, int y, int width, int height,
                                      unsigned char byte, int foreground, int background) {
  const GlyphRows& glyph = glyphOf(byte);
  for (int dy = 0; dy < height; ++dy) {
    for (int dx = 0; dx < width; ++dx) {
      const int column = width > GLYPH_SIZE ? dx * GLYPH_SIZE / width : dx;
      const int expected =
          glyphPixel(glyph, column, dy * GLYPH_SIZE / height) ? foreground : background;
      if (raster.at(x + dx, y + dy) != expected) {
        return ::testing::AssertionFailure()
               << "pixel (" << x + dx << ", " << y + dy << ") is "
               << static_cast<int>(raster.at(x + dx, y + dy)) << ", not " << expected;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

TEST(RipTextWindow, CellsOfEverySize) {
  struct Size {
    int size, width, height;
  };
  for (const Size s :
       {Size{0, 8, 8}, Size{1, 7, 8}, Size{2, 8, 14}, Size{3, 7, 14}, Size{4, 16, 14}}) {
    RipRaster raster;
    RipTextWindow window(raster);
    window.define(2, 3, 20, 20, true, s.size);
    write(window, "MW", 14, 1);
    window.flush();
    EXPECT_TRUE(showsGlyph(raster, 2 * s.width, 3 * s.height, s.width, s.height, 'M', 14, 1))
        << "size " << s.size;
    EXPECT_TRUE(showsGlyph(raster, 3 * s.width, 3 * s.height, s.width, s.height, 'W', 14, 1))
        << "size " << s.size;
    EXPECT_EQ(raster.at(4 * s.width, 3 * s.height), 0) << "size " << s.size;
  }
}

// A 7-pixel cell leaves out the glyph's last column, which only lines,
// blocks and shades use: every letter and digit keeps a blank column.
TEST(RipTextWindow, LettersAndDigitsStayApartInSevenPixels) {
  for (int c = 0; c < 256; ++c) {
    const bool alphanumeric = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
                              (c >= 'a' && c <= 'z') || (c >= 0x80 && c <= 0xA5);
    if (!alphanumeric) continue;
    const GlyphRows& glyph = glyphOf(static_cast<unsigned char>(c));
    for (int row = 0; row < GLYPH_SIZE; ++row) {
      EXPECT_FALSE(glyphPixel(glyph, 6, row) || glyphPixel(glyph, 7, row))
          << "byte " << c << " row " << row;
    }
  }
}

TEST(RipTextWindow, AFullRowTakesOneRowAndTheNextCharacterWraps) {
  RipRaster raster;
  RipTextWindow window(raster);
  window.define(0, 0, 3, 5, true, 0);
  write(window, "ABCD\nEFGHI");
  window.flush();
  EXPECT_TRUE(showsGlyph(raster, 24, 0, 8, 8, 'D', 15, 0));
  EXPECT_TRUE(showsGlyph(raster, 0, 8, 8, 8, 'E', 15, 0));
  EXPECT_TRUE(showsGlyph(raster, 0, 16, 8, 8, 'I', 15, 0));
  // Without wrapping, what goes past the edge is lost.
  RipRaster cut;
  RipTextWindow narrow(cut);
  narrow.define(0, 0, 3, 5, false, 0);
  write(narrow, "ABCDEF\nG");
  narrow.flush();
  EXPECT_TRUE(showsGlyph(cut, 24, 0, 8, 8, 'D', 15, 0));
  EXPECT_TRUE(showsGlyph(cut, 0, 8, 8, 8, 'G', 15, 0));
  EXPECT_EQ(cut.at(33, 1), 0);
}

// Scrolling a window of text only moves the cells; over graphics it moves
// the pixels. The same text must come out the same either way, and the
// graphics must move up with it until they leave the window.
TEST(RipTextWindow, ScrollingTextAndScrollingGraphicsAgree) {
  std::string text;
  for (int line = 0; line < 40; ++line) {
    text += std::string(static_cast<std::size_t>(line % 13), static_cast<char>('A' + line % 26));
    text += '\n';
  }
  RipRaster cells;
  RipTextWindow kept(cells);
  kept.define(1, 1, 10, 6, true, 1);
  kept.clear();
  RipRaster pixels;
  RipTextWindow drawn(pixels);
  drawn.define(1, 1, 10, 6, true, 1);
  drawn.graphicsDrawn();
  for (std::size_t at = 0; at < text.size(); at += 7) {
    const std::string_view piece = std::string_view(text).substr(at, 7);
    write(kept, piece, static_cast<std::uint8_t>(at % 16), 2);
    write(drawn, piece, static_cast<std::uint8_t>(at % 16), 2);
  }
  kept.flush();
  drawn.flush();
  for (int y = 0; y < RIP_SCREEN_HEIGHT; ++y) {
    for (int x = 0; x < RIP_SCREEN_WIDTH; ++x) {
      ASSERT_EQ(cells.at(x, y), pixels.at(x, y)) << x << ", " << y;
    }
  }
  // A pixel of graphics in the window's last row rises a row a line.
  RipRaster raster;
  RipTextWindow window(raster);
  window.define(0, 0, 9, 3, true, 0);
  window.graphicsDrawn();
  raster.set(5, 30, 12);
  write(window, "\n\n\n\n");
  EXPECT_EQ(raster.at(5, 30), 0);
  EXPECT_EQ(raster.at(5, 22), 12);
  write(window, "\n\n\n");
  window.flush();
  EXPECT_EQ(raster.at(5, 22), 0);
  EXPECT_EQ(raster.at(5, 6), 0);
}

TEST(RipTextWindow, CursorClearAndErase) {
  RipRaster raster;
  raster.fill({0, 0, 100, 100}, 9);
  RipTextWindow window(raster);
  window.define(1, 1, 4, 3, true, 0);
  window.clear();
  write(window, "ABCD", 15, 4);
  window.moveTo(1, 0);
  window.eraseToEndOfLine();
  window.moveTo(2, 2);
  write(window, "Z", 14, 0);
  window.moveTo(99, 99);
  write(window, "Y", 14, 0);
  window.flush();
  EXPECT_TRUE(showsGlyph(raster, 8, 8, 8, 8, 'A', 15, 4));
  EXPECT_TRUE(showsGlyph(raster, 16, 8, 8, 8, ' ', 15, 0));
  EXPECT_TRUE(showsGlyph(raster, 24, 24, 8, 8, 'Z', 14, 0));
  EXPECT_TRUE(showsGlyph(raster, 32, 24, 8, 8, 'Y', 14, 0));
  // Around the window the screen is as it was.
  EXPECT_EQ(raster.at(7, 8), 9);
  EXPECT_EQ(raster.at(40, 8), 9);
  EXPECT_EQ(raster.at(8, 32), 9);
}

TEST(RipTextWindow, AWindowIsCutToTheScreen) {
  RipRaster raster;
  RipTextWindow window(raster);
  window.define(75, 40, 200, 200, true, 0);
  write(window, "abcdefgh\n\n\n\nxyz");
  window.flush();
  // Columns 75-79, rows 40-42: the last line in the bottom row.
  EXPECT_TRUE(showsGlyph(raster, 75 * 8, 42 * 8, 8, 8, 'x', 15, 0));
  EXPECT_TRUE(showsGlyph(raster, 79 * 8, 40 * 8, 8, 8, ' ', 15, 0));
}

}  // namespace
}  // namespace logtaly
