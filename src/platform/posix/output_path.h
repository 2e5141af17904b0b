// SPDX-License-Identifier: MIT
// Where an output file really lies, and the names made beside it.
//
// An output name is resolved as a DOS user types it (see dos_path.h) and its
// symbolic links are followed, in every component, only where following is
// safe: a link in a sticky, world-writable directory (such as /tmp) is
// followed only when its owner is this process's user or the directory's
// owner, the rule the kernel's protected symlinks apply. Otherwise another
// user could plant a link there and have a run overwrite any file it may
// write.
//
// The lookup is made on opened directories, one component at a time, and
// ends in an opened directory and a name in it: everything later done to the
// output (its stat, its open, the temporary file, the rename, the lock file)
// goes through that directory without following a link at the name, so
// nobody can swap a component for a link between the check and the use.
#pragma once

#include <sys/stat.h>

#include <memory>
#include <string>
#include <string_view>

#include "platform/posix/system_calls.h"

namespace logtaly {

// An opened directory (O_PATH), shared by everything of this process that
// works in it at the same time (the outputs' sinks): one descriptor, however
// many hold it. A run's bulletin and RIP file lie in one directory.
class DirectoryHandle {
 public:
  DirectoryHandle() = default;
  // The handle of the directory `fd` is open on: one already held for it, or
  // `fd` itself.
  static DirectoryHandle share(UniqueFd fd);

  int get() const { return fd_ ? fd_->get() : -1; }
  bool valid() const { return fd_ != nullptr; }

 private:
  std::shared_ptr<UniqueFd> fd_;
};

struct OutputPlace {
  DirectoryHandle directory;  // the directory the output lies in
  std::string name;           // its name there, without "/"
};

// The place of `path`. Fails with 64 (bad file name) for an empty name, a
// link that may not be followed or a loop of links, 76 when a directory on
// the way is missing, 75 when the name is a directory.
OutputPlace resolveOutputPlace(std::string_view path);

// What is at the place now, a link not followed. False when nothing is; any
// failure but "not found" fails with the OS's reason.
bool statAtPlace(int directory, const std::string& name, struct stat& info);

// The directory part of `path` ("." when it has none) and its last part.
std::string directoryOf(const std::string& path);
std::string nameOf(const std::string& path);

// The absolute path the opened directory `directory` has now, or "" where the
// system does not say (no /proc).
std::string pathOfDirectory(int directory);

// The marker in every temporary file's name: ".NAME.logtaly-XXXXXX" beside
// the file NAME, so leftovers of a killed run are known for what they are.
constexpr std::string_view TEMPORARY_MARKER = ".logtaly-";

// The names made beside an output NAME are ".NAME" and a suffix. Where that
// would be longer than a name may be (an output name of 240 to 255 bytes),
// NAME stands shortened: its first bytes (cut at a character's start), "~"
// and sixteen hex digits of a checksum of the whole name, so the name made
// is the same for every run and tells one long output from another.

// A fresh name for a temporary file of `name`, ".NAME.logtaly-XXXXXX".
std::string temporaryNameFor(const std::string& name);

// What every temporary file's name of `name` starts with, ".NAME.logtaly-",
// followed by the six characters of the XXXXXX.
std::string temporaryPrefixFor(const std::string& name);

// The lock file of `name`: ".NAME.lock" beside it.
std::string lockNameFor(const std::string& name);

// Whether the directory takes new files: it has a write permission bit
// (none counts as read-only, even for root) and this process may write it.
bool takesNewFiles(int directory);

// Whether `directory` (its fstat) is one that anyone may add names to and
// only their owners remove (sticky and world-writable, as /tmp).
bool isSharedDirectory(const struct stat& directory);

// The rule of the kernel's protected_regular and protected_fifos, applied
// whatever the system's settings say, to what is at an output's name in the
// opened directory `directory`: in a shared directory (see above) an existing
// output that another user owns, or a regular file with other hard links
// (anyone there may have made them, to a file of this user's), is refused
// with code 70 and a reason that says so. Nothing is opened.
void checkOutputInSharedDirectory(int directory, const struct stat& info);

}  // namespace logtaly
