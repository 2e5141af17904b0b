// SPDX-License-Identifier: MIT
// The first-time questions: the screen that asks for every setting in turn
// when there is no CFG file to load (steps 97 to 78). Refused answers are
// asked again in place; the error trap may send the editor back to the CFG
// name (step 55) or the output file (step 75), from where the sequence goes
// on as usual.
#pragma once

#include "editor/editor_session.h"

namespace logtaly {

enum class FirstTimeEntry {
  Start,       // step 97: clear the screen, draw it, ask everything
  CfgName,     // step 55: the CFG file name, and on from there
  OutputFile,  // step 75: the output file, and on from there
};

// Asks from `from` to the last key question, filling the session's values.
void askFirstTimeQuestions(EditorSession& session, FirstTimeEntry from);

}  // namespace logtaly
