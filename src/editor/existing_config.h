// SPDX-License-Identifier: MIT
// The editor's start: looks for an existing LOGTALY.CFG in the current
// directory, or the CFG file named beside "/C", and loads it, unless it is
// empty or "/N" asked for a new one.
#pragma once

#include "editor/editor_session.h"

namespace logtaly {

enum class EditorStart {
  Review,     // the existing file was loaded: straight to the review screen
  FirstTime,  // no usable file, or "/N": the first-time questions
};

// Probes LOGTALY.CFG, or `cfgName` when it is not empty (with ".CFG" added
// to a name without an extension), then loads a file of 2 bytes or more into
// the session's values, unless `newConfig`, in which case the file is left
// untouched. Otherwise a named file is left for the first-time questions to
// write (EditorSession::givenCfgName). A file that cannot be probed fails in
// Step::FindExistingCfg, one that cannot be read as nine fields in
// Step::LoadExistingCfg.
EditorStart openExistingConfig(EditorSession& session, bool newConfig,
                               const std::string& cfgName = {});

}  // namespace logtaly
