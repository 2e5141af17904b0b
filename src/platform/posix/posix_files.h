// The machine's file system.
//
// A file opened for writing is written to a temporary name beside it and put
// in place of the old file only when it is complete and flushed, so a failure
// part-way leaves the old file as it was. A file opened for appending is cut
// back to its old length when it is given up. Names that are not regular files
// (devices, pipes) are written in place. A file without any write permission
// bit counts as read-only, as a DOS read-only file does, even for root.
#pragma once

#include "platform/files.h"

namespace logtaly {

class PosixFileSystem : public FileSystem {
 public:
  std::unique_ptr<InputFile> openForReading(std::string_view path) override;
  std::unique_ptr<OutputFile> openForWriting(std::string_view path) override;
  std::unique_ptr<OutputFile> openForAppending(std::string_view path) override;
  void deleteFile(std::string_view path) override;
};

// The error code for an OS error number.
int errorCodeFor(int osError);

// Removes the temporary files of writes still open; safe in a signal handler.
void removePendingTemporaryFiles() noexcept;

}  // namespace logtaly
