// SPDX-License-Identifier: MIT
#include "platform/posix/output_sinks.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "base/error_codes.h"
#include "base/failure.h"
#include "platform/posix/os_error.h"
#include "platform/posix/output_path.h"
#include "platform/posix/pending_files.h"
#include "platform/posix/undo_record.h"

namespace logtaly {

void writeAll(int fd, const char* data, std::size_t size) {
  const int error = writeQuietly(fd, std::string_view(data, size));
  if (error != 0) failWithOsError(error);
}

namespace {

class InPlaceSink : public ByteSink {
 public:
  explicit InPlaceSink(int fd) : fd_(fd) {}
  ~InPlaceSink() override { discard(); }
  void write(const char* data, std::size_t size) override { writeAll(fd_, data, size); }
  void commit() override {
    const int fd = fd_;
    fd_ = -1;
    if (!closeChecked(fd)) failWithOsError();
  }
  void discard() noexcept override {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  std::uint64_t initialLength() const override { return 0; }

 private:
  int fd_;
};

class NewLogSink : public ByteSink {
 public:
  NewLogSink(DirectoryHandle directory, std::string name, int fd)
      : directory_(std::move(directory)), name_(std::move(name)), fd_(fd) {
    struct stat info {};
    if (::fstat(fd_, &info) == 0) {
      device_ = info.st_dev;
      inode_ = info.st_ino;
      known_ = true;
    }
  }
  ~NewLogSink() override { discard(); }
  void write(const char* data, std::size_t size) override { writeAll(fd_, data, size); }
  void commit() override {
    const int fd = fd_;
    fd_ = -1;
    if (!closeChecked(fd)) {
      const int error = errno;
      removeWhileEmpty();
      failWithOsError(error);
    }
  }
  void discard() noexcept override {
    if (fd_ < 0) return;
    removeWhileEmpty();
    ::close(fd_);
    fd_ = -1;
  }
  std::uint64_t initialLength() const override { return 0; }

 private:
  // Removes the log while its name still names the file this sink made and
  // the file is empty: a line another run added since keeps it.
  void removeWhileEmpty() noexcept {
    struct stat info {};
    if (!known_ || ::fstatat(directory_.get(), name_.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
      return;
    }
    if (info.st_dev != device_ || info.st_ino != inode_ || info.st_size != 0) return;
    ::unlinkat(directory_.get(), name_.c_str(), 0);
  }

  DirectoryHandle directory_;
  std::string name_;
  int fd_;
  dev_t device_ = 0;
  ino_t inode_ = 0;
  bool known_ = false;
};

// A complete new content, waiting in the undo record, copied into the file
// itself. Nothing of the target is touched until its new length is known to
// fit (under the file size limit, its disk blocks reserved) and the record
// is sealed; a failure while copying puts the old file back. The target is
// written from `base` on (the old length of an append) and cut where the
// new content ends.
class InPlaceCopy {
 public:
  InPlaceCopy(int target, const struct stat& info, RecordFolders& folders, std::uint64_t base)
      : target_(target), info_(info), base_(base), folders_(folders) {}
  ~InPlaceCopy() { abandon(); }

  // The record the new content waits in, made when the first bytes come (so
  // that a folder that cannot take it fails as the writing does).
  UndoRecord& record() {
    if (!record_.active()) record_ = UndoRecord::start(folders_, info_);
    return record_;
  }

  void prepare() {
    const std::uint64_t size = record().newLength();
    const std::uint64_t length = base_ + size;
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
        length > limit.rlim_cur) {
      failAsOsError(ERR_DISK_FULL, EFBIG);
    }
    if (size > 0 && fallocateRetried(target_, FALLOC_FL_KEEP_SIZE, base_, size) != 0 &&
        errno != EOPNOTSUPP && errno != ENOSYS && errno != EINVAL) {
      failWithOsError();
    }
    record_.seal(target_, info_, base_);
  }

  void copy() {
    touched_ = true;
    try {
      // The new file takes the old one's permission bits without set-id or
      // sticky bits, as a replacement does; the record has them all.
      if ((info_.st_mode & 07000) != 0 && ::fchmod(target_, info_.st_mode & 0777) != 0) {
        failWithOsError();
      }
      record_.copyInto(target_);
    } catch (const Failure&) {
      // Put back now; when even that fails, the record stays for the next run.
      rollBack();
      throw;
    }
  }

  // The copy stands: the record goes for good, or this fails.
  void confirm() {
    if (touched_) record_.retire();
  }
  void rollBack() noexcept {
    if (touched_ && record_.rollBack(target_)) {
      record_.discard();
      touched_ = false;
    }
  }
  // Given up before the copy: the target is as it was.
  void abandon() noexcept {
    if (!touched_) record_.discard();
  }

 private:
  int target_;
  struct stat info_;
  std::uint64_t base_;
  RecordFolders& folders_;
  UndoRecord record_;
  bool touched_ = false;
};

class ReplacingSink : public ByteSink {
 public:
  explicit ReplacingSink(Replacement r) : r_(std::move(r)) {}
  ~ReplacingSink() override { discard(); }
  void write(const char* data, std::size_t size) override {
    writeAll(r_.fd.get(), data, size);
    written_ += size;
  }
  // The content reaches the disk before the rename, so a crash after it
  // cannot leave an empty file under the old name; the old file gets a
  // second name, to be put back if need be.
  void prepare() override {
    if (prepared_) return;
    if (!syncedToDisk(r_.fd.get())) failWithOsError();
    keepOldFile();
    prepared_ = true;
  }
  void commit() override {
    try {
      prepare();
    } catch (const Failure&) {
      discard();
      throw;
    }
    const StopSignalsHeld held;
    if (::renameat(r_.directory.get(), r_.temporary.c_str(), r_.directory.get(),
                   r_.target.c_str()) != 0) {
      const int error = errno;
      if (error != EBUSY && error != EXDEV) {
        discard();
        failWithOsError(error);
      }
      // The name cannot be replaced (a mount point, say): the content is
      // copied into the file under it.
      try {
        copyIntoTarget();
      } catch (const Failure&) {
        copy_.reset();
        discard();
        throw;
      }
      removeName(r_.temporary);
    } else {
      unregisterPendingFile(r_.directory.get(), r_.temporary);
    }
    r_.temporary.clear();
    if (!closeChecked(r_.fd.release())) {
      // The content was synced: a late close error changes nothing of it.
    }
    committed_ = true;
  }
  void confirm() override {
    if (copy_ != nullptr && committed_) copy_->confirm();
  }
  void takeBack() noexcept override {
    if (!committed_) return;
    committed_ = false;
    const StopSignalsHeld held;
    if (copy_ != nullptr) {
      // A record that could not be applied stays for the next run.
      copy_->rollBack();
      copy_.reset();
    } else if (!kept_.empty()) {
      if (::renameat(r_.directory.get(), kept_.c_str(), r_.directory.get(), r_.target.c_str()) ==
          0) {
        unregisterPendingFile(r_.directory.get(), kept_);
        kept_.clear();
      }
    } else if (!r_.oldExists) {
      ::unlinkat(r_.directory.get(), r_.target.c_str(), 0);
    }
    settle();
  }
  void settle() noexcept override {
    copy_.reset();
    removeName(kept_);
    kept_.clear();
  }
  void discard() noexcept override {
    r_.fd.reset();
    removeName(r_.temporary);
    r_.temporary.clear();
    if (!committed_) {
      removeName(kept_);
      kept_.clear();
    }
  }
  std::uint64_t initialLength() const override { return r_.initialLength; }

 private:
  void keepOldFile() {
    if (!r_.oldExists) return;
    for (int tries = 0;; ++tries) {
      std::string name = temporaryNameFor(r_.target);
      const StopSignalsHeld held;
      if (::linkat(r_.directory.get(), r_.target.c_str(), r_.directory.get(), name.c_str(), 0) ==
          0) {
        registerPendingFile(r_.directory.get(), name);
        kept_ = std::move(name);
        return;
      }
      if (errno == EEXIST && tries < 100) continue;
      // A file system without hard links (or a file with too many): the old
      // file cannot be kept, as before there was a way to keep it.
      if (errno == EPERM || errno == EMLINK || errno == EOPNOTSUPP || errno == ENOSYS) return;
      failWithOsError();
    }
  }

  void copyIntoTarget() {
    target_ = UniqueFd(openAtRetried(r_.directory.get(), r_.target.c_str(),
                                     O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!target_.valid()) failWithOsError();
    struct stat info {};
    if (::fstat(target_.get(), &info) != 0) failWithOsError();
    if (!S_ISREG(info.st_mode)) fail(ERR_PATH_FILE_ACCESS);
    copy_ = std::make_unique<InPlaceCopy>(target_.get(), info, *r_.folders, 0);
    // The content waits in the record, as every copy-in's does.
    const std::uint64_t length = r_.initialLength + written_;
    std::vector<char> chunk(BufferedOutputFile::BUFFER_SIZE);
    for (std::uint64_t done = 0; done < length;) {
      const auto want =
          static_cast<std::size_t>(std::min<std::uint64_t>(chunk.size(), length - done));
      const ssize_t got = preadAll(r_.fd.get(), chunk.data(), want, done);
      if (got <= 0) failWithOsError(got < 0 ? errno : EIO);
      copy_->record().write(chunk.data(), static_cast<std::size_t>(got));
      done += static_cast<std::uint64_t>(got);
    }
    copy_->prepare();
    copy_->copy();
  }

  void removeName(const std::string& name) noexcept {
    if (name.empty()) return;
    const StopSignalsHeld held;
    ::unlinkat(r_.directory.get(), name.c_str(), 0);
    unregisterPendingFile(r_.directory.get(), name);
  }

  Replacement r_;
  std::uint64_t written_ = 0;
  std::string kept_;  // the old file's second name, while it is kept
  UniqueFd target_;
  std::unique_ptr<InPlaceCopy> copy_;
  bool prepared_ = false;
  bool committed_ = false;
};

class CopyInSink : public ByteSink {
 public:
  CopyInSink(UniqueFd target, const struct stat& info, RecordFolders& folders, std::uint64_t base)
      : target_(std::move(target)), base_(base), copy_(target_.get(), info, folders, base) {}
  ~CopyInSink() override { discard(); }
  void write(const char* data, std::size_t size) override { copy_.record().write(data, size); }
  void prepare() override {
    if (prepared_) return;
    copy_.prepare();
    prepared_ = true;
  }
  void commit() override {
    prepare();
    copy_.copy();
    committed_ = true;
  }
  void confirm() override {
    if (committed_) copy_.confirm();
  }
  void takeBack() noexcept override {
    // A record that could not be applied stays for the next run.
    if (committed_) copy_.rollBack();
    committed_ = false;
  }
  void discard() noexcept override {
    if (!committed_) copy_.abandon();
  }
  std::uint64_t initialLength() const override { return base_; }

 private:
  UniqueFd target_;
  std::uint64_t base_;
  InPlaceCopy copy_;
  bool prepared_ = false;
  bool committed_ = false;
};

}  // namespace

std::unique_ptr<ByteSink> inPlaceSink(int fd) { return std::make_unique<InPlaceSink>(fd); }

std::unique_ptr<ByteSink> newLogSink(DirectoryHandle directory, std::string name, int fd) {
  return std::make_unique<NewLogSink>(std::move(directory), std::move(name), fd);
}

std::unique_ptr<ByteSink> replacingSink(Replacement replacement) {
  return std::make_unique<ReplacingSink>(std::move(replacement));
}

std::unique_ptr<ByteSink> copyInSink(UniqueFd target, const struct stat& info,
                                     RecordFolders& folders, std::uint64_t base) {
  return std::make_unique<CopyInSink>(std::move(target), info, folders, base);
}

}  // namespace logtaly
