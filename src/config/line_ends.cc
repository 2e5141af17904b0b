// SPDX-License-Identifier: MIT
#include "config/line_ends.h"

#include "base/cp437.h"

namespace logtaly {

bool hasBareLineFeeds(FileSystem& files, std::string_view path) noexcept {
  try {
    const std::unique_ptr<InputFile> file = files.openForReading(path);
    // No byte has this value, so an LF that opens the file counts as bare.
    int previous = -1;
    for (int c = file->getByte(); c >= 0; c = file->getByte()) {
      if (c == '\n' && previous != '\r') return true;
      previous = c;
    }
  } catch (...) {
    // Unreadable or too large: nothing to say about its line ends.
  }
  return false;
}

std::string bareLineFeedsHint(std::string_view path) {
  return "logtaly: " + utf8FromCp437(path) +
         " has lines that end in a bare LF, read as CR LF, and still fails to load: "
         "write it anew with logtaly /C /N";
}

}  // namespace logtaly
