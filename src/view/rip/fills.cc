// SPDX-License-Identifier: MIT
#include "view/rip/fills.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "view/rip/lines.h"

namespace logtaly {

void fillBar(RipCanvas& canvas, RipPoint a, RipPoint b) {
  const int top = std::max(std::min(a.y, b.y), 0);
  const int bottom = std::min(std::max(a.y, b.y), canvas.height() - 1);
  for (int y = top; y <= bottom; ++y) canvas.fillSpan(a.x, b.x, y);
}

void fillPolygon(RipCanvas& canvas, std::span<const RipPoint> points) {
  if (points.size() < 2) {
    drawPolyline(canvas, points, true);
    return;
  }
  int top = points[0].y;
  int bottom = points[0].y;
  for (const RipPoint& point : points) {
    top = std::min(top, point.y);
    bottom = std::max(bottom, point.y);
  }
  top = std::max(top, 0);
  bottom = std::min(bottom, canvas.height() - 1);
  std::vector<double> crossings;
  crossings.reserve(points.size());
  for (int y = top; y <= bottom; ++y) {
    crossings.clear();
    for (std::size_t i = 0; i < points.size(); ++i) {
      RipPoint a = points[i];
      RipPoint b = points[(i + 1) % points.size()];
      if (a.y == b.y) continue;
      if (a.y > b.y) std::swap(a, b);
      // Each edge counts from its upper end to just above its lower one, so
      // a corner between two edges is crossed once.
      if (y < a.y || y >= b.y) continue;
      crossings.push_back(a.x + static_cast<double>(y - a.y) * (b.x - a.x) / (b.y - a.y));
    }
    canvas.addWork(static_cast<long>(points.size()));
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
      const int from = static_cast<int>(std::ceil(crossings[i]));
      const int to = static_cast<int>(std::floor(crossings[i + 1]));
      if (from <= to) canvas.fillSpan(from, to, y);
    }
  }
  drawPolyline(canvas, points, true);
}

void floodFill(RipCanvas& canvas, RipPoint seed, std::uint8_t border) {
  if (!canvas.inside(seed.x, seed.y) || canvas.pixel(seed.x, seed.y) == border) return;
  const int width = canvas.width();
  const int height = canvas.height();
  std::vector<bool> marked(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  canvas.addWork(static_cast<long>(marked.size()) / 8);
  const auto index = [width](int x, int y) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
           static_cast<std::size_t>(x);
  };
  // Only pixels not yet filled are looked at, so filling cannot change what
  // counts as inside.
  const auto open = [&](int x, int y) {
    return !marked[index(x, y)] && canvas.pixel(x, y) != border;
  };
  // Points to spread from, x in the low half; each is a pixel not yet filled
  // when pushed, and a pixel is pushed at most once from the row above and
  // once from below, so the list stays below twice the viewport's pixels.
  const auto pack = [](int x, int y) {
    return static_cast<std::uint32_t>(x) | (static_cast<std::uint32_t>(y) << 16);
  };
  std::vector<std::uint32_t> pending = {pack(seed.x, seed.y)};
  while (!pending.empty()) {
    const RipPoint point{static_cast<int>(pending.back() & 0xFFFF),
                         static_cast<int>(pending.back() >> 16)};
    pending.pop_back();
    if (!open(point.x, point.y)) continue;
    int left = point.x;
    int right = point.x;
    while (left > 0 && open(left - 1, point.y)) --left;
    while (right < width - 1 && open(right + 1, point.y)) ++right;
    for (int x = left; x <= right; ++x) marked[index(x, point.y)] = true;
    canvas.fillSpan(left, right, point.y);
    for (const int y : {point.y - 1, point.y + 1}) {
      if (y < 0 || y >= height) continue;
      canvas.addWork(right - left + 1);
      bool inRun = false;
      for (int x = left; x <= right; ++x) {
        const bool isOpen = open(x, y);
        if (isOpen && !inRun) pending.push_back(pack(x, y));
        inRun = isOpen;
      }
    }
  }
}

}  // namespace logtaly
