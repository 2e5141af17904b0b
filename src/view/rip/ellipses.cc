// SPDX-License-Identifier: MIT
#include "view/rip/ellipses.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "view/rip/lines.h"

namespace logtaly {

namespace {

// Works out one quarter of an ellipse in integers and builds the rest from it. Outlines mirror the
// quarter's points into the other three, while fills keep the widest point of each row and draw
// spans between the mirrored ends. Arcs and slices walk the same points or rows but keep only
// those whose angle lies in the sweep. Fills come before outlines, since both cover the edge
// pixels and the later one shows.
constexpr double DEGREES_PER_RADIAN = 180.0 / 3.14159265358979323846;

// Visits the points (dx, dy) of the ellipse's quarter with dx, dy >= 0, from
// (0, radiusY) to (radiusX, 0), by the midpoint rule (in quarter units, so
// all of it is integer arithmetic).
template <typename Visit>
void quarterPoints(int radiusX, int radiusY, Visit visit) {
  // A flat ellipse needs its own loop: below, y would already be 0 and px equal to py, so only the
  // centre would be visited.
  if (radiusY == 0) {
    for (int dx = 0; dx <= radiusX; ++dx) visit(dx, 0);
    return;
  }
  const std::int64_t a2 = static_cast<std::int64_t>(radiusX) * radiusX;
  const std::int64_t b2 = static_cast<std::int64_t>(radiusY) * radiusY;
  std::int64_t x = 0;
  std::int64_t y = radiusY;
  std::int64_t px = 0;
  std::int64_t py = 2 * a2 * y;
  visit(0, radiusY);
  // Four times the ellipse equation at (1, radiusY - 1/2), which keeps the halves whole. Below 0
  // that midpoint is inside and y stays. Radii of 2 start at 16 - 32 + 4 = -12 and visit (0,2),
  // (1,2), (2,1), (2,0).
  std::int64_t p = 4 * b2 - 4 * a2 * radiusY + a2;
  while (px < py) {
    ++x;
    px += 2 * b2;
    if (p < 0) {
      p += 4 * (b2 + px);
    } else {
      --y;
      py -= 2 * a2;
      p += 4 * (b2 + px - py);
    }
    visit(static_cast<int>(x), static_cast<int>(y));
  }
  // From here y falls at each step and x is the one in question, so p is set afresh for the
  // midpoint (x + 1/2, y - 1).
  p = b2 * (2 * x + 1) * (2 * x + 1) + 4 * a2 * (y - 1) * (y - 1) - 4 * a2 * b2;
  while (y > 0) {
    --y;
    py -= 2 * a2;
    if (p > 0) {
      p += 4 * (a2 - py);
    } else {
      ++x;
      px += 2 * b2;
      p += 4 * (a2 - py + px);
    }
    visit(static_cast<int>(x), static_cast<int>(y));
  }
}

int radius(int value) { return std::max(value, 0); }

// Goes through plot, so the pen's write mode and line pattern have no effect on curves.
void plotCurve(RipCanvas& canvas, int x, int y) {
  const std::uint8_t colour = canvas.pen.colour;
  canvas.plot(x, y, colour);
  if (canvas.pen.lineThickness < THICK_LINE) return;
  canvas.plot(x - 1, y, colour);
  canvas.plot(x + 1, y, colour);
  canvas.plot(x, y - 1, colour);
  canvas.plot(x, y + 1, colour);
}

// The angle of the point (dx, dy) off the centre (dy down the screen), in
// degrees 0-360 round the ellipse: as on the circle it is squeezed from.
double angleOf(const RipEllipse& ellipse, int dx, int dy) {
  // Scaling each offset by the other radius turns the ellipse into a circle: with radii 20 and 10,
  // (14, -7) gives atan2(140, 140), 45 degrees. A radius of 0 counts as 1, or opposite sides would
  // get the same angle.
  const double angle = std::atan2(-static_cast<double>(dy) * std::max(ellipse.radiusX, 1),
                                  static_cast<double>(dx) * std::max(ellipse.radiusY, 1)) *
                       DEGREES_PER_RADIAN;
  return angle < 0 ? angle + 360 : angle;
}

// The angles an arc covers: from `start`, `sweep` degrees.
struct Sweep {
  double start = 0;
  double sweep = 0;

  Sweep(int startAngle, int endAngle) {
    const int from = ((startAngle % 360) + 360) % 360;
    int span = (((endAngle - startAngle) % 360) + 360) % 360;
    // Angles 0 and 360 leave a remainder of 0 but mean the whole round; equal angles stay at 0,
    // and the callers then draw nothing.
    if (span == 0 && endAngle != startAngle) span = 360;
    start = from;
    sweep = span;
  }
  bool covers(double angle) const {
    if (sweep >= 360) return true;
    double offset = angle - start;
    // A sweep may pass 0 degrees: from 350, angle 5 is at -345, which becomes 15.
    if (offset < 0) offset += 360;
    return offset <= sweep + 1e-9;
  }
};

template <typename Visit>
void outlinePoints(const RipEllipse& ellipse, Visit visit) {
  quarterPoints(radius(ellipse.radiusX), radius(ellipse.radiusY), [&](int dx, int dy) {
    visit(dx, dy);
    // Points on an axis are their own mirror image, so the checks keep them from being visited
    // twice.
    if (dx != 0) visit(-dx, dy);
    if (dy != 0) visit(dx, -dy);
    if (dx != 0 && dy != 0) visit(-dx, -dy);
  });
}

// Visits the ellipse's rows inside the viewport: each row's y off the
// centre and half width (as far as its outline reaches).
template <typename Visit>
void insideRows(const RipCanvas& canvas, const RipEllipse& ellipse, Visit visit) {
  std::vector<int> widths(static_cast<std::size_t>(radius(ellipse.radiusY)) + 1, 0);
  quarterPoints(radius(ellipse.radiusX), radius(ellipse.radiusY), [&](int dx, int dy) {
    int& width = widths[static_cast<std::size_t>(dy)];
    // Near the top several points share a row, and the outermost sets its half width.
    width = std::max(width, dx);
  });
  const int rows = static_cast<int>(widths.size()) - 1;
  for (int dy = -rows; dy <= rows; ++dy) {
    const int y = ellipse.centre.y + dy;
    if (y >= 0 && y < canvas.height()) visit(dy, widths[static_cast<std::size_t>(std::abs(dy))]);
  }
}

RipPoint pointAt(const RipEllipse& ellipse, int angle) {
  const double radians = angle / DEGREES_PER_RADIAN;
  return {ellipse.centre.x + static_cast<int>(std::lround(ellipse.radiusX * std::cos(radians))),
          ellipse.centre.y - static_cast<int>(std::lround(ellipse.radiusY * std::sin(radians)))};
}

}  // namespace

void drawEllipse(RipCanvas& canvas, const RipEllipse& ellipse) {
  outlinePoints(ellipse, [&](int dx, int dy) {
    plotCurve(canvas, ellipse.centre.x + dx, ellipse.centre.y + dy);
  });
}

void drawArc(RipCanvas& canvas, const RipEllipse& ellipse, int startAngle, int endAngle) {
  const Sweep sweep(startAngle, endAngle);
  if (sweep.sweep <= 0) return;
  outlinePoints(ellipse, [&](int dx, int dy) {
    canvas.addWork(1);
    if (sweep.covers(angleOf(ellipse, dx, dy))) {
      plotCurve(canvas, ellipse.centre.x + dx, ellipse.centre.y + dy);
    }
  });
}

void fillEllipse(RipCanvas& canvas, const RipEllipse& ellipse) {
  insideRows(canvas, ellipse, [&](int dy, int width) {
    canvas.fillSpan(ellipse.centre.x - width, ellipse.centre.x + width, ellipse.centre.y + dy);
  });
  drawEllipse(canvas, ellipse);
}

void fillPieSlice(RipCanvas& canvas, const RipEllipse& ellipse, int startAngle, int endAngle) {
  const Sweep sweep(startAngle, endAngle);
  if (sweep.sweep <= 0) return;
  insideRows(canvas, ellipse, [&](int dy, int width) {
    const int y = ellipse.centre.y + dy;
    // Only the part of the row inside the viewport is looked at.
    const int from = std::max(-width, -ellipse.centre.x);
    const int to = std::min(width, canvas.width() - 1 - ellipse.centre.x);
    int runStart = 0;
    bool inRun = false;
    // Runs one step past the end, where inside is false, to close a run that reaches the edge. A
    // row can hold two runs when the sweep is over 180 degrees.
    for (int dx = from; dx <= to + 1; ++dx) {
      const bool inside = dx <= to && sweep.covers(angleOf(ellipse, dx, dy));
      if (inside && !inRun) runStart = dx;
      if (!inside && inRun) {
        canvas.fillSpan(ellipse.centre.x + runStart, ellipse.centre.x + dx - 1, y);
      }
      inRun = inside;
    }
    canvas.addWork(std::max(to - from + 1, 0));
  });
  drawArc(canvas, ellipse, startAngle, endAngle);
  // The two straight sides are drawn solid and in Copy mode to match the arc, which ignores both
  // settings; the caller's pen is put back afterwards.
  const RipPen pen = canvas.pen;
  canvas.pen.linePattern = SOLID_LINE;
  canvas.pen.writeMode = WriteMode::Copy;
  drawLine(canvas, ellipse.centre, pointAt(ellipse, startAngle));
  drawLine(canvas, ellipse.centre, pointAt(ellipse, endAngle));
  canvas.pen = pen;
}

}  // namespace logtaly
