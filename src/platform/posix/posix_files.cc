#include "platform/posix/posix_files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "base/error_codes.h"
#include "base/failure.h"
#include "platform/buffered_files.h"
#include "platform/posix/dos_path.h"
#include "platform/posix/file_identity.h"
#include "platform/posix/output_lock.h"
#include "platform/posix/output_path.h"
#include "platform/posix/output_sinks.h"

namespace logtaly {

namespace {

class FdSource : public ByteSource {
 public:
  explicit FdSource(int fd) : fd_(fd) {}
  ~FdSource() override { ::close(fd_); }
  std::size_t read(char* buffer, std::size_t size) override {
    for (;;) {
      const ssize_t got = ::read(fd_, buffer, size);
      if (got >= 0) return static_cast<std::size_t>(got);
      if (errno != EINTR) failWithOsError();
    }
  }

 private:
  int fd_;
};

bool hasWriteBit(const struct stat& info) { return (info.st_mode & 0222) != 0; }

std::unique_ptr<OutputFile> buffered(std::unique_ptr<ByteSink> sink) {
  return std::make_unique<BufferedOutputFile>(std::move(sink));
}

// Closes `fd` and fails with the reason in errno.
[[noreturn]] void closeAndFail(int fd) {
  const int error = errno;
  ::close(fd);
  failWithOsError(error);
}

// The new file takes the old one's owner and group where the process may
// set them (its group alone where only that is allowed), and its permission
// bits without set-id or sticky bits; a new file the umask's usual mode.
void giveModeAndOwner(int fd, bool exists, const struct stat& old) {
  if (exists) {
    if (::fchown(fd, old.st_uid, old.st_gid) != 0 && ::fchown(fd, -1, old.st_gid) != 0) {
      // Neither may be set: the file is this process's own.
    }
    ::fchmod(fd, old.st_mode & 0777);
    return;
  }
  const mode_t umaskNow = ::umask(0);
  ::umask(umaskNow);
  ::fchmod(fd, 0666 & ~umaskNow);
}

// Copies the old content of `target` to the start of the temporary `fd`.
// Returns its length.
std::uint64_t copyOldContent(const std::string& target, int fd) {
  const int old = ::open(target.c_str(), O_RDONLY | O_CLOEXEC);
  if (old < 0) failWithOsError();
  std::uint64_t copied = 0;
  char chunk[64 * 1024];
  for (;;) {
    const ssize_t got = ::read(old, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) closeAndFail(old);
    if (got == 0) break;
    try {
      writeAll(fd, chunk, static_cast<std::size_t>(got));
    } catch (const Failure&) {
      ::close(old);
      throw;
    }
    copied += static_cast<std::uint64_t>(got);
  }
  ::close(old);
  return copied;
}

}  // namespace

std::unique_ptr<InputFile> PosixFileSystem::openForReading(std::string_view path) {
  if (path.empty()) fail(ERR_BAD_FILE_NAME);
  const ResolvedPath resolved = resolveDosPath(path);
  if (!resolved.directoryFound) fail(ERR_PATH_NOT_FOUND);
  const int fd = ::open(resolved.path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) failWithOsError();
  struct stat info{};
  if (::fstat(fd, &info) != 0) closeAndFail(fd);
  if (S_ISDIR(info.st_mode)) {
    ::close(fd);
    fail(ERR_PATH_FILE_ACCESS);
  }
  if (S_ISREG(info.st_mode) && (info.st_mode & 0444) == 0) {
    ::close(fd);
    fail(ERR_PERMISSION_DENIED);
  }
  if (S_ISREG(info.st_mode)) ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
  return std::make_unique<BufferedInputFile>(std::make_unique<FdSource>(fd));
}

std::unique_ptr<OutputFile> PosixFileSystem::openForWriting(std::string_view path) {
  return openOutput(path, false);
}

std::unique_ptr<OutputFile> PosixFileSystem::openForAppending(std::string_view path) {
  return openOutput(path, true);
}

std::unique_ptr<OutputFile> PosixFileSystem::openOutput(std::string_view path, bool append) {
  const std::string target = resolveOutputPath(path);
  struct stat info{};
  const bool exists = ::stat(target.c_str(), &info) == 0;
  if (exists && S_ISDIR(info.st_mode)) fail(ERR_PATH_FILE_ACCESS);
  if (exists && !S_ISREG(info.st_mode)) {
    const int fd = ::open(target.c_str(), O_WRONLY | (append ? O_APPEND : O_TRUNC) | O_CLOEXEC);
    if (fd < 0) failWithOsError();
    return buffered(inPlaceSink(fd));
  }
  if (exists && (!hasWriteBit(info) || ::access(target.c_str(), W_OK) != 0)) {
    fail(ERR_PERMISSION_DENIED);
  }
  const std::string directory = directoryOf(target);
  struct stat dirInfo{};
  if (::stat(directory.c_str(), &dirInfo) != 0) failWithOsError();
  if (!S_ISDIR(dirInfo.st_mode)) fail(ERR_PATH_NOT_FOUND);

  const bool directoryWritable = hasWriteBit(dirInfo) && ::access(directory.c_str(), W_OK) == 0;
  // A file with other names must stay the file they name.
  const bool otherNames = exists && info.st_nlink > 1;
  if (directoryWritable && !otherNames) {
    // Beside the target, so the rename is atomic.
    std::string temporary = temporaryPatternFor(target);
    int fd = -1;
    {
      const StopSignalsHeld held;
      fd = ::mkostemp(temporary.data(), O_CLOEXEC);
      if (fd >= 0) registerPendingFile(temporary);
    }
    if (fd >= 0) {
      giveModeAndOwner(fd, exists, info);
      std::uint64_t oldLength = 0;
      try {
        if (append && exists) oldLength = copyOldContent(target, fd);
      } catch (const Failure&) {
        ::close(fd);
        const StopSignalsHeld held;
        ::unlink(temporary.c_str());
        unregisterPendingFile(temporary);
        throw;
      }
      return buffered(replacingSink(fd, std::move(temporary), target, oldLength));
    }
    if (!exists) failWithOsError();
  }
  if (!exists) fail(ERR_PERMISSION_DENIED);
  // No temporary name beside it: the new content waits elsewhere.
  const int targetFd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
  if (targetFd < 0) failWithOsError();
  int temporaryFd = -1;
  try {
    temporaryFd = openUnnamedTemporary();
  } catch (const Failure&) {
    ::close(targetFd);
    throw;
  }
  const std::uint64_t base = append ? static_cast<std::uint64_t>(info.st_size) : 0;
  return buffered(copyInSink(targetFd, temporaryFd, base));
}

std::unique_ptr<OutputFile> PosixFileSystem::openLogForAppending(std::string_view path) {
  const std::string target = resolveOutputPath(path);
  struct stat info{};
  const bool exists = ::stat(target.c_str(), &info) == 0;
  if (exists && S_ISDIR(info.st_mode)) fail(ERR_PATH_FILE_ACCESS);
  if (exists && S_ISREG(info.st_mode) && !hasWriteBit(info)) fail(ERR_PERMISSION_DENIED);
  if (!exists) {
    struct stat dirInfo{};
    if (::stat(directoryOf(target).c_str(), &dirInfo) != 0) failWithOsError();
    if (!hasWriteBit(dirInfo)) fail(ERR_PERMISSION_DENIED);
  }
  const int fd = ::open(target.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) failWithOsError();
  return buffered(inPlaceSink(fd));
}

void PosixFileSystem::deleteFile(std::string_view path) {
  const ResolvedPath resolved = resolveDosPath(path);
  if (!resolved.directoryFound) fail(ERR_PATH_NOT_FOUND);
  if (::unlink(resolved.path.c_str()) != 0) failWithOsError();
}

void PosixFileSystem::closeTogether(std::initializer_list<OutputFile*> files) {
  for (OutputFile* file : files) {
    if (file != nullptr) file->prepareClose();
  }
  sigset_t stops;
  sigset_t before;
  sigemptyset(&stops);
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stops, signal);
  ::sigprocmask(SIG_BLOCK, &stops, &before);
  try {
    for (OutputFile* file : files) {
      if (file != nullptr) file->finishClose();
    }
  } catch (...) {
    ::sigprocmask(SIG_SETMASK, &before, nullptr);
    throw;
  }
}

std::unique_ptr<FileLock> PosixFileSystem::lockForWriting(const std::vector<std::string>& paths) {
  return lockOutputNames(paths, lockWait_);
}

ProbeResult PosixFileSystem::probeForWriting(std::string_view path) {
  const std::string target = resolveOutputPath(path);
  struct stat info{};
  if (::stat(target.c_str(), &info) == 0) {
    if (!S_ISREG(info.st_mode)) fail(ERR_PATH_FILE_ACCESS);
    if (!hasWriteBit(info)) fail(ERR_PERMISSION_DENIED);
    // Non-blocking, and refused when the name was changed into something else.
    const int fd = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) failWithOsError();
    struct stat opened{};
    if (::fstat(fd, &opened) != 0) closeAndFail(fd);
    ::close(fd);
    if (!S_ISREG(opened.st_mode)) fail(ERR_PATH_FILE_ACCESS);
    return {false, static_cast<std::uint64_t>(opened.st_size)};
  }
  struct stat dirInfo{};
  if (::stat(directoryOf(target).c_str(), &dirInfo) != 0) failWithOsError();
  if (!hasWriteBit(dirInfo)) fail(ERR_PERMISSION_DENIED);
  const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) failWithOsError();
  ::close(fd);
  return {true, 0};
}

bool PosixFileSystem::sameFile(std::string_view first, std::string_view second) {
  return namesSameFile(first, second);
}

}  // namespace logtaly
