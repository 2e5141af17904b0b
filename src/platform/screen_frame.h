// SPDX-License-Identifier: MIT
// The box both full-screen pages draw: rows 1 to `lastRow` painted blank in
// the colours in force, a double top and bottom edge and single sides.
#pragma once

#include "platform/screen.h"

namespace logtaly {

// Each row and each side is written with a line end, so the cursor ends at
// column 1 of the row below the box.
void drawScreenFrame(Screen& screen, int lastRow);

}  // namespace logtaly
