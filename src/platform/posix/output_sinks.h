// SPDX-License-Identifier: MIT
// The ways the machine's file system writes an output file, below the
// buffered output file:
//
// - in place, for devices and pipes (and for a log, added to at its end);
// - a temporary file beside the target, renamed over it when complete (an
//   append copies the old content in first), so a stop at any moment leaves
//   the old file or the new one; the old file is kept under a temporary name
//   until the sink settles, so that it can be put back;
// - where the directory takes no temporary file, or the file has other hard
//   links (or the rename is refused, EBUSY or EXDEV): the content waits in
//   the file's undo record (undo_record.h) in the user's own folder and is
//   copied into the file itself once complete, with its room reserved and
//   the record sealed and synced first.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/buffered_files.h"
#include "platform/posix/output_path.h"
#include "platform/posix/record_folders.h"
#include "platform/posix/system_calls.h"

namespace logtaly {

// Writes all bytes to `fd`, or fails with the OS's reason.
void writeAll(int fd, const char* data, std::size_t size);

// Writes straight into an open file; completing closes it.
std::unique_ptr<ByteSink> inPlaceSink(int fd);

// The same for a log that its opening created, `name` in `directory`: given
// up, or failing to close, while nothing is in it (a full disk refused the
// first line), the log is removed again, so no empty log is left behind.
std::unique_ptr<ByteSink> newLogSink(DirectoryHandle directory, std::string name, int fd);

// What a replacing sink is given: the temporary file `fd`, named `temporary`
// in `directory` (registered as pending by its maker; the sink unregisters
// it), to be renamed over `target` there. `initialLength` is what the
// temporary file held when handed over (the old content of an append);
// `oldExists` whether there is an old file at `target`; `folders` where the
// undo record of a copy-in goes when the rename is refused.
struct Replacement {
  DirectoryHandle directory;
  std::string temporary;
  std::string target;
  UniqueFd fd;
  std::uint64_t initialLength = 0;
  bool oldExists = false;
  RecordFolders* folders = nullptr;
};
std::unique_ptr<ByteSink> replacingSink(Replacement replacement);

// Writes the new content into an undo record of the target (open for
// writing, and for reading where the process may; `info` its fstat), made in
// `folders` when the first bytes come; committing copies it into the target
// from `base` on (0 to replace, the old length to append) and cuts the
// target there.
std::unique_ptr<ByteSink> copyInSink(UniqueFd target, const struct stat& info,
                                     RecordFolders& folders, std::uint64_t base);

}  // namespace logtaly
