// SPDX-License-Identifier: MIT
// The machine's file system.
//
// A file opened for writing or appending is prepared under a temporary name
// beside it (".NAME.logtaly-XXXXXX"; an append copies the old content in
// first) and renamed over the old file only when it is complete and flushed,
// so a failure or a kill at any moment leaves the old file or the new one.
// Where the directory takes no temporary file, or the file has other hard
// links, the new content is prepared in the file's undo record, in the
// user's own folder (record_folders.h), and copied into the file only when
// complete. A replacement keeps the old
// file's owner and group where the process may set them and its permission
// bits, never its set-user-id, set-group-id or sticky bits. Names that are
// not regular files (devices, pipes) are written in place, opened without
// waiting (a FIFO with no reader is refused). Nothing another user may have
// put at an output's name in a shared directory (sticky and world-writable,
// as /tmp) is written: not their file, not their FIFO, not a file with other
// hard links (see checkOutputInSharedDirectory). A file without
// any write permission bit counts as read-only, as a DOS read-only file
// does, even for root. Symbolic links are followed only where that is safe
// (see output_path.h).
#pragma once

#include <chrono>

#include "platform/files.h"
#include "platform/posix/os_error.h"
#include "platform/posix/pending_files.h"
#include "platform/posix/record_folders.h"

namespace logtaly {

class PosixFileSystem : public FileSystem {
 public:
  // How long lockForWriting waits for another holder.
  static constexpr std::chrono::milliseconds LOCK_WAIT{30'000};

  // What the file system does of its own accord (an undo record set aside)
  // is told to `notices` (nothing when null).
  explicit PosixFileSystem(std::chrono::milliseconds lockWait = LOCK_WAIT,
                           FileNotices* notices = nullptr)
      : lockWait_(lockWait), notices_(notices), recordFolders_(notices) {}

  std::unique_ptr<InputFile> openForReading(std::string_view path) override;
  std::unique_ptr<OutputFile> openForWriting(std::string_view path) override;
  std::unique_ptr<OutputFile> openForAppending(std::string_view path) override;
  std::unique_ptr<OutputFile> openLogForAppending(std::string_view path) override;
  void deleteFile(std::string_view path) override;
  // Holds SIGINT, SIGTERM and SIGHUP from the first rename on; they stay held
  // when all went well (the program then ends by itself with its job done).
  void closeTogether(std::initializer_list<OutputFile*> files) override;
  std::unique_ptr<FileLock> lockForWriting(const std::vector<std::string>& paths) override;
  void checkFolderOf(std::string_view path) override;
  ProbeResult probeForWriting(std::string_view path) override;
  bool sameFile(std::string_view first, std::string_view second) override;

 private:
  std::chrono::milliseconds lockWait_;
  FileNotices* notices_;
  RecordFolders recordFolders_;
};

}  // namespace logtaly
