// SPDX-License-Identifier: MIT
// Drawing on the RIPscrip screen as its graphics commands do: through the
// viewport (coordinates count from its top left corner, and nothing is drawn
// outside it) with the pen of the last colour, write mode, line and fill
// commands. Every pixel touched, or looked at, is counted as work, so that
// a file's drawing can be held to a limit.
#pragma once

#include <array>
#include <cstdint>

#include "view/rip/raster.h"

namespace logtaly {

enum class WriteMode { Copy, Xor };

// Eight rows of a fill pattern, bit 7 the leftmost pixel: a set bit takes
// the fill colour, a clear one the background (colour 0).
using FillPattern = std::array<std::uint8_t, 8>;

constexpr std::uint16_t SOLID_LINE = 0xFFFF;
constexpr int THICK_LINE = 3;

struct RipPen {
  std::uint8_t colour = 15;
  WriteMode writeMode = WriteMode::Copy;
  // Sixteen pixels of a line's pattern, bit 15 first, and its width (1 or 3).
  std::uint16_t linePattern = SOLID_LINE;
  int lineThickness = 1;
  FillPattern fillPattern = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  std::uint8_t fillColour = 15;
};

struct RipPoint {
  int x = 0;
  int y = 0;
};

class RipCanvas {
 public:
  explicit RipCanvas(RipRaster& raster) : raster_(raster) {}

  RipPen pen;

  // The viewport in screen coordinates, cut to the screen; an empty one
  // takes the whole screen.
  void setViewport(const RipRect& screenArea);
  const RipRect& viewport() const { return viewport_; }
  int width() const { return viewport_.right - viewport_.left + 1; }
  int height() const { return viewport_.bottom - viewport_.top + 1; }

  // In viewport coordinates from here on; points outside it are skipped.
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width() && y < height(); }
  // REQUIRES: inside(x, y).
  std::uint8_t pixel(int x, int y) const {
    return raster_.at(viewport_.left + x, viewport_.top + y);
  }
  // A pixel of a line, in the pen's colour and write mode.
  void plotLine(int x, int y);
  // A pixel in `colour`, written over what is there.
  void plot(int x, int y, std::uint8_t colour);
  // Pixels x0-x1 of row y in the fill pattern (aligned to the screen).
  void fillSpan(int x0, int x1, int y);
  // The same in one colour.
  void span(int x0, int x1, int y, std::uint8_t colour);

  // What has been done so far, in pixels touched or looked at.
  long work() const { return work_; }
  void addWork(long pixels) { work_ += pixels; }

 private:
  // Cuts x0-x1 of row y to the viewport; false when nothing is left.
  bool cutSpan(int& x0, int& x1, int y) const;

  RipRaster& raster_;
  RipRect viewport_ = RIP_SCREEN_RECT;
  long work_ = 0;
};

}  // namespace logtaly
