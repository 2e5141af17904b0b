#include "platform/posix/posix_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "base/error_codes.h"
#include "base/failure.h"
#include "platform/buffered_files.h"
#include "platform/posix/dos_path.h"

namespace logtaly {

int errorCodeFor(int osError) {
  switch (osError) {
    case ENOENT: return ERR_FILE_NOT_FOUND;
    case ENOTDIR: return ERR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY: return ERR_PERMISSION_DENIED;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return ERR_DISK_FULL;
    case ENAMETOOLONG:
    case EINVAL: return ERR_BAD_FILE_NAME;
    case EMFILE:
    case ENFILE: return ERR_TOO_MANY_FILES;
    case EIO: return ERR_DEVICE_IO;
    case ENXIO:
    case ENODEV: return ERR_DEVICE_UNAVAILABLE;
    case EISDIR:
    default: return ERR_PATH_FILE_ACCESS;
  }
}

namespace {

[[noreturn]] void failWithOsError() { fail(errorCodeFor(errno)); }

// Temporary files being written, for removal if the program is interrupted.
// Fixed slots so a signal handler can read them without locks or allocation.
constexpr int PENDING_SLOTS = 8;
std::array<char[PATH_MAX], PENDING_SLOTS> g_pending{};

void registerPending(const std::string& path) {
  for (auto& slot : g_pending) {
    if (slot[0] == '\0' && path.size() < PATH_MAX) {
      std::memcpy(slot, path.c_str(), path.size() + 1);
      return;
    }
  }
}

void unregisterPending(const std::string& path) {
  for (auto& slot : g_pending) {
    if (std::strcmp(slot, path.c_str()) == 0) slot[0] = '\0';
  }
}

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

void writeAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t put = ::write(fd, data, size);
    if (put < 0) {
      if (errno == EINTR) continue;
      failWithOsError();
    }
    data += put;
    size -= static_cast<std::size_t>(put);
  }
}

// Writes straight into the named file (devices, pipes, a file whose
// directory allows no temporary file).
class InPlaceSink : public ByteSink {
 public:
  explicit InPlaceSink(int fd) : fd_(fd) {}
  ~InPlaceSink() override { discard(); }
  void write(const char* data, std::size_t size) override { writeAll(fd_, data, size); }
  void commit() override {
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR) failWithOsError();
  }
  void discard() noexcept override {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  std::uint64_t initialLength() const override { return 0; }

 private:
  int fd_;
};

// Writes a temporary file and renames it over the target on commit.
class ReplacingSink : public ByteSink {
 public:
  ReplacingSink(int fd, std::string temporary, std::string target)
      : fd_(fd), temporary_(std::move(temporary)), target_(std::move(target)) {
    registerPending(temporary_);
  }
  ~ReplacingSink() override { discard(); }
  void write(const char* data, std::size_t size) override { writeAll(fd_, data, size); }
  void commit() override {
    const bool ok = ::fsync(fd_) == 0 || errno == EINVAL;
    const int syncError = errno;
    const bool closed = ::close(fd_) == 0;
    fd_ = -1;
    if (!ok || !closed || ::rename(temporary_.c_str(), target_.c_str()) != 0) {
      const int error = !ok ? syncError : errno;
      ::unlink(temporary_.c_str());
      unregisterPending(temporary_);
      fail(errorCodeFor(error));
    }
    unregisterPending(temporary_);
  }
  void discard() noexcept override {
    if (fd_ < 0) return;
    ::close(fd_);
    fd_ = -1;
    ::unlink(temporary_.c_str());
    unregisterPending(temporary_);
  }
  std::uint64_t initialLength() const override { return 0; }

 private:
  int fd_;
  std::string temporary_;
  std::string target_;
};

// Appends; on discard cuts the file back to its old length (or removes a file
// this run created).
class AppendingSink : public ByteSink {
 public:
  AppendingSink(int fd, std::string path, std::uint64_t oldLength, bool created, bool regular)
      : fd_(fd), path_(std::move(path)), oldLength_(oldLength), created_(created), regular_(regular) {}
  ~AppendingSink() override { discard(); }
  void write(const char* data, std::size_t size) override {
    touched_ = true;
    writeAll(fd_, data, size);
  }
  void commit() override {
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR) failWithOsError();
  }
  void discard() noexcept override {
    if (fd_ < 0) return;
    if (regular_ && touched_) {
      if (::ftruncate(fd_, static_cast<off_t>(oldLength_)) != 0) { /* nothing more to do */ }
    }
    ::close(fd_);
    fd_ = -1;
    if (regular_ && created_ && touched_) ::unlink(path_.c_str());
  }
  std::uint64_t initialLength() const override { return oldLength_; }

 private:
  int fd_;
  std::string path_;
  std::uint64_t oldLength_;
  bool created_;
  bool regular_;
  bool touched_ = false;
};

std::string directoryOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

bool hasWriteBit(const struct stat& info) { return (info.st_mode & 0222) != 0; }

// Resolves `path` for a file that is to be written and checks that its
// directory exists. Follows a symbolic link to the file it names.
std::string resolveForWriting(std::string_view path) {
  if (path.empty()) fail(ERR_BAD_FILE_NAME);
  ResolvedPath resolved = resolveDosPath(path);
  if (!resolved.directoryFound) fail(ERR_PATH_NOT_FOUND);
  struct stat info{};
  if (::lstat(resolved.path.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
    char real[PATH_MAX];
    if (::realpath(resolved.path.c_str(), real) != nullptr) return real;
  }
  return resolved.path;
}

}  // namespace

void removePendingTemporaryFiles() noexcept {
  for (auto& slot : g_pending) {
    if (slot[0] != '\0') ::unlink(slot);
  }
}

std::unique_ptr<InputFile> PosixFileSystem::openForReading(std::string_view path) {
  if (path.empty()) fail(ERR_BAD_FILE_NAME);
  const ResolvedPath resolved = resolveDosPath(path);
  if (!resolved.directoryFound) fail(ERR_PATH_NOT_FOUND);
  const int fd = ::open(resolved.path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) failWithOsError();
  struct stat info{};
  if (::fstat(fd, &info) != 0) {
    const int error = errno;
    ::close(fd);
    fail(errorCodeFor(error));
  }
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
  const std::string target = resolveForWriting(path);
  struct stat info{};
  const bool exists = ::stat(target.c_str(), &info) == 0;
  if (exists && S_ISDIR(info.st_mode)) fail(ERR_PATH_FILE_ACCESS);
  if (exists && !S_ISREG(info.st_mode)) {
    const int fd = ::open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) failWithOsError();
    return std::make_unique<BufferedOutputFile>(std::make_unique<InPlaceSink>(fd));
  }
  if (exists && (!hasWriteBit(info) || ::access(target.c_str(), W_OK) != 0)) {
    fail(ERR_PERMISSION_DENIED);
  }
  const std::string directory = directoryOf(target);
  struct stat dirInfo{};
  if (::stat(directory.c_str(), &dirInfo) != 0) failWithOsError();
  if (!S_ISDIR(dirInfo.st_mode)) fail(ERR_PATH_NOT_FOUND);

  // The temporary name lies in the same directory, so the rename is atomic.
  const std::size_t slash = target.rfind('/');
  const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  std::string temporary = target.substr(0, nameStart) + "." + target.substr(nameStart) + ".XXXXXX";
  const bool directoryWritable = hasWriteBit(dirInfo) && ::access(directory.c_str(), W_OK) == 0;
  int fd = directoryWritable ? ::mkostemp(temporary.data(), O_CLOEXEC) : -1;
  if (fd < 0) {
    if (!exists) {
      if (directoryWritable) failWithOsError();
      fail(ERR_PERMISSION_DENIED);
    }
    // No room for a temporary name, but the file itself may be written.
    fd = ::open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) failWithOsError();
    return std::make_unique<BufferedOutputFile>(std::make_unique<InPlaceSink>(fd));
  }
  const mode_t umaskNow = ::umask(0);
  ::umask(umaskNow);
  ::fchmod(fd, exists ? (info.st_mode & 07777) : (0666 & ~umaskNow));
  return std::make_unique<BufferedOutputFile>(
      std::make_unique<ReplacingSink>(fd, std::move(temporary), target));
}

std::unique_ptr<OutputFile> PosixFileSystem::openForAppending(std::string_view path) {
  const std::string target = resolveForWriting(path);
  struct stat info{};
  const bool exists = ::stat(target.c_str(), &info) == 0;
  if (exists && S_ISDIR(info.st_mode)) fail(ERR_PATH_FILE_ACCESS);
  if (exists && S_ISREG(info.st_mode) && !hasWriteBit(info)) fail(ERR_PERMISSION_DENIED);
  if (!exists) {
    struct stat dirInfo{};
    const std::string directory = directoryOf(target);
    if (::stat(directory.c_str(), &dirInfo) != 0) failWithOsError();
    if (!hasWriteBit(dirInfo)) fail(ERR_PERMISSION_DENIED);
  }
  const int fd = ::open(target.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) failWithOsError();
  struct stat opened{};
  if (::fstat(fd, &opened) != 0) {
    const int error = errno;
    ::close(fd);
    fail(errorCodeFor(error));
  }
  const bool regular = S_ISREG(opened.st_mode);
  return std::make_unique<BufferedOutputFile>(std::make_unique<AppendingSink>(
      fd, target, regular ? static_cast<std::uint64_t>(opened.st_size) : 0, !exists, regular));
}

void PosixFileSystem::deleteFile(std::string_view path) {
  const ResolvedPath resolved = resolveDosPath(path);
  if (!resolved.directoryFound) fail(ERR_PATH_NOT_FOUND);
  if (::unlink(resolved.path.c_str()) != 0) failWithOsError();
}

}  // namespace logtaly
