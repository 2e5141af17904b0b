// SPDX-License-Identifier: MIT
// Writes the editor's values as a CFG file: the nine settings in CFG line
// order, each on its own line as it stands or, when the field rule would not
// read it back so, in double quotes (field_text.h); two empty lines and the
// comment block for a person editing the file by hand; 21 lines, each ending
// in CR LF.
#pragma once

#include "editor/editor_session.h"

namespace logtaly {

// Closes every open file, shows "Writing File." at row 21 with a
// dot per setting written, replaces the file named cfgFileName, and leaves the
// cursor at row 23, column 1. A failure leaves the old file as it was.
void writeCfgFile(EditorSession& session);

}  // namespace logtaly
