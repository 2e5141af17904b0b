// SPDX-License-Identifier: MIT
// The RIPscrip screen as a picture: 640x350 pixels, each one of 16 colour
// numbers (what they show is the palette's business), row by row from the
// top. Its size is fixed, whatever a file asks for.
#pragma once

#include <cstdint>
#include <vector>

namespace logtaly {

constexpr int RIP_SCREEN_WIDTH = 640;
constexpr int RIP_SCREEN_HEIGHT = 350;
constexpr int RIP_COLOURS = 16;

// A rectangle of pixels, its edges included; empty when right < left or
// bottom < top.
struct RipRect {
  int left = 0;
  int top = 0;
  int right = -1;
  int bottom = -1;

  bool empty() const { return right < left || bottom < top; }
  bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
  RipRect intersection(const RipRect& other) const;
};

constexpr RipRect RIP_SCREEN_RECT{0, 0, RIP_SCREEN_WIDTH - 1, RIP_SCREEN_HEIGHT - 1};

class RipRaster {
 public:
  RipRaster() : pixels_(static_cast<std::size_t>(RIP_SCREEN_WIDTH) * RIP_SCREEN_HEIGHT, 0) {}
  RipRaster(const RipRaster&) = delete;
  RipRaster& operator=(const RipRaster&) = delete;

  // The pixels of row `y` (0-349).
  std::uint8_t* row(int y) { return pixels_.data() + index(0, y); }
  const std::uint8_t* row(int y) const { return pixels_.data() + index(0, y); }
  // REQUIRES: (x, y) on the screen.
  std::uint8_t at(int x, int y) const { return pixels_[index(x, y)]; }
  void set(int x, int y, std::uint8_t colour) { pixels_[index(x, y)] = colour; }

  // Fills the part of `area` on the screen.
  void fill(const RipRect& area, std::uint8_t colour);
  // Moves the part of `area` on the screen up by `rows` and fills the rows
  // it leaves at its bottom.
  void scrollUp(const RipRect& area, int rows, std::uint8_t colour);

 private:
  static std::size_t index(int x, int y) {
    return static_cast<std::size_t>(y) * RIP_SCREEN_WIDTH + static_cast<std::size_t>(x);
  }

  std::vector<std::uint8_t> pixels_;
};

}  // namespace logtaly
