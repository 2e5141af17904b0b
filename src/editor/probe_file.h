// SPDX-License-Identifier: MIT
// The probe that tests whether a file name can be written, without reading
// or changing a file that exists.
//
// A missing file is created, which shows the name can be made, and removed
// again at once, so it does not stay behind; the probe never removes a file
// it did not create. A name that is not a regular file (a directory, a
// device, a pipe) is refused at once, like one that cannot be created. A name
// that cannot be opened fails in the step last passed, which decides what
// follows.
#pragma once

#include <string>

#include "platform/files.h"

namespace logtaly {

void probeFile(FileSystem& files, const std::string& name);

// The probe; true when the file exists with 2 bytes or more (shorter ones are
// taken as empty: a lone byte is at most an end-of-file mark).
bool probeHasContent(FileSystem& files, const std::string& name);

}  // namespace logtaly
