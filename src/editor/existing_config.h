// SPDX-License-Identifier: MIT
// The editor's start: looks for an existing LOGTALY.CFG in the current
// directory and loads it, unless it is empty or "/N" asked for a new one.
#pragma once

#include "editor/editor_session.h"

namespace logtaly {

enum class EditorStart {
  Review,     // the existing file was loaded: straight to the review screen
  FirstTime,  // no usable file, or "/N": the first-time questions
};

// Probes LOGTALY.CFG (a file of 0 or 1 byte is deleted), then loads a longer
// one into the session's values, unless `newConfig`, in which case the file
// is left untouched. A file that cannot be probed fails in
// Step::FindExistingCfg, one that cannot be read as nine fields in
// Step::LoadExistingCfg.
EditorStart openExistingConfig(EditorSession& session, bool newConfig);

}  // namespace logtaly
