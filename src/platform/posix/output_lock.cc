// SPDX-License-Identifier: MIT
#include "platform/posix/output_lock.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>

#include "base/error_codes.h"
#include "base/failure.h"
#include "platform/posix/dos_path.h"
#include "platform/posix/os_error.h"
#include "platform/posix/output_path.h"
#include "platform/posix/pending_files.h"
#include "platform/posix/undo_record.h"

namespace logtaly {

namespace {

// How often a held lock is tried again while waiting.
constexpr long RETRY_NANOSECONDS = 20'000'000;

struct HeldName {
  UniqueFd fd;
  std::string name;   // the lock file's name in its directory, or the output's
  bool lockFileMade;  // a lock file beside the output, removed on release
  dev_t device;       // what is locked
  ino_t inode;
  // Where the lock file lies: its directory's path, or, where the system
  // gives none, the directory itself.
  std::string directoryPath;
  DirectoryHandle directory;

  std::string lockFilePath() const { return directoryPath + "/" + name; }
};

// Removes the lock file `held` made, if its name still leads to it.
void removeLockFile(const HeldName& held) noexcept {
  if (!held.lockFileMade) return;
  UniqueFd opened;
  int directory = held.directory.get();
  if (!held.directory.valid()) {
    opened = UniqueFd(
        openAtRetried(AT_FDCWD, held.directoryPath.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    directory = opened.get();
  }
  // A directory that cannot be opened again (out of descriptors, say) still
  // has its path: the lock file is removed by it, after the same check that
  // the name leads to the file locked, so no lock file stays behind.
  const std::string path = held.lockFilePath();
  const char* name = directory >= 0 ? held.name.c_str() : path.c_str();
  const int at = directory >= 0 ? directory : AT_FDCWD;
  // A name that leads to another file is left alone; one that cannot be
  // looked at (EIO) is still removed, as it was before the check: while the
  // lock is held no other run can have put its own file there.
  struct stat info {};
  int looked;
  do {
    looked = ::fstatat(at, name, &info, AT_SYMLINK_NOFOLLOW);
  } while (looked != 0 && errno == EINTR);
  const bool ours = looked == 0 && info.st_dev == held.device && info.st_ino == held.inode;
  if (ours || (looked != 0 && errno != ENOENT)) ::unlinkat(at, name, 0);
  if (held.directory.valid()) {
    unregisterPendingFile(directory, held.name);
  } else {
    unregisterPendingPath(held.lockFilePath());
  }
}

class PosixFileLock : public FileLock {
 public:
  ~PosixFileLock() override {
    const StopSignalsHeld held;
    for (auto it = held_.rbegin(); it != held_.rend(); ++it) {
      // Removed while still held, so that no taker locks a file that is gone.
      removeLockFile(*it);
      it->fd.reset();
    }
  }
  bool holds(const struct stat& info) const {
    for (const HeldName& name : held_) {
      if (name.device == info.st_dev && name.inode == info.st_ino) return true;
    }
    return false;
  }
  // REQUIRES: the stop signals are held (the file is registered here).
  void add(HeldName name, const struct stat& info) {
    if (name.lockFileMade) {
      if (name.directory.valid()) {
        registerPendingFile(name.directory.get(), name.name);
      } else {
        registerPendingPath(name.lockFilePath(), info);
      }
    }
    held_.push_back(std::move(name));
  }

 private:
  std::vector<HeldName> held_;
};

// Whether `name` in `directory` is still the file `held`, opened and locked.
bool stillNamed(const struct stat& held, int directory, const std::string& name) {
  struct stat named {};
  if (!statAtPlace(directory, name, named)) return false;
  return held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

// Opens what is to be locked for the output at `place`: its lock file, made
// when missing (readable by all, so that runs of other users lock the same
// file), or the output itself. Never waits: a FIFO at the name does not
// block the open. An invalid descriptor when neither can be opened.
UniqueFd openLockFor(const OutputPlace& place, bool targetExists, std::string& name,
                     bool& lockFileMade, struct stat& info) {
  const int directory = place.directory.get();
  constexpr int FLAGS = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  name = lockNameFor(place.name);
  if (takesNewFiles(directory)) {
    UniqueFd fd(openAtRetried(directory, name.c_str(), FLAGS | O_CREAT, 0644));
    if (!fd.valid() && outOfDescriptors(errno)) failWithOsError();
    if (fd.valid()) {
      if (::fstat(fd.get(), &info) != 0) failWithOsError();
      // Something else at the lock's name (a FIFO, a device) is refused, as
      // a lock held too long is, rather than waited on.
      if (!S_ISREG(info.st_mode)) fail(ERR_PATH_FILE_ACCESS);
      if (info.st_uid == ::geteuid()) ::fchmod(fd.get(), 0644);
      lockFileMade = true;
      return fd;
    }
  }
  lockFileMade = false;
  name = place.name;
  if (!targetExists) return UniqueFd();
  UniqueFd fd(openAtRetried(directory, name.c_str(), FLAGS));
  if (!fd.valid()) {
    if (outOfDescriptors(errno)) failWithOsError();
    return fd;
  }
  if (::fstat(fd.get(), &info) != 0) failWithOsError();
  if (!S_ISREG(info.st_mode)) return UniqueFd();
  return fd;
}

// One try: opens the lock file (making it when missing) and locks it without
// waiting. The stop signals are held throughout (nothing here waits), so
// that a lock file made here is registered, or no longer ours, before a stop
// can come.
enum class Try { Taken, Busy, NotLockable };

Try tryLock(const OutputPlace& place, bool targetExists, PosixFileLock& lock) {
  const StopSignalsHeld held;
  for (;;) {
    std::string name;
    bool lockFileMade = false;
    struct stat info {};
    UniqueFd fd = openLockFor(place, targetExists, name, lockFileMade, info);
    if (!fd.valid()) return Try::NotLockable;
    if (lock.holds(info)) return Try::Taken;
    if (flockRetried(fd.get(), LOCK_EX | LOCK_NB) != 0) {
      if (errno == EWOULDBLOCK) return Try::Busy;
      // Not "held elsewhere": going on unlocked would let two runs write.
      failWithOsError();
    }
    // The name may have been removed or replaced since it was opened.
    bool named = false;
    try {
      named = stillNamed(info, place.directory.get(), name);
    } catch (const Failure&) {
      // Held here and so ours to remove, as its holder does on release.
      if (lockFileMade) ::unlinkat(place.directory.get(), name.c_str(), 0);
      throw;
    }
    if (named) {
      HeldName taken{std::move(fd), name, lockFileMade, info.st_dev, info.st_ino, {}, {}};
      if (lockFileMade) {
        taken.directoryPath = pathOfDirectory(place.directory.get());
        if (taken.directoryPath.empty()) taken.directory = place.directory;
      }
      lock.add(std::move(taken), info);
      return Try::Taken;
    }
  }
}

enum class Taken { Yes, NotLockable, TimedOut };

Taken takeLock(const OutputPlace& place, bool targetExists,
               std::chrono::steady_clock::time_point deadline, PosixFileLock& lock) {
  for (;;) {
    const Try result = tryLock(place, targetExists, lock);
    if (result == Try::Taken) return Taken::Yes;
    if (result == Try::NotLockable) return Taken::NotLockable;
    if (std::chrono::steady_clock::now() >= deadline) return Taken::TimedOut;
    const timespec pause{0, RETRY_NANOSECONDS};
    ::nanosleep(&pause, nullptr);
  }
}

// Whether a failure to resolve a name is the name's own fault, for the open
// to report, rather than the system's.
bool nameAtFault(const Failure& failure) {
  switch (failure.errorCode) {
    case ERR_FILE_NOT_FOUND:
    case ERR_PATH_NOT_FOUND:
    case ERR_BAD_FILE_NAME:
    case ERR_PERMISSION_DENIED:
    case ERR_PATH_FILE_ACCESS:
      return true;
    default:
      return false;
  }
}

}  // namespace

void removeStaleTemporaries(const OutputPlace& place) {
  const std::string prefix = temporaryPrefixFor(place.name);
  constexpr std::size_t UNIQUE_PART = 6;  // the XXXXXX of the pattern
  const int directory = place.directory.get();
  const int listed = openAtRetried(directory, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR* dir = listed >= 0 ? ::fdopendir(listed) : nullptr;
  if (dir == nullptr) {
    if (listed >= 0) ::close(listed);
    return;
  }
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.size() != prefix.size() + UNIQUE_PART || name.compare(0, prefix.size(), prefix) != 0) {
      continue;
    }
    struct stat info {};
    if (::fstatat(directory, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(info.st_mode)) {
      continue;
    }
    if (isPendingFile(directory, name)) continue;
    ::unlinkat(directory, name.c_str(), 0);
  }
  ::closedir(dir);
}

std::unique_ptr<FileLock> lockOutputNames(const std::vector<std::string>& paths,
                                          std::chrono::milliseconds wait, RecordFolders& folders,
                                          FileNotices* notices) {
  auto lock = std::make_unique<PosixFileLock>();
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (const std::string& path : paths) {
    OutputPlace place;
    try {
      place = resolveOutputPlace(path);
    } catch (const Failure& failure) {
      if (nameAtFault(failure)) continue;  // opening the name reports what is wrong with it
      throw;
    }
    const std::string shownName = absolutePath(resolveDosPath(path).path);
    struct stat info {};
    const bool exists = statAtPlace(place.directory.get(), place.name, info);
    if (exists) {
      // Nothing another user may have put at the name in a shared directory
      // is written, a FIFO no more than a file.
      try {
        checkOutputInSharedDirectory(place.directory.get(), info);
      } catch (const Failure&) {
        rethrowNamingFile(shownName);
      }
    }
    if (exists && !S_ISREG(info.st_mode)) continue;
    const Taken taken = takeLock(place, exists, deadline, *lock);
    if (taken == Taken::TimedOut) {
      throw Failure{ERR_FILE_ALREADY_OPEN, lastStep(), "locked by another run", shownName};
    }
    if (taken != Taken::Yes) continue;
    // Before anything else, what killed runs left is cleared.
    if (exists) {
      rollBackUnfinishedCopies(folders, notices, place.directory.get(), place.name, info,
                               shownName);
    }
    removeStaleTemporaries(place);
  }
  return lock;
}

}  // namespace logtaly
