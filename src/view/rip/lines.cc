// SPDX-License-Identifier: MIT
#include "view/rip/lines.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace logtaly {

namespace {

// At most this many segments a curve: more show nothing more on 640 pixels.
constexpr int MOST_SEGMENTS = 1024;

}  // namespace

// Works in whole numbers: each round moves one pixel along the longer axis, and `error`, which
// starts at half the longer distance, says when to move along the shorter. From (0,0) to (4,2) it
// starts at 2 and visits (0,0), (1,0), (2,1), (3,1) and (4,2). The loop includes both ends, so
// equal points still give one step, which drawPolyline relies on for a single point.
void drawLine(RipCanvas& canvas, RipPoint from, RipPoint to) {
  const int dx = std::abs(to.x - from.x);
  const int dy = std::abs(to.y - from.y);
  const int stepX = from.x < to.x ? 1 : -1;
  const int stepY = from.y < to.y ? 1 : -1;
  const bool steep = dy > dx;
  const int half = canvas.pen.lineThickness >= THICK_LINE ? 1 : 0;
  int error = (steep ? dy : dx) / 2;
  int x = from.x;
  int y = from.y;
  const int steps = steep ? dy : dx;
  for (int step = 0; step <= steps; ++step) {
    // Bit 15 belongs to step 0, and the pattern repeats every 16 steps. 0xFE38 draws steps 0-6,
    // skips 7-9, draws 10-12 and skips 13-15.
    if (((canvas.pen.linePattern >> (15 - step % 16)) & 1) != 0) {
      for (int across = -half; across <= half; ++across) {
        // A thick line widens along its shorter axis; widening along the longer one would only
        // cover its own pixels again.
        if (steep) {
          canvas.plotLine(x + across, y);
        } else {
          canvas.plotLine(x, y + across);
        }
      }
    }
    if (steep) {
      y += stepY;
      error -= dx;
      if (error < 0) {
        x += stepX;
        error += dy;
      }
    } else {
      x += stepX;
      error -= dy;
      if (error < 0) {
        y += stepY;
        error += dx;
      }
    }
  }
}

void drawPolyline(RipCanvas& canvas, std::span<const RipPoint> points, bool closed) {
  if (points.empty()) return;
  if (points.size() == 1) {
    drawLine(canvas, points[0], points[0]);
    return;
  }
  // The pattern starts afresh at each point, since drawLine counts its steps from 0.
  for (std::size_t i = 0; i + 1 < points.size(); ++i) drawLine(canvas, points[i], points[i + 1]);
  if (closed) drawLine(canvas, points.back(), points.front());
}

void drawRectangle(RipCanvas& canvas, RipPoint a, RipPoint b) {
  const RipPoint corners[] = {a, {b.x, a.y}, b, {a.x, b.y}};
  drawPolyline(canvas, corners, true);
}

void drawBezier(RipCanvas& canvas, const std::array<RipPoint, 4>& controls, int segments) {
  // At least 1 also keeps the division below from dividing by zero.
  segments = std::clamp(segments, 1, MOST_SEGMENTS);
  RipPoint previous = controls[0];
  for (int i = 1; i <= segments; ++i) {
    const double t = static_cast<double>(i) / segments;
    const double u = 1 - t;
    // The weights add up to 1. Halfway they are 0.125, 0.375, 0.375 and 0.125, so x values 0, 0,
    // 8, 8 give 4. At t = 1 the last weight alone is left, so the curve ends exactly on the last
    // control point.
    const double weights[] = {u * u * u, 3 * u * u * t, 3 * u * t * t, t * t * t};
    double x = 0;
    double y = 0;
    for (std::size_t k = 0; k < controls.size(); ++k) {
      x += weights[k] * controls[k].x;
      y += weights[k] * controls[k].y;
    }
    const RipPoint point{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
    drawLine(canvas, previous, point);
    previous = point;
  }
}

}  // namespace logtaly
