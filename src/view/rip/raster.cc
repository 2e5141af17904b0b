// SPDX-License-Identifier: MIT
#include "view/rip/raster.h"

#include <algorithm>
#include <cstring>

namespace logtaly {

// Clips rectangles and changes blocks of pixels row by row. Filling and scrolling both cut their
// area to the screen first, so row pointers stay inside the picture. Rectangles that do not meet
// give one with crossed edges, which empty() reports.
RipRect RipRect::intersection(const RipRect& other) const {
  return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
          std::min(bottom, other.bottom)};
}

void RipRaster::fill(const RipRect& area, std::uint8_t colour) {
  const RipRect part = area.intersection(RIP_SCREEN_RECT);
  if (part.empty()) return;
  for (int y = part.top; y <= part.bottom; ++y) {
    std::memset(row(y) + part.left, colour, static_cast<std::size_t>(part.right - part.left + 1));
  }
}

void RipRaster::scrollUp(const RipRect& area, int rows, std::uint8_t colour) {
  const RipRect part = area.intersection(RIP_SCREEN_RECT);
  if (part.empty() || rows <= 0) return;
  const std::size_t width = static_cast<std::size_t>(part.right - part.left + 1);
  // Going from the top down reads each row before it is overwritten.
  for (int y = part.top; y + rows <= part.bottom; ++y) {
    std::memcpy(row(y) + part.left, row(y + rows) + part.left, width);
  }
  // With rows 10-19 moved up by 3, rows 17-19 are filled. When `rows` exceeds the height, nothing
  // was copied and the maximum makes this clear the whole part.
  fill({part.left, std::max(part.top, part.bottom - rows + 1), part.right, part.bottom}, colour);
}

}  // namespace logtaly
