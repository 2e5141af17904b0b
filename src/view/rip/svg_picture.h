// SPDX-License-Identifier: MIT
// The picture as SVG: the PNG file of the screen as one image, 640x350 and
// drawn pixel for pixel (not smoothed when scaled), under a title, with a
// tooltip over each mouse field saying its label, hot key and what a click
// sends. As a file of its own, or as an element to stand in a web page.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "view/rip/rip_screen.h"

namespace logtaly {

enum class SvgForm { Document, Element };

// `png` the picture's PNG file, `title` printable UTF-8; every text of the
// RIP file in it (the mouse fields' labels and host commands) is escaped.
std::string svgPicture(std::string_view png, const std::vector<RipMouseField>& fields,
                       std::string_view title, SvgForm form);

}  // namespace logtaly
