// SPDX-License-Identifier: MIT
// Reading a bulletin or RIP file for the view: line by line, each RIPscrip
// command line handed over as it stands and each run of them as one summary,
// every other line as text (a line cut at the file's line bound as a cut
// line). What is held stays bounded, however large the file.
#pragma once

#include "platform/files.h"
#include "view/view_writer.h"

namespace logtaly {

// Whether the unread part of `file` starts with a RIPscrip command line, as
// a RIP file does; nothing is taken from it.
bool startsWithRipCommandLine(InputFile& file);

// Reads `file` to its end, or until the writer asks to stop (then false).
// Lines end at LF, a CR before it dropped; read failures throw a Failure.
bool viewFile(InputFile& file, ViewWriter& writer);

}  // namespace logtaly
