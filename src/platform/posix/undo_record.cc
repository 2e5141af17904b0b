// SPDX-License-Identifier: MIT
#include "platform/posix/undo_record.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "base/error_codes.h"
#include "base/failure.h"
#include "platform/posix/os_error.h"
#include "platform/posix/pending_files.h"

namespace logtaly {

namespace {

constexpr std::string_view MAGIC = "LOGTALY UNDO\n";
constexpr std::string_view TRAILER = "END\n";
constexpr std::size_t CHUNK = 64 * 1024;

// What the record says of the file.
struct Header {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::uint64_t length = 0;
  std::uint64_t mode = 0;
  std::uint64_t saved = 0;  // bytes of old content that follow the header
};

std::string namePrefix(const struct stat& info) {
  return "logtaly-undo-" + std::to_string(info.st_dev) + "-" + std::to_string(info.st_ino) + "-";
}

std::string headerText(const Header& h) {
  char line[160];
  std::snprintf(line, sizeof line, "%" PRIu64 " %" PRIu64 " %" PRIu64 " %" PRIu64 " %" PRIu64 "\n",
                h.device, h.inode, h.length, h.mode, h.saved);
  return std::string(MAGIC) + line;
}

// The header of a whole record, or false for one cut short (its run was
// killed while writing it, before the file was touched) or not ours.
bool readHeader(int record, Header& h, std::size_t& headerSize) {
  struct stat info {};
  if (::fstat(record, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid() ||
      info.st_nlink != 1) {
    return false;
  }
  char text[200] = {};
  const ssize_t got = preadAll(record, text, sizeof text - 1, 0);
  if (got <= 0 || std::strncmp(text, MAGIC.data(), MAGIC.size()) != 0) return false;
  const char* fields = text + MAGIC.size();
  const char* end = std::strchr(fields, '\n');
  if (end == nullptr) return false;
  if (std::sscanf(fields, "%" SCNu64 " %" SCNu64 " %" SCNu64 " %" SCNu64 " %" SCNu64, &h.device,
                  &h.inode, &h.length, &h.mode, &h.saved) != 5) {
    return false;
  }
  headerSize = static_cast<std::size_t>(end + 1 - text);
  if (static_cast<std::uint64_t>(info.st_size) != headerSize + h.saved + TRAILER.size()) {
    return false;
  }
  char trailer[8] = {};
  return preadAll(record, trailer, TRAILER.size(), headerSize + h.saved) ==
             static_cast<ssize_t>(TRAILER.size()) &&
         std::string_view(trailer, TRAILER.size()) == TRAILER;
}

// Copies `size` bytes from `from` at `fromAt` to `to` at `toAt`.
bool copyBytes(int from, std::uint64_t fromAt, int to, std::uint64_t toAt, std::uint64_t size) {
  std::vector<char> chunk(CHUNK);
  for (std::uint64_t done = 0; done < size;) {
    const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(CHUNK, size - done));
    const ssize_t got = preadAll(from, chunk.data(), want, fromAt + done);
    if (got <= 0) {
      if (got == 0) errno = EIO;
      return false;
    }
    if (pwriteAll(to, chunk.data(), static_cast<std::size_t>(got), toAt + done) < 0) return false;
    done += static_cast<std::uint64_t>(got);
  }
  return true;
}

// Puts `target` back from the whole record `record`.
bool apply(int record, const Header& h, std::size_t headerSize, int target) {
  if (h.saved > 0 && !copyBytes(record, headerSize, target, 0, h.saved)) return false;
  if (::ftruncate(target, static_cast<off_t>(h.length)) != 0) return false;
  // Not allowed to another owner's file unless root; the bytes come first.
  ::fchmod(target, static_cast<mode_t>(h.mode & 07777));
  return syncedToDisk(target);
}

UniqueFd openTemporaryDirectory(int flags) {
  return UniqueFd(
      openAtRetried(AT_FDCWD, temporaryDirectory().c_str(), flags | O_DIRECTORY | O_CLOEXEC));
}

}  // namespace

std::string temporaryDirectory() {
  const char* fromEnvironment = std::getenv("TMPDIR");
  return fromEnvironment != nullptr && fromEnvironment[0] != '\0' ? fromEnvironment : "/tmp";
}

UndoRecord UndoRecord::save(int target, const struct stat& info, bool appending) {
  UndoRecord record;
  record.directory_ = openTemporaryDirectory(O_PATH);
  if (!record.directory_.valid()) failWithOsError();
  for (int tries = 0; !record.file_.valid(); ++tries) {
    record.name_ = namePrefix(info) + uniqueSuffix();
    const StopSignalsHeld held;
    record.file_ =
        UniqueFd(openAtRetried(record.directory_.get(), record.name_.c_str(),
                               O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (record.file_.valid()) {
      registerPendingFile(record.directory_.get(), record.name_);
    } else if (errno != EEXIST || tries == 100) {
      failWithOsError();
    }
  }
  Header h;
  h.device = info.st_dev;
  h.inode = info.st_ino;
  h.length = static_cast<std::uint64_t>(info.st_size);
  h.mode = info.st_mode & 07777;
  h.saved = appending ? 0 : h.length;
  const std::string header = headerText(h);
  const int fd = record.file_.get();
  const bool whole = pwriteAll(fd, header.data(), header.size(), 0) >= 0 &&
                     copyBytes(target, 0, fd, header.size(), h.saved) &&
                     pwriteAll(fd, TRAILER.data(), TRAILER.size(), header.size() + h.saved) >= 0 &&
                     syncedToDisk(fd);
  if (!whole) {
    const int error = errno;
    record.remove();
    failWithOsError(error);
  }
  return record;
}

UndoRecord::~UndoRecord() {
  if (active()) unregisterPendingFile(directory_.get(), name_);
}

bool UndoRecord::rollBack(int target) noexcept {
  if (!active()) return true;
  Header h;
  std::size_t headerSize = 0;
  if (!readHeader(file_.get(), h, headerSize) || !apply(file_.get(), h, headerSize, target)) {
    return false;
  }
  remove();
  return true;
}

void UndoRecord::remove() noexcept {
  if (!active()) return;
  const StopSignalsHeld held;
  ::unlinkat(directory_.get(), name_.c_str(), 0);
  unregisterPendingFile(directory_.get(), name_);
  file_.reset();
}

void rollBackUnfinishedCopy(int target) {
  struct stat info {};
  if (::fstat(target, &info) != 0) failWithOsError();
  UniqueFd listed = openTemporaryDirectory(O_RDONLY);
  if (!listed.valid()) return;  // no temporary directory: no copy can have waited there
  const int directory = listed.get();
  const int copy = ::dup(directory);
  DIR* dir = copy >= 0 ? ::fdopendir(copy) : nullptr;
  if (dir == nullptr) {
    const int error = errno;
    if (copy >= 0) ::close(copy);
    failWithOsError(error);
  }
  const std::string prefix = namePrefix(info);
  std::vector<std::string> names;
  while (const dirent* entry = ::readdir(dir)) {
    if (std::strncmp(entry->d_name, prefix.c_str(), prefix.size()) == 0) {
      names.emplace_back(entry->d_name);
    }
  }
  ::closedir(dir);
  for (const std::string& name : names) {
    UniqueFd record(openAtRetried(directory, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!record.valid()) continue;
    Header h;
    std::size_t headerSize = 0;
    struct stat recordInfo {};
    if (::fstat(record.get(), &recordInfo) != 0 || recordInfo.st_uid != ::geteuid()) continue;
    if (readHeader(record.get(), h, headerSize) && h.device == info.st_dev &&
        h.inode == info.st_ino && !apply(record.get(), h, headerSize, target)) {
      failWithOsError();
    }
    // Whole and applied, or cut short before the file was touched.
    ::unlinkat(directory, name.c_str(), 0);
  }
}

}  // namespace logtaly
