// SPDX-License-Identifier: MIT
#include "platform/posix/undo_record.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "base/error_codes.h"
#include "base/failure.h"
#include "base/step.h"
#include "platform/posix/os_error.h"
#include "platform/posix/pending_files.h"

namespace logtaly {

namespace {

constexpr std::string_view NAME_PREFIX = "logtaly-undo-";
constexpr std::size_t UNIQUE_PART = 6;  // the XXXXXX of the name
constexpr std::string_view SET_ASIDE_SUFFIX = ".set-aside";
// The first line of a record of the earlier kind, which named its file by
// device and inode alone and so cannot be told from one of a new file.
constexpr std::string_view EARLIER_MAGIC = "LOGTALY UNDO\n";
// The footer: this text, the trailer's length in eight hex digits, a LF.
constexpr std::string_view FOOTER_TEXT = "LOGTALY UNDO 2 ";
constexpr std::size_t FOOTER_SIZE = FOOTER_TEXT.size() + 8 + 1;
constexpr std::size_t LONGEST_TRAILER = 1024;
constexpr std::size_t CHUNK = 64 * 1024;

constexpr const char* TRAILER_FORMAT =
    "logtaly undo record\n"
    "file %" PRIu64 " %" PRIu64
    "\n"
    "born %d %" PRId64 ".%09" PRIu32
    "\n"
    "mode %04" PRIo32
    "\n"
    "base %" PRIu64
    "\n"
    "new %" PRIu64 " %016" PRIx64
    "\n"
    "old %" PRIu64 " %" PRIu64 " %d %016" PRIx64
    "\n"
    "modified %" PRId64 ".%09" PRIu32 "\n";
constexpr const char* TRAILER_SCAN =
    "logtaly undo record\n"
    "file %" SCNu64 " %" SCNu64
    "\n"
    "born %d %" SCNd64 ".%" SCNu32
    "\n"
    "mode %" SCNo32
    "\n"
    "base %" SCNu64
    "\n"
    "new %" SCNu64 " %" SCNx64
    "\n"
    "old %" SCNu64 " %" SCNu64 " %d %" SCNx64
    "\n"
    "modified %" SCNd64 ".%" SCNu32 "%n";
constexpr int TRAILER_FIELDS = 15;

std::uint64_t mixed(std::uint64_t state, std::uint64_t word) {
  state ^= word;
  state *= 0xFF51AFD7ED558CCDull;
  return state ^ (state >> 32);
}

std::string namePrefix(std::uint64_t device, std::uint64_t inode) {
  return std::string(NAME_PREFIX) + std::to_string(device) + "-" + std::to_string(inode) + "-";
}

std::string below(const std::string& folder, const std::string& name) {
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

[[noreturn]] void failAbout(const std::string& path, int error) {
  throw Failure{errorCodeFor(error), lastStep(), osErrorText(error), path};
}

struct Birth {
  bool known = false;
  std::int64_t seconds = 0;
  std::uint32_t nanoseconds = 0;
};

Birth birthOf(int fd) {
  struct statx info {};
  Birth birth;
  if (::statx(fd, "", AT_EMPTY_PATH, STATX_BTIME, &info) == 0 &&
      (info.stx_mask & STATX_BTIME) != 0) {
    birth = {true, info.stx_btime.tv_sec, info.stx_btime.tv_nsec};
  }
  return birth;
}

bool folderSynced(const std::string& folder) {
  UniqueFd fd(openAtRetried(AT_FDCWD, folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return fd.valid() && syncedToDisk(fd.get());
}

// What a copy between two files met: nothing, or a failure (errno set) on
// the side it read or the side it wrote.
enum class CopyFailure { None, Reading, Writing };

// Copies `size` bytes of `from` at `fromAt` to `to` at `toAt`, adding them to
// `checksum` where one is given.
CopyFailure copyRange(int from, std::uint64_t fromAt, int to, std::uint64_t toAt,
                      std::uint64_t size, ContentChecksum* checksum = nullptr) {
  std::vector<char> chunk(CHUNK);
  for (std::uint64_t done = 0; done < size;) {
    const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(CHUNK, size - done));
    const ssize_t got = preadAll(from, chunk.data(), want, fromAt + done);
    if (got <= 0) {
      if (got == 0) errno = EIO;  // shorter than it was a moment ago
      return CopyFailure::Reading;
    }
    if (checksum != nullptr) checksum->add(chunk.data(), static_cast<std::size_t>(got));
    if (pwriteAll(to, chunk.data(), static_cast<std::size_t>(got), toAt + done) < 0) {
      return CopyFailure::Writing;
    }
    done += static_cast<std::uint64_t>(got);
  }
  return CopyFailure::None;
}

// The checksum of the first `size` bytes of `fd`; false when they cannot all
// be read.
bool checksumOf(int fd, std::uint64_t at, std::uint64_t size, std::uint64_t& value) {
  std::vector<char> chunk(CHUNK);
  ContentChecksum checksum;
  for (std::uint64_t done = 0; done < size;) {
    const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(CHUNK, size - done));
    const ssize_t got = preadAll(fd, chunk.data(), want, at + done);
    if (got <= 0) return false;
    checksum.add(chunk.data(), static_cast<std::size_t>(got));
    done += static_cast<std::uint64_t>(got);
  }
  value = checksum.value();
  return true;
}

// How many bytes from `aAt` and `bAt` on are the same, up to `size`.
std::uint64_t sameLength(int a, std::uint64_t aAt, int b, std::uint64_t bAt, std::uint64_t size) {
  std::vector<char> first(CHUNK);
  std::vector<char> second(CHUNK);
  std::uint64_t done = 0;
  while (done < size) {
    const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(CHUNK, size - done));
    const ssize_t gotA = preadAll(a, first.data(), want, aAt + done);
    const ssize_t gotB = preadAll(b, second.data(), want, bAt + done);
    if (gotA <= 0 || gotB <= 0) break;
    const auto got = static_cast<std::size_t>(std::min(gotA, gotB));
    const auto end = first.begin() + static_cast<std::ptrdiff_t>(got);
    const auto differs = std::mismatch(first.begin(), end, second.begin()).first;
    done += static_cast<std::uint64_t>(differs - first.begin());
    if (differs != end || got < want) break;
  }
  return done;
}

bool sameBytes(int a, std::uint64_t aAt, int b, std::uint64_t bAt, std::uint64_t size) {
  return sameLength(a, aAt, b, bAt, size) == size;
}

std::string trailerText(const UndoTrailer& t) {
  char text[LONGEST_TRAILER];
  const int size = std::snprintf(
      text, sizeof text, TRAILER_FORMAT, t.device, t.inode, t.birthKnown ? 1 : 0, t.birthSeconds,
      t.birthNanoseconds, t.mode, t.base, t.newLength, t.newChecksum, t.oldLength, t.saved,
      t.oldChecksumKnown ? 1 : 0, t.oldChecksum, t.oldModifiedSeconds, t.oldModifiedNanoseconds);
  std::string trailer(text, static_cast<std::size_t>(size));
  char footer[FOOTER_SIZE + 1];
  std::snprintf(footer, sizeof footer, "%s%08zx\n", FOOTER_TEXT.data(), trailer.size());
  return trailer + footer;
}

enum class Kind { Whole, CutShort, Earlier, Damaged };

// What the record `fd` (its size `size`) is: a whole one, with its trailer
// in `t` and its saved content checked against its checksums; one cut
// short (its run was killed before it was sealed, so before the file was
// touched); one sealed whose content no longer matches its checksums; or
// one of the earlier kind.
Kind readRecord(int fd, std::uint64_t size, UndoTrailer& t) {
  char start[EARLIER_MAGIC.size()] = {};
  if (preadAll(fd, start, sizeof start, 0) == static_cast<ssize_t>(sizeof start) &&
      std::string_view(start, sizeof start) == EARLIER_MAGIC) {
    return Kind::Earlier;
  }
  if (size < FOOTER_SIZE) return Kind::CutShort;
  char footer[FOOTER_SIZE + 1] = {};
  if (preadAll(fd, footer, FOOTER_SIZE, size - FOOTER_SIZE) != static_cast<ssize_t>(FOOTER_SIZE) ||
      std::string_view(footer, FOOTER_TEXT.size()) != FOOTER_TEXT ||
      footer[FOOTER_SIZE - 1] != '\n') {
    return Kind::CutShort;
  }
  char* end = nullptr;
  const unsigned long length = std::strtoul(footer + FOOTER_TEXT.size(), &end, 16);
  if (end != footer + FOOTER_SIZE - 1 || length == 0 || length >= LONGEST_TRAILER ||
      length + FOOTER_SIZE > size) {
    return Kind::CutShort;
  }
  char text[LONGEST_TRAILER] = {};
  const std::uint64_t trailerAt = size - FOOTER_SIZE - length;
  if (preadAll(fd, text, length, trailerAt) != static_cast<ssize_t>(length)) return Kind::CutShort;
  int birthKnown = 0;
  int oldChecksumKnown = 0;
  int used = 0;
  if (std::sscanf(text, TRAILER_SCAN, &t.device, &t.inode, &birthKnown, &t.birthSeconds,
                  &t.birthNanoseconds, &t.mode, &t.base, &t.newLength, &t.newChecksum, &t.oldLength,
                  &t.saved, &oldChecksumKnown, &t.oldChecksum, &t.oldModifiedSeconds,
                  &t.oldModifiedNanoseconds, &used) != TRAILER_FIELDS ||
      static_cast<unsigned long>(used) + 1 != length) {
    return Kind::CutShort;
  }
  t.birthKnown = birthKnown != 0;
  t.oldChecksumKnown = oldChecksumKnown != 0;
  if (t.newLength + t.saved != trailerAt || (t.saved != 0 && t.saved != t.oldLength) ||
      (t.base != 0 && t.base != t.oldLength)) {
    return Kind::CutShort;
  }
  std::uint64_t checksum = 0;
  if (!checksumOf(fd, 0, t.newLength, checksum) || checksum != t.newChecksum) {
    return Kind::Damaged;
  }
  if (t.saved > 0 && t.oldChecksumKnown &&
      (!checksumOf(fd, t.newLength, t.saved, checksum) || checksum != t.oldChecksum)) {
    return Kind::Damaged;
  }
  return Kind::Whole;
}

// Why `target` (its fstat `now`) is in no state the copy of the record
// `record` can have left, or "" when it is: before the copy, part way (the
// new bytes written in order from the base on, the rest still the old ones),
// or after it.
std::string whyNotLeftByCopy(int record, const UndoTrailer& t, int target, const struct stat& now) {
  const Birth birth = birthOf(target);
  if (t.birthKnown && birth.known &&
      (birth.seconds != t.birthSeconds || birth.nanoseconds != t.birthNanoseconds)) {
    return "the file was made anew since (it has another birth time)";
  }
  const auto length = static_cast<std::uint64_t>(now.st_size);
  const std::uint64_t n = t.newLength;
  const std::uint64_t old = t.oldLength;
  bool fits = false;
  bool before = false;
  if (t.base != 0) {
    // An append: the old bytes stay, the new ones follow them.
    std::uint64_t checksum = 0;
    fits = length >= old && length <= old + n &&
           (!t.oldChecksumKnown ||
            (checksumOf(target, 0, old, checksum) && checksum == t.oldChecksum)) &&
           sameBytes(target, old, record, 0, length - old);
    before = fits && length == old;
  } else {
    // A replacement: the new bytes from the start, then what is left of the
    // old ones; cut to the new length at the end.
    const bool done = length == n && sameBytes(target, 0, record, 0, n);
    const std::uint64_t written = sameLength(target, 0, record, 0, std::min(length, n));
    const bool partWay = length == std::max(old, written) &&
                         sameBytes(target, written, record, n + written, length - written);
    fits = done || partWay;
    before = length == old && sameBytes(target, 0, record, n, old);
  }
  if (!fits) return "the file has changed since its copy was cut short";
  const bool older = now.st_mtim.tv_sec < t.oldModifiedSeconds ||
                     (now.st_mtim.tv_sec == t.oldModifiedSeconds &&
                      static_cast<std::uint32_t>(now.st_mtim.tv_nsec) < t.oldModifiedNanoseconds);
  if (!before && older) return "the file is older than the copy that was cut short";
  return {};
}

// Puts `target` back from the whole record `record`.
bool apply(int record, const UndoTrailer& t, int target) {
  if (t.saved > 0 && copyRange(record, t.newLength, target, 0, t.saved) != CopyFailure::None) {
    return false;
  }
  if (ftruncateRetried(target, t.oldLength) != 0) return false;
  // Not allowed to another owner's file unless root; the bytes come first.
  ::fchmod(target, static_cast<mode_t>(t.mode & 07777));
  return syncedToDisk(target);
}

// Removes the record's name for good; false with errno set when that failed.
bool removedForGood(const std::string& folder, const std::string& path) {
  const StopSignalsHeld held;
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) return false;
  unregisterPendingPath(path);
  return folderSynced(folder);
}

// Renames the record out of the way, for the sysop; the name it now has, or
// "" when it could not be renamed.
std::string setAside(const std::string& path) {
  const std::string aside = path + std::string(SET_ASIDE_SUFFIX);
  return ::rename(path.c_str(), aside.c_str()) == 0 ? aside : std::string();
}

// The records of the file `info` in `folder`, by path.
void recordsIn(const std::string& folder, const std::string& prefix,
               std::vector<std::pair<std::string, std::string>>& found) {
  const int fd =
      openAtRetried(AT_FDCWD, folder.c_str(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (outOfDescriptors(errno)) failWithOsError();
    return;
  }
  DIR* dir = ::fdopendir(fd);
  if (dir == nullptr) {
    const int error = errno;
    ::close(fd);
    failAbout(folder, error);
  }
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name.size() == prefix.size() + UNIQUE_PART && name.starts_with(prefix)) {
      found.emplace_back(folder, below(folder, std::string(name)));
    }
  }
  ::closedir(dir);
}

}  // namespace

void ContentChecksum::add(const char* data, std::size_t size) {
  length_ += size;
  std::size_t at = 0;
  while (carried_ != 0 && at < size) {
    carry_ |= static_cast<std::uint64_t>(static_cast<unsigned char>(data[at++])) << (8 * carried_);
    if (++carried_ == 8) {
      state_ = mixed(state_, carry_);
      carry_ = 0;
      carried_ = 0;
    }
  }
  for (; at + 8 <= size; at += 8) {
    std::uint64_t word = 0;
    for (unsigned byte = 0; byte < 8; ++byte) {
      word |= static_cast<std::uint64_t>(static_cast<unsigned char>(data[at + byte])) << (8 * byte);
    }
    state_ = mixed(state_, word);
  }
  while (at < size) {
    carry_ |= static_cast<std::uint64_t>(static_cast<unsigned char>(data[at++])) << (8 * carried_);
    ++carried_;
  }
}

std::uint64_t ContentChecksum::value() const {
  std::uint64_t state = state_;
  if (carried_ != 0) state = mixed(state, carry_);
  state = mixed(state, length_);
  state ^= state >> 33;
  state *= 0xC4CEB9FE1A85EC53ull;
  return state ^ (state >> 33);
}

UndoRecord UndoRecord::start(RecordFolders& folders, const struct stat& info) {
  UndoRecord record;
  record.folder_ = folders.forNewRecords();
  const std::string prefix = namePrefix(info.st_dev, info.st_ino);
  for (int tries = 0; !record.file_.valid(); ++tries) {
    record.path_ = below(record.folder_, prefix + uniqueSuffix());
    const StopSignalsHeld held;
    record.file_ = UniqueFd(openAtRetried(
        AT_FDCWD, record.path_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!record.file_.valid()) {
      if (errno == EEXIST && tries < 100) continue;
      if (outOfDescriptors(errno)) failWithOsError();
      failAbout(record.folder_, errno);
    }
    struct stat made {};
    // Locked while this run lives, so that no other run takes it for a
    // killed run's record.
    if (::fstat(record.file_.get(), &made) != 0 ||
        flockRetried(record.file_.get(), LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      ::unlink(record.path_.c_str());
      record.file_.reset();
      failAbout(record.folder_, error);
    }
    registerPendingPath(record.path_, made);
    record.pending_ = true;
    record.named_ = true;
  }
  record.trailer_.device = info.st_dev;
  record.trailer_.inode = info.st_ino;
  return record;
}

UndoRecord::~UndoRecord() {
  if (!active()) return;
  if (!sealed_) {
    discard();
  } else if (pending_) {
    unregisterPendingPath(path_);
  }
}

void UndoRecord::write(const char* data, std::size_t size) {
  if (pwriteAll(file_.get(), data, size, trailer_.newLength) < 0) failAbout(folder_, errno);
  newChecksum_.add(data, size);
  trailer_.newLength += size;
}

void UndoRecord::seal(int target, const struct stat& info, std::uint64_t base) {
  UndoTrailer& t = trailer_;
  const Birth birth = birthOf(target);
  t.birthKnown = birth.known;
  t.birthSeconds = birth.seconds;
  t.birthNanoseconds = birth.nanoseconds;
  t.mode = info.st_mode & 07777;
  t.base = base;
  t.newChecksum = newChecksum_.value();
  t.oldLength = static_cast<std::uint64_t>(info.st_size);
  t.oldModifiedSeconds = info.st_mtim.tv_sec;
  t.oldModifiedNanoseconds = static_cast<std::uint32_t>(info.st_mtim.tv_nsec);
  if (base == 0) {
    // A replacement needs the old content itself.
    ContentChecksum old;
    const CopyFailure failure = copyRange(target, 0, file_.get(), t.newLength, t.oldLength, &old);
    if (failure == CopyFailure::Reading) failWithOsError();
    if (failure == CopyFailure::Writing) failAbout(folder_, errno);
    t.saved = t.oldLength;
    t.oldChecksumKnown = true;
    t.oldChecksum = old.value();
  } else {
    // An append keeps the old bytes in place; their checksum tells them
    // again. A file this run may write but not read goes without.
    t.saved = 0;
    t.oldChecksumKnown = checksumOf(target, 0, t.oldLength, t.oldChecksum);
  }
  const std::string trailer = trailerText(t);
  if (pwriteAll(file_.get(), trailer.data(), trailer.size(), t.newLength + t.saved) < 0 ||
      !syncedToDisk(file_.get()) || !folderSynced(folder_)) {
    failAbout(folder_, errno);
  }
  sealed_ = true;
}

void UndoRecord::copyInto(int target) {
  {
    const StopSignalsHeld held;
    unregisterPendingPath(path_);
    pending_ = false;
  }
  const UndoTrailer& t = trailer_;
  const CopyFailure failure = copyRange(file_.get(), 0, target, t.base, t.newLength);
  if (failure == CopyFailure::Reading) failAbout(folder_, errno);
  if (failure == CopyFailure::Writing) failWithOsError();
  if (ftruncateRetried(target, t.base + t.newLength) != 0) failWithOsError();
  if (!syncedToDisk(target)) failWithOsError();
}

bool UndoRecord::rollBack(int target) noexcept {
  return active() && sealed_ && apply(file_.get(), trailer_, target);
}

void UndoRecord::retire() {
  if (!active() || !named_) return;
  if (!removedForGood(folder_, path_)) failAbout(path_, errno);
  named_ = false;
  pending_ = false;
}

void UndoRecord::discard() noexcept {
  if (!active()) return;
  if (named_) {
    const StopSignalsHeld held;
    ::unlink(path_.c_str());
    unregisterPendingPath(path_);
  }
  named_ = false;
  pending_ = false;
  file_.reset();
}

void rollBackUnfinishedCopies(RecordFolders& folders, FileNotices* notices, int directory,
                              const std::string& name, const struct stat& info,
                              const std::string& shownName) {
  std::vector<std::pair<std::string, std::string>> records;
  const std::string prefix = namePrefix(info.st_dev, info.st_ino);
  for (const std::string& folder : folders.existing()) recordsIn(folder, prefix, records);
  if (records.empty()) return;
  UniqueFd target(openAtRetried(directory, name.c_str(),
                                O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!target.valid()) {
    if (outOfDescriptors(errno)) failWithOsError();
    return;  // not writable by this run: it cannot have copied into it
  }
  struct stat now {};
  if (::fstat(target.get(), &now) != 0) failWithOsError();
  if (!S_ISREG(now.st_mode) || now.st_dev != info.st_dev || now.st_ino != info.st_ino) return;
  const auto tell = [notices](const std::string& subject, const std::string& detail) {
    if (notices != nullptr) notices->notice(subject, detail);
  };
  for (const auto& [folder, path] : records) {
    // Never blocks (a FIFO), never follows a link; looked at before a byte
    // of it is read.
    UniqueFd record(openAtRetried(AT_FDCWD, path.c_str(),
                                  O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!record.valid()) {
      if (outOfDescriptors(errno)) failWithOsError();
      continue;
    }
    struct stat held {};
    if (::fstat(record.get(), &held) != 0) failWithOsError();
    if (!S_ISREG(held.st_mode) || held.st_uid != ::geteuid() || (held.st_mode & 077) != 0 ||
        held.st_nlink != 1) {
      tell(path, "left alone: not an undo record of yours (no private file of yours)");
      continue;
    }
    // Held by a run that is still going: its copy is not cut short.
    if (flockRetried(record.get(), LOCK_EX | LOCK_NB) != 0) {
      if (errno == EWOULDBLOCK) continue;
      failWithOsError();
    }
    UndoTrailer t;
    const Kind kind = readRecord(record.get(), static_cast<std::uint64_t>(held.st_size), t);
    if (kind == Kind::CutShort) {
      // Its run was killed before it was sealed: the file was not touched,
      // and the record is of no use (one that stays is tried again).
      removedForGood(folder, path);
      continue;
    }
    const std::string why =
        kind == Kind::Earlier
            ? "it is of an earlier version, which did not name its file beyond doubt"
        : kind == Kind::Damaged ? "it is damaged (its content does not match its checksums)"
        : t.device != info.st_dev || t.inode != info.st_ino
            ? "it names another file"
            : whyNotLeftByCopy(record.get(), t, target.get(), now);
    if (!why.empty()) {
      const std::string aside = setAside(path);
      tell(shownName, "an undo record of it was set aside, not applied, as " + why +
                          (aside.empty() ? "; it stays as " + path : "; kept as " + aside));
      continue;
    }
    if (!apply(record.get(), t, target.get())) failWithOsError();
    if (!removedForGood(folder, path)) failAbout(path, errno);
    if (::fstat(target.get(), &now) != 0) failWithOsError();
  }
}

}  // namespace logtaly
