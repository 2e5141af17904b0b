// SPDX-License-Identifier: MIT
// The review menu's change screens: one small screen per item, drawn over
// rows 17 to 19 of the review screen, that asks again for one value and
// stores the answer. A changed CFG name or output file is probed as in the
// first-time questions.
#pragma once

#include "editor/editor_session.h"

namespace logtaly {

// Runs the change screen of menu key `key` ('1' to '9' or '0').
void changeItem(EditorSession& session, char key);

// The CFG name change (key 1) from its question on: where the error trap sends
// the editor back when the new CFG name cannot be created.
void askReviewCfgName(EditorSession& session);

// The bulletin name change (key 5) from its question on: where the error trap
// sends the editor back when the new output file or the CFG file cannot be
// created.
void askReviewOutput(EditorSession& session);

}  // namespace logtaly
