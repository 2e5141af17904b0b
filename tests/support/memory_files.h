// SPDX-License-Identifier: MIT
// An in-memory file system for tests: files are byte strings by name, and a
// test can make any open, or a write past a size, fail with a chosen code.
#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "platform/files.h"

namespace logtaly {

class MemoryFileSystem : public FileSystem {
 public:
  std::map<std::string, std::string> files;
  // Opening a name listed here fails with its error code.
  std::map<std::string, int> failOpen;
  // Completing (closing) a file written under a name listed here fails with
  // its error code, and the old content stays.
  std::map<std::string, int> failClose;
  // A failure of failOpen or failClose for a name listed here is one the
  // system reported, with this reason, about the file "/NAME".
  std::map<std::string, std::string> failReason;
  // Names that are not regular files (devices, pipes): the probe refuses them.
  std::set<std::string> devices;
  // Names locked: by a lock of this file system, or by a test standing for
  // another run that holds them (lockForWriting then fails with code 55).
  std::set<std::string> locked;
  // Pairs of names a test declares one file (a link, or names that differ in
  // case); otherwise only a name is the same file as itself.
  std::set<std::pair<std::string, std::string>> sameFiles;
  // Writing more than this many bytes in all fails with code 61 (disk full).
  std::size_t diskSpace = static_cast<std::size_t>(-1);
  // The read buffer a file starts with. Small files need no large buffer, and
  // a small one makes every longer line take the refill and growth paths.
  std::size_t readBufferSize = 256;

  std::unique_ptr<InputFile> openForReading(std::string_view path) override;
  std::unique_ptr<OutputFile> openForWriting(std::string_view path) override;
  std::unique_ptr<OutputFile> openForAppending(std::string_view path) override;
  std::unique_ptr<OutputFile> openLogForAppending(std::string_view path) override;
  void deleteFile(std::string_view path) override;
  void closeTogether(std::initializer_list<OutputFile*> outputs) override;
  std::unique_ptr<FileLock> lockForWriting(const std::vector<std::string>& paths) override;
  // Fails as the open would where failOpen gives the name code 53 or 76.
  void checkFolderOf(std::string_view path) override;
  ProbeResult probeForWriting(std::string_view path) override;
  bool sameFile(std::string_view first, std::string_view second) override;

  bool exists(const std::string& path) const { return files.count(path) != 0; }
  // Throws the failure injected for `path`: `code`, with its reason when
  // failReason has one.
  [[noreturn]] void failInjected(const std::string& path, int code) const;

 private:
  void checkOpen(const std::string& path) const;
};

}  // namespace logtaly
