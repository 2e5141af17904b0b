// SPDX-License-Identifier: MIT
// The picture as a PNG file: 640x350 pixels of 4 bits, each a number into
// the palette of its 16 colours (as the screen shows them), the title in an
// iTXt chunk. Every pixel stands as it was drawn, whatever shows it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "view/rip/raster.h"

namespace logtaly {

// `colours` holds #RRGGBB of each colour number; `title` is UTF-8 (left out
// when empty).
std::string pngPicture(const RipRaster& raster,
                       const std::array<std::uint32_t, RIP_COLOURS>& colours,
                       std::string_view title);

}  // namespace logtaly
