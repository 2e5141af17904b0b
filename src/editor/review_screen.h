// SPDX-License-Identifier: MIT
// The review screen: the ten editable values with a one-key menu. Every path
// through the editor ends here; the menu returns only on "D" (write the file)
// or a digit (change that item).
#pragma once

#include "editor/editor_session.h"

namespace logtaly {

// Draws the review screen and reads keys until one is "D" (either
// case) or a digit, which it returns. Other keys are ignored silently, and so
// is an extended key (0 and its scan code), so F10 does not write the file.
char showReviewScreen(EditorSession& session);

}  // namespace logtaly
