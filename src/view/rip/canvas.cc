// SPDX-License-Identifier: MIT
#include "view/rip/canvas.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace logtaly {

// Puts pixels and rows into the raster, shifted by the viewport's corner and kept within its
// edges. Both row writers pass through cutSpan first, which puts the ends in order and inside the
// row, so the raw row writes after it stay in the viewport. A drawing call adds one to the work
// before that check, so even one that draws nothing counts.
void RipCanvas::setViewport(const RipRect& screenArea) {
  const RipRect area = screenArea.intersection(RIP_SCREEN_RECT);
  viewport_ = area.empty() ? RIP_SCREEN_RECT : area;
}

void RipCanvas::plotLine(int x, int y) {
  ++work_;
  if (!inside(x, y)) return;
  const int screenX = viewport_.left + x;
  const int screenY = viewport_.top + y;
  const std::uint8_t colour =
      pen.writeMode == WriteMode::Xor
          ? static_cast<std::uint8_t>(raster_.at(screenX, screenY) ^ pen.colour)
          : pen.colour;
  raster_.set(screenX, screenY, static_cast<std::uint8_t>(colour & 0x0F));
}

void RipCanvas::plot(int x, int y, std::uint8_t colour) {
  ++work_;
  if (inside(x, y)) raster_.set(viewport_.left + x, viewport_.top + y, colour);
}

bool RipCanvas::cutSpan(int& x0, int& x1, int y) const {
  if (x0 > x1) std::swap(x0, x1);
  if (y < 0 || y >= height() || x1 < 0 || x0 >= width()) return false;
  x0 = std::max(x0, 0);
  x1 = std::min(x1, width() - 1);
  return true;
}

void RipCanvas::fillSpan(int x0, int x1, int y) {
  ++work_;
  if (!cutSpan(x0, x1, y)) return;
  work_ += x1 - x0;
  const int screenY = viewport_.top + y;
  // Pattern row and bit come from the screen position, so adjoining fills join without a seam
  // wherever the viewport lies: at screenX 10, 10 & 7 is 2 and bit 5 decides.
  const std::uint8_t bits = pen.fillPattern[static_cast<std::size_t>(screenY & 7)];
  std::uint8_t* row = raster_.row(screenY) + viewport_.left;
  for (int x = x0; x <= x1; ++x) {
    const int screenX = viewport_.left + x;
    row[x] = ((bits >> (7 - (screenX & 7))) & 1) != 0 ? pen.fillColour : 0;
  }
}

void RipCanvas::span(int x0, int x1, int y, std::uint8_t colour) {
  ++work_;
  if (!cutSpan(x0, x1, y)) return;
  work_ += x1 - x0;
  std::memset(raster_.row(viewport_.top + y) + viewport_.left + x0, colour,
              static_cast<std::size_t>(x1 - x0 + 1));
}

}  // namespace logtaly
