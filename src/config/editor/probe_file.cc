#include "config/editor/probe_file.h"

namespace logtaly {

namespace {
// Files this short are taken as empty (a lone byte is at most an end-of-file
// mark).
constexpr std::uint64_t EMPTY_FILE_LENGTH = 1;
}  // namespace

std::unique_ptr<OutputFile> probeKeepingContent(FileSystem& files, const std::string& name) {
  std::unique_ptr<OutputFile> file = files.openForAppending(name);
  if (file->length() > EMPTY_FILE_LENGTH) return file;
  file->close();
  file.reset();
  files.deleteFile(name);
  return nullptr;
}

void probeFile(FileSystem& files, const std::string& name) {
  std::unique_ptr<OutputFile> file = probeKeepingContent(files, name);
  if (file) file->close();
}

}  // namespace logtaly
