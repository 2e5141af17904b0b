// SPDX-License-Identifier: MIT
// The frame every editor screen is drawn in: rows 1 to 22 in bright white on
// blue with a double-line top and bottom, single bars at the sides and the
// title on the top border. Rows 23 to 25 keep whatever the last clear left.
#pragma once

#include "platform/screen.h"

namespace logtaly {

// Sets colour 15 on 1 and draws the frame and the title. Does not clear the
// screen; leaves the cursor after the title.
void drawEditorFrame(Screen& screen);

}  // namespace logtaly
