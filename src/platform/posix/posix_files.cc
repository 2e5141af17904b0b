// SPDX-License-Identifier: MIT
#include "platform/posix/posix_files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "base/error_codes.h"
#include "base/failure.h"
#include "platform/buffered_files.h"
#include "platform/posix/dos_path.h"
#include "platform/posix/file_identity.h"
#include "platform/posix/os_error.h"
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

// `path` is the name the file was opened by, for its failures.
std::unique_ptr<OutputFile> buffered(std::unique_ptr<ByteSink> sink, std::string_view path) {
  return std::make_unique<BufferedOutputFile>(std::move(sink), absolutePath(path));
}

// The name a failure about `path` gives: found as the program finds it
// (whatever its case), the links in it not followed.
std::string usedName(std::string_view path) { return resolveDosPath(path).path; }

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

// Copies the old content, from the open old file, to the start of the
// temporary `fd`. Returns its length.
std::uint64_t copyOldContent(int old, int fd) {
  std::uint64_t copied = 0;
  std::vector<char> chunk(64 * 1024);
  for (;;) {
    const ssize_t got = preadAll(old, chunk.data(), chunk.size(), copied);
    if (got < 0) failWithOsError();
    if (got == 0) break;
    writeAll(fd, chunk.data(), static_cast<std::size_t>(got));
    copied += static_cast<std::uint64_t>(got);
  }
  return copied;
}

// Opens the regular file at the place for writing, and for reading where the
// process may (an append and an undo record need its old content). What was
// opened decides: a link put there since the name was resolved is refused
// (64), as is what is no longer a regular file (75).
UniqueFd openExistingOutput(const OutputPlace& place, struct stat& info) {
  constexpr int FLAGS = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  int fd = openAtRetried(place.directory.get(), place.name.c_str(), O_RDWR | FLAGS);
  if (fd < 0 && errno == EACCES) {
    fd = openAtRetried(place.directory.get(), place.name.c_str(), O_WRONLY | FLAGS);
  }
  if (fd < 0) failWithOsError();
  UniqueFd opened(fd);
  if (::fstat(fd, &info) != 0) failWithOsError();
  if (S_ISDIR(info.st_mode)) failAsOsError(ERR_PATH_FILE_ACCESS, EISDIR);
  if (!S_ISREG(info.st_mode)) fail(ERR_PATH_FILE_ACCESS);
  return opened;
}

// A temporary file for `place` beside it, registered as pending; an invalid
// descriptor when the directory takes none.
UniqueFd makeTemporaryBeside(const OutputPlace& place, std::string& name) {
  for (int tries = 0;; ++tries) {
    name = temporaryNameFor(place.name);
    const StopSignalsHeld held;
    const int fd = openAtRetried(place.directory.get(), name.c_str(),
                                 O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) {
      registerPendingFile(place.directory.get(), name);
      return UniqueFd(fd);
    }
    if (errno == EEXIST && tries < 100) continue;
    if (outOfDescriptors(errno)) failWithOsError();
    return UniqueFd();
  }
}

// Opens the name at `place` with `flags` (O_WRONLY and more) in a way that
// never waits: a FIFO without a reader is refused (code 68) instead of
// waited on. Once open, the descriptor waits as usual again (a slow reader
// holds the writes back). `fifo`: what is there is known to be a FIFO.
UniqueFd openNeverWaiting(const OutputPlace& place, int flags, bool fifo) {
  UniqueFd fd(openAtRetried(place.directory.get(), place.name.c_str(),
                            flags | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666));
  if (!fd.valid()) {
    if (errno == ENXIO && fifo) {
      failWithReason(ERR_DEVICE_UNAVAILABLE, "a FIFO that nothing reads: not written");
    }
    failWithOsError();
  }
  const int status = ::fcntl(fd.get(), F_GETFL);
  if (status < 0 || ::fcntl(fd.get(), F_SETFL, status & ~O_NONBLOCK) != 0) failWithOsError();
  return fd;
}

// Opens the device or pipe `info` at `place` to be written in place.
int openInPlace(const OutputPlace& place, const struct stat& info, bool append) {
  UniqueFd fd = openNeverWaiting(place, O_WRONLY | (append ? O_APPEND : 0), S_ISFIFO(info.st_mode));
  struct stat opened {};
  if (::fstat(fd.get(), &opened) != 0) failWithOsError();
  if (S_ISREG(opened.st_mode) || S_ISDIR(opened.st_mode)) fail(ERR_PATH_FILE_ACCESS);
  checkOutputInSharedDirectory(place.directory.get(), opened);
  return fd.release();
}

// Removes the registered temporary file `name` of `place`.
void removeTemporary(const OutputPlace& place, const std::string& name) {
  const StopSignalsHeld held;
  ::unlinkat(place.directory.get(), name.c_str(), 0);
  unregisterPendingFile(place.directory.get(), name);
}

std::unique_ptr<InputFile> openInput(std::string_view path) {
  if (path.empty()) fail(ERR_BAD_FILE_NAME);
  const ResolvedPath resolved = resolveDosPath(path);
  if (!resolved.directoryFound) failAsOsError(ERR_PATH_NOT_FOUND, ENOENT);
  const int fd = openAtRetried(AT_FDCWD, resolved.path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) failWithOsError();
  struct stat info {};
  if (::fstat(fd, &info) != 0) closeAndFail(fd);
  if (S_ISDIR(info.st_mode)) {
    ::close(fd);
    failAsOsError(ERR_PATH_FILE_ACCESS, EISDIR);
  }
  if (S_ISREG(info.st_mode) && (info.st_mode & 0444) == 0) {
    ::close(fd);
    failAsOsError(ERR_PERMISSION_DENIED, EACCES);
  }
  if (S_ISREG(info.st_mode)) ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
  return std::make_unique<BufferedInputFile>(
      std::make_unique<FdSource>(fd), BufferedInputFile::BUFFER_SIZE, absolutePath(resolved.path));
}

std::unique_ptr<OutputFile> openOutput(std::string_view path, bool append, RecordFolders& folders) {
  OutputPlace place = resolveOutputPlace(path);
  const std::string name = usedName(path);
  const int directory = place.directory.get();
  struct stat info {};
  const bool exists = statAtPlace(directory, place.name, info);
  if (exists && S_ISLNK(info.st_mode)) failAsOsError(ERR_BAD_FILE_NAME, ELOOP);
  if (exists && S_ISDIR(info.st_mode)) failAsOsError(ERR_PATH_FILE_ACCESS, EISDIR);
  if (exists) checkOutputInSharedDirectory(directory, info);
  if (exists && !S_ISREG(info.st_mode)) {
    // A device or a pipe, written in place.
    return buffered(inPlaceSink(openInPlace(place, info, append)), name);
  }
  if (exists && !hasWriteBit(info)) failAsOsError(ERR_PERMISSION_DENIED, EACCES);
  UniqueFd old;
  if (exists) {
    old = openExistingOutput(place, info);
    checkOutputInSharedDirectory(directory, info);
  }

  // A file with other names must stay the file they name.
  const bool otherNames = exists && info.st_nlink > 1;
  if (!otherNames && takesNewFiles(directory)) {
    // Beside the target, so the rename is atomic.
    std::string temporary;
    UniqueFd fd = makeTemporaryBeside(place, temporary);
    if (fd.valid()) {
      giveModeAndOwner(fd.get(), exists, info);
      std::uint64_t oldLength = 0;
      try {
        if (append && exists) oldLength = copyOldContent(old.get(), fd.get());
      } catch (const Failure&) {
        fd.reset();
        removeTemporary(place, temporary);
        throw;
      }
      return buffered(replacingSink(Replacement{std::move(place.directory), std::move(temporary),
                                                std::move(place.name), std::move(fd), oldLength,
                                                exists, &folders}),
                      name);
    }
    if (!exists) failWithOsError();
  }
  if (!exists) failAsOsError(ERR_PERMISSION_DENIED, EACCES);
  // No temporary name beside it: the new content waits in the file's undo
  // record, and is copied in when complete.
  const std::uint64_t base = append ? static_cast<std::uint64_t>(info.st_size) : 0;
  return buffered(copyInSink(std::move(old), info, folders, base), name);
}

std::unique_ptr<OutputFile> openLog(std::string_view path) {
  OutputPlace place = resolveOutputPlace(path);
  struct stat info {};
  const bool exists = statAtPlace(place.directory.get(), place.name, info);
  if (exists && S_ISLNK(info.st_mode)) failAsOsError(ERR_BAD_FILE_NAME, ELOOP);
  if (exists && S_ISDIR(info.st_mode)) failAsOsError(ERR_PATH_FILE_ACCESS, EISDIR);
  if (exists) checkOutputInSharedDirectory(place.directory.get(), info);
  if (exists && S_ISREG(info.st_mode) && !hasWriteBit(info)) {
    failAsOsError(ERR_PERMISSION_DENIED, EACCES);
  }
  if (!exists) {
    struct stat dirInfo {};
    if (::fstat(place.directory.get(), &dirInfo) != 0) failWithOsError();
    if (!hasWriteBit(dirInfo)) failAsOsError(ERR_PERMISSION_DENIED, EACCES);
  }
  constexpr int FLAGS = O_WRONLY | O_APPEND | O_CREAT;
  if (!exists) {
    // Made by this open, so that a first line the disk refuses takes the
    // empty log away again; made by another run meanwhile, it is appended to.
    // A file made here is this process's own, with no other name.
    UniqueFd made(openAtRetried(place.directory.get(), place.name.c_str(),
                                FLAGS | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666));
    if (made.valid()) {
      return buffered(newLogSink(std::move(place.directory), place.name, made.release()),
                      usedName(path));
    }
    if (errno != EEXIST) failWithOsError();
  }
  UniqueFd fd = openNeverWaiting(place, FLAGS, exists && S_ISFIFO(info.st_mode));
  struct stat opened {};
  if (::fstat(fd.get(), &opened) != 0) failWithOsError();
  checkOutputInSharedDirectory(place.directory.get(), opened);
  return buffered(inPlaceSink(fd.release()), usedName(path));
}

void deletePath(std::string_view path) {
  const ResolvedPath resolved = resolveDosPath(path);
  if (!resolved.directoryFound) failAsOsError(ERR_PATH_NOT_FOUND, ENOENT);
  if (::unlink(resolved.path.c_str()) != 0) failWithOsError();
}

ProbeResult probe(std::string_view path) {
  const OutputPlace place = resolveOutputPlace(path);
  const int directory = place.directory.get();
  struct stat info {};
  if (statAtPlace(directory, place.name, info)) {
    if (S_ISLNK(info.st_mode)) failAsOsError(ERR_BAD_FILE_NAME, ELOOP);
    if (!S_ISREG(info.st_mode)) fail(ERR_PATH_FILE_ACCESS);
    checkOutputInSharedDirectory(directory, info);
    if (!hasWriteBit(info)) failAsOsError(ERR_PERMISSION_DENIED, EACCES);
    // Non-blocking, and refused when the name was changed into something else.
    const int fd = openAtRetried(directory, place.name.c_str(),
                                 O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) failWithOsError();
    struct stat opened {};
    if (::fstat(fd, &opened) != 0) closeAndFail(fd);
    ::close(fd);
    if (!S_ISREG(opened.st_mode)) fail(ERR_PATH_FILE_ACCESS);
    return {false, static_cast<std::uint64_t>(opened.st_size)};
  }
  struct stat dirInfo {};
  if (::fstat(directory, &dirInfo) != 0) failWithOsError();
  if (!hasWriteBit(dirInfo)) failAsOsError(ERR_PERMISSION_DENIED, EACCES);
  const int fd = openAtRetried(directory, place.name.c_str(),
                               O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) failWithOsError();
  ::close(fd);
  return {true, 0};
}

// Runs one operation on the file the program names `path`: a failure the
// system reported names the file, as the program found it.
template <class Operation>
auto aboutPath(std::string_view path, Operation&& operation) {
  try {
    return operation();
  } catch (...) {
    rethrowNamingFile(usedName(path));
  }
}

}  // namespace

std::unique_ptr<InputFile> PosixFileSystem::openForReading(std::string_view path) {
  return aboutPath(path, [&] { return openInput(path); });
}

std::unique_ptr<OutputFile> PosixFileSystem::openForWriting(std::string_view path) {
  return aboutPath(path, [&] { return openOutput(path, false, recordFolders_); });
}

std::unique_ptr<OutputFile> PosixFileSystem::openForAppending(std::string_view path) {
  return aboutPath(path, [&] { return openOutput(path, true, recordFolders_); });
}

std::unique_ptr<OutputFile> PosixFileSystem::openLogForAppending(std::string_view path) {
  return aboutPath(path, [&] { return openLog(path); });
}

void PosixFileSystem::deleteFile(std::string_view path) {
  aboutPath(path, [&] { deletePath(path); });
}

void PosixFileSystem::checkFolderOf(std::string_view path) {
  aboutPath(path, [&] {
    try {
      resolveOutputPlace(path);
    } catch (const Failure& failure) {
      // A folder missing on the way, as the output's open would find it
      // first; the name's other faults are the open's to report.
      if (failure.errorCode == ERR_PATH_NOT_FOUND || failure.errorCode == ERR_FILE_NOT_FOUND) {
        throw;
      }
    }
  });
}

ProbeResult PosixFileSystem::probeForWriting(std::string_view path) {
  return aboutPath(path, [&] { return probe(path); });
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
  std::vector<OutputFile*> inPlace;
  try {
    for (OutputFile* file : files) {
      if (file == nullptr) continue;
      file->finishClose();
      inPlace.push_back(file);
    }
    for (OutputFile* file : inPlace) file->confirmClose();
  } catch (...) {
    // The files already in place give way to their old ones again.
    for (auto it = inPlace.rbegin(); it != inPlace.rend(); ++it) (*it)->takeBack();
    ::sigprocmask(SIG_SETMASK, &before, nullptr);
    throw;
  }
  for (OutputFile* file : inPlace) file->settle();
}

std::unique_ptr<FileLock> PosixFileSystem::lockForWriting(const std::vector<std::string>& paths) {
  return lockOutputNames(paths, lockWait_, recordFolders_, notices_);
}

bool PosixFileSystem::sameFile(std::string_view first, std::string_view second) {
  return namesSameFile(first, second);
}

}  // namespace logtaly
