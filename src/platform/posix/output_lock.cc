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

namespace logtaly {

namespace {

// How often a held lock is tried again while waiting.
constexpr long RETRY_NANOSECONDS = 20'000'000;

struct HeldName {
  int fd;
  std::string lockPath;
  bool lockFileMade;  // a lock file beside the output, removed on release
};

class PosixFileLock : public FileLock {
 public:
  ~PosixFileLock() override {
    const StopSignalsHeld held;
    for (auto it = held_.rbegin(); it != held_.rend(); ++it) {
      // Removed while still held, so that no taker locks a file that is gone.
      if (it->lockFileMade) {
        ::unlink(it->lockPath.c_str());
        unregisterPendingFile(it->lockPath);
      }
      ::close(it->fd);
    }
  }
  bool holds(const std::string& lockPath) const {
    for (const HeldName& name : held_) {
      if (name.lockPath == lockPath) return true;
    }
    return false;
  }
  // REQUIRES: the stop signals are held (the file is registered here).
  void add(HeldName name) {
    if (name.lockFileMade) registerPendingFile(name.lockPath);
    held_.push_back(std::move(name));
  }

 private:
  std::vector<HeldName> held_;
};

bool sameFile(int fd, const std::string& path) {
  struct stat held{};
  struct stat named{};
  return ::fstat(fd, &held) == 0 && ::lstat(path.c_str(), &named) == 0 &&
         held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

// A directory without any write permission bit takes no new file, as it
// takes no temporary file, even for root.
bool takesNewFiles(const std::string& directory) {
  struct stat info{};
  return ::stat(directory.c_str(), &info) == 0 && (info.st_mode & 0222) != 0;
}

// Opens what is to be locked for `target`: its lock file, made when missing
// (readable by all, so that runs of other users lock the same file), or the
// target itself. -1 when neither can be opened.
int openLockFor(const std::string& target, bool targetExists, std::string& lockPath,
                bool& lockFileMade) {
  lockPath = lockFileFor(target);
  int fd = takesNewFiles(directoryOf(target))
               ? ::open(lockPath.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644)
               : -1;
  if (fd >= 0) {
    struct stat info{};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
      if (info.st_uid == ::geteuid()) ::fchmod(fd, 0644);
      lockFileMade = true;
      return fd;
    }
    ::close(fd);
  }
  lockFileMade = false;
  lockPath = target;
  if (!targetExists) return -1;
  return ::open(target.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
}

// One try: opens the lock file (making it when missing) and locks it without
// waiting. The stop signals are held throughout, so that a lock file made
// here is registered, or no longer ours, before a stop can come.
enum class Try { Taken, Busy, NotLockable };

Try tryLock(const std::string& target, bool targetExists, PosixFileLock& lock) {
  const StopSignalsHeld held;
  for (;;) {
    std::string lockPath;
    bool lockFileMade = false;
    const int fd = openLockFor(target, targetExists, lockPath, lockFileMade);
    if (fd < 0) return Try::NotLockable;
    if (lock.holds(lockPath)) {
      ::close(fd);
      return Try::Taken;
    }
    int locked;
    do {
      locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
      const bool busy = errno == EWOULDBLOCK;
      ::close(fd);
      return busy ? Try::Busy : Try::NotLockable;
    }
    // The name may have been removed or replaced since it was opened.
    if (sameFile(fd, lockPath)) {
      lock.add({fd, lockPath, lockFileMade});
      return Try::Taken;
    }
    ::close(fd);
  }
}

enum class Taken { Yes, NotLockable, TimedOut };

Taken takeLock(const std::string& target, bool targetExists,
               std::chrono::steady_clock::time_point deadline, PosixFileLock& lock) {
  for (;;) {
    const Try result = tryLock(target, targetExists, lock);
    if (result == Try::Taken) return Taken::Yes;
    if (result == Try::NotLockable) return Taken::NotLockable;
    if (std::chrono::steady_clock::now() >= deadline) return Taken::TimedOut;
    const timespec pause{0, RETRY_NANOSECONDS};
    ::nanosleep(&pause, nullptr);
  }
}

}  // namespace

void removeStaleTemporaries(const std::string& target) {
  const std::string directory = directoryOf(target);
  const std::string prefix = "." + nameOf(target) + std::string(TEMPORARY_MARKER);
  constexpr std::size_t UNIQUE_PART = 6;  // the XXXXXX of the pattern
  DIR* dir = ::opendir(directory.c_str());
  if (dir == nullptr) return;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.size() != prefix.size() + UNIQUE_PART || name.compare(0, prefix.size(), prefix) != 0) {
      continue;
    }
    // Built as temporaryPatternFor builds the names this process registers.
    const std::string path = target.substr(0, target.rfind('/') + 1) + name;
    struct stat info{};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    if (isPendingFile(path)) continue;
    ::unlink(path.c_str());
  }
  ::closedir(dir);
}

std::unique_ptr<FileLock> lockOutputNames(const std::vector<std::string>& paths,
                                          std::chrono::milliseconds wait) {
  auto lock = std::make_unique<PosixFileLock>();
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (const std::string& path : paths) {
    std::string target;
    try {
      target = resolveOutputPath(path);
    } catch (const Failure&) {
      continue;  // opening the name reports what is wrong with it
    }
    struct stat info{};
    const bool exists = ::stat(target.c_str(), &info) == 0;
    if (exists && !S_ISREG(info.st_mode)) continue;
    const Taken taken = takeLock(target, exists, deadline, *lock);
    if (taken == Taken::TimedOut) {
      throw Failure{ERR_FILE_ALREADY_OPEN, lastStep(), "locked by another run",
                    absolutePath(resolveDosPath(path).path)};
    }
    if (taken == Taken::Yes) removeStaleTemporaries(target);
  }
  return lock;
}

}  // namespace logtaly
