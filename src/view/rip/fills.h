// SPDX-License-Identifier: MIT
// Filled areas in the pen's fill pattern and fill colour: bars, polygons
// (the rows between pairs of edge crossings, then the outline in the pen's
// line) and the flood fill, which spreads from a point over every pixel it
// can reach up, down, left or right without crossing the border colour.
#pragma once

#include <cstdint>
#include <span>

#include "view/rip/canvas.h"

namespace logtaly {

// The rectangle with corners `a` and `b`, without an outline.
void fillBar(RipCanvas& canvas, RipPoint a, RipPoint b);
void fillPolygon(RipCanvas& canvas, std::span<const RipPoint> points);
// Nothing when the point is outside the viewport or has the border colour.
// The spread keeps its own list of rows to visit (no recursion), marks each
// pixel once, and stays inside the viewport.
void floodFill(RipCanvas& canvas, RipPoint seed, std::uint8_t border);

}  // namespace logtaly
