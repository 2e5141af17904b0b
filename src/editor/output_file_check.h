// SPDX-License-Identifier: MIT
// The test of a typed bulletin name at the editor's output-file question.
#pragma once

#include "editor/editor_session.h"

namespace logtaly {

// Refuses the name, with code 64 (bad file name) in the step last passed, when
// the bulletin would be one of the files the runs of this CFG file read or
// append to: the CFG file, the ACTIVITY log, the RIP template or the error
// log; with a RIP file asked for, also when the RIP file's name is one. Then
// probes it (probe_file.h). The trap sends the editor back to the question.
void checkOutputFile(EditorSession& session);

}  // namespace logtaly
