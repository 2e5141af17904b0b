// SPDX-License-Identifier: MIT
// Lines as the RIPscrip line commands draw them: one pixel per step along
// the longer axis, each in the pen's colour and write mode where the pen's
// 16-pixel pattern has its bit set, three pixels across for a thick pen.
#pragma once

#include <array>
#include <span>

#include "view/rip/canvas.h"

namespace logtaly {

void drawLine(RipCanvas& canvas, RipPoint from, RipPoint to);
// Lines from each point to the next, and with `closed` back to the first.
void drawPolyline(RipCanvas& canvas, std::span<const RipPoint> points, bool closed);
// The outline of the rectangle with corners `a` and `b`.
void drawRectangle(RipCanvas& canvas, RipPoint a, RipPoint b);
// The cubic curve from the first control point to the last, pulled towards
// the two between, as `segments` straight lines (at least one).
void drawBezier(RipCanvas& canvas, const std::array<RipPoint, 4>& controls, int segments);

}  // namespace logtaly
