#include "platform/posix/output_sinks.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "base/error_codes.h"
#include "base/failure.h"
#include "platform/posix/os_error.h"
#include "platform/posix/pending_files.h"

namespace logtaly {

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

namespace {

// fsync, where the file supports it.
bool synced(int fd) { return ::fsync(fd) == 0 || errno == EINVAL || errno == EROFS; }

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

class ReplacingSink : public ByteSink {
 public:
  ReplacingSink(int fd, std::string temporary, std::string target, std::uint64_t initialLength)
      : fd_(fd),
        temporary_(std::move(temporary)),
        target_(std::move(target)),
        initialLength_(initialLength) {}
  ~ReplacingSink() override { discard(); }
  void write(const char* data, std::size_t size) override { writeAll(fd_, data, size); }
  // The content reaches the disk before the rename, so a crash after it
  // cannot leave an empty file under the old name.
  void prepare() override {
    if (fd_ < 0) return;
    const bool ok = synced(fd_);
    const int syncError = errno;
    const bool closed = ::close(fd_) == 0;
    const int closeError = errno;
    fd_ = -1;
    if (!ok || !closed) failWithOsError(!ok ? syncError : closeError);
  }
  void commit() override {
    try {
      prepare();
    } catch (const Failure&) {
      removeTemporary();
      throw;
    }
    const StopSignalsHeld held;
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
      const int error = errno;
      removeTemporary();
      failWithOsError(error);
    }
    unregisterPendingFile(temporary_);
    done_ = true;
  }
  void discard() noexcept override {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    removeTemporary();
  }
  std::uint64_t initialLength() const override { return initialLength_; }

 private:
  void removeTemporary() noexcept {
    if (done_) return;
    done_ = true;
    const StopSignalsHeld held;
    ::unlink(temporary_.c_str());
    unregisterPendingFile(temporary_);
  }

  int fd_;
  std::string temporary_;
  std::string target_;
  std::uint64_t initialLength_;
  bool done_ = false;
};

class CopyInSink : public ByteSink {
 public:
  CopyInSink(int targetFd, int temporaryFd, std::uint64_t base)
      : target_(targetFd), temporary_(temporaryFd), base_(base) {}
  ~CopyInSink() override { discard(); }
  void write(const char* data, std::size_t size) override {
    writeAll(temporary_, data, size);
    written_ += size;
  }
  // Nothing of the target is touched until its new length is known to fit:
  // under the file size limit, and with its disk blocks reserved.
  void prepare() override {
    const std::uint64_t length = base_ + written_;
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
        length > limit.rlim_cur) {
      failAsOsError(ERR_DISK_FULL, EFBIG);
    }
    if (written_ > 0 &&
        ::fallocate(target_, FALLOC_FL_KEEP_SIZE, static_cast<off_t>(base_),
                    static_cast<off_t>(written_)) != 0 &&
        errno != EOPNOTSUPP && errno != ENOSYS && errno != EINVAL) {
      failWithOsError();
    }
  }
  void commit() override {
    try {
      copyIn();
    } catch (const Failure&) {
      // An append can be cut back to what it was: this run holds the lock.
      if (base_ > 0 && ::ftruncate(target_, static_cast<off_t>(base_)) != 0) {
      }
      discard();
      throw;
    }
    discard();
  }
  void discard() noexcept override {
    if (target_ >= 0) ::close(target_);
    if (temporary_ >= 0) ::close(temporary_);
    target_ = temporary_ = -1;
  }
  std::uint64_t initialLength() const override { return base_; }

 private:
  void copyIn() {
    std::vector<char> chunk(BufferedOutputFile::BUFFER_SIZE);
    std::uint64_t done = 0;
    while (done < written_) {
      const ssize_t got = ::pread(temporary_, chunk.data(), chunk.size(), static_cast<off_t>(done));
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) failWithOsError(got < 0 ? errno : EIO);
      for (ssize_t put = 0; put < got;) {
        const ssize_t n = ::pwrite(target_, chunk.data() + put, static_cast<std::size_t>(got - put),
                                   static_cast<off_t>(base_ + done) + put);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) failWithOsError();
        put += n;
      }
      done += static_cast<std::uint64_t>(got);
    }
    if (::ftruncate(target_, static_cast<off_t>(base_ + written_)) != 0) failWithOsError();
    if (!synced(target_)) failWithOsError();
  }

  int target_;
  int temporary_;
  std::uint64_t base_;
  std::uint64_t written_ = 0;
};

}  // namespace

std::unique_ptr<ByteSink> inPlaceSink(int fd) { return std::make_unique<InPlaceSink>(fd); }

std::unique_ptr<ByteSink> replacingSink(int fd, std::string temporary, std::string target,
                                        std::uint64_t initialLength) {
  return std::make_unique<ReplacingSink>(fd, std::move(temporary), std::move(target),
                                         initialLength);
}

std::unique_ptr<ByteSink> copyInSink(int targetFd, int temporaryFd, std::uint64_t base) {
  return std::make_unique<CopyInSink>(targetFd, temporaryFd, base);
}

int openUnnamedTemporary() {
  const char* fromEnvironment = std::getenv("TMPDIR");
  const std::string directory =
      fromEnvironment != nullptr && fromEnvironment[0] != '\0' ? fromEnvironment : "/tmp";
  int fd = ::open(directory.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd >= 0) return fd;
  // A file system without unnamed files: a named one, unlinked at once.
  std::string name = directory + "/logtaly-XXXXXX";
  fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) failWithOsError();
  ::unlink(name.c_str());
  return fd;
}

}  // namespace logtaly
