// SPDX-License-Identifier: MIT
#include "editor/probe_file.h"

namespace logtaly {

namespace {
// Files this short are taken as empty.
constexpr std::uint64_t EMPTY_FILE_LENGTH = 1;
}  // namespace

bool probeHasContent(FileSystem& files, const std::string& name) {
  const ProbeResult found = files.probeForWriting(name);
  if (found.created) files.deleteFile(name);
  return found.length > EMPTY_FILE_LENGTH;
}

void probeFile(FileSystem& files, const std::string& name) { probeHasContent(files, name); }

}  // namespace logtaly
