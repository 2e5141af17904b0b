// The probe that tests whether a file name can be written, without reading
// or changing a file that has content.
//
// The file is opened for appending, which creates it when it is missing, and
// its length taken. A file of 0 or 1 byte (one the probe itself created
// included) is closed and deleted, so it does not stay behind; a longer one
// is left as it was. A name that cannot be opened fails in the step last
// passed, which decides what follows.
#pragma once

#include <memory>
#include <string>

#include "platform/files.h"

namespace logtaly {

void probeFile(FileSystem& files, const std::string& name);

// The probe, except that a file of 2 bytes or more is returned still open;
// returns nothing when the file was deleted.
std::unique_ptr<OutputFile> probeKeepingContent(FileSystem& files, const std::string& name);

}  // namespace logtaly
