// SPDX-License-Identifier: MIT
// Circles, ellipses, arcs and pie slices. An outline is the ellipse's
// pixels by the midpoint rule (each next to the one before, the four
// quarters mirrored), in the pen's colour over what is there; a thick pen
// draws each pixel with its four neighbours. Angles are degrees, 0 to the
// right and counting counter-clockwise; an arc runs from its start angle to
// its end angle that way, the whole way round when they differ by 360.
#pragma once

#include "view/rip/canvas.h"

namespace logtaly {

struct RipEllipse {
  RipPoint centre;
  int radiusX = 0;
  int radiusY = 0;
};

void drawEllipse(RipCanvas& canvas, const RipEllipse& ellipse);
void drawArc(RipCanvas& canvas, const RipEllipse& ellipse, int startAngle, int endAngle);
// The inside in the fill pattern, then the outline.
void fillEllipse(RipCanvas& canvas, const RipEllipse& ellipse);
// The slice between the two angles in the fill pattern, then its arc and the
// two lines from the centre.
void fillPieSlice(RipCanvas& canvas, const RipEllipse& ellipse, int startAngle, int endAngle);

}  // namespace logtaly
