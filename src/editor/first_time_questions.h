// SPDX-License-Identifier: MIT
// The first-time questions: the screen that asks for every setting in turn
// when there is no CFG file to load. Refused answers are asked again in
// place; the error trap may send the editor back to the CFG name or the
// output file, from where the sequence goes on as usual.
#pragma once

#include "editor/editor_session.h"

namespace logtaly {

enum class FirstTimeEntry {
  Start,       // clear the screen, draw it, ask everything
  CfgName,     // the CFG file name, and on from there
  OutputFile,  // the output file, and on from there
};

// Asks from `from` to the last key question, filling the session's values.
void askFirstTimeQuestions(EditorSession& session, FirstTimeEntry from);

}  // namespace logtaly
