// SPDX-License-Identifier: MIT
// The system calls of the file code, taken as they should be: EINTR (a
// signal that came while the call waited) means "try again", never a
// failure; a close that reports EINTR has closed the descriptor all the same
// (Linux), so it is not tried again. Every failure is left in errno.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace logtaly {

// A descriptor owned by one object, closed when it goes.
class UniqueFd {
 public:
  UniqueFd() = default;
  explicit UniqueFd(int fd) : fd_(fd) {}
  ~UniqueFd() { reset(); }
  UniqueFd(UniqueFd&& other) noexcept : fd_(other.release()) {}
  UniqueFd& operator=(UniqueFd&& other) noexcept {
    if (this != &other) {
      reset();
      fd_ = other.release();
    }
    return *this;
  }
  UniqueFd(const UniqueFd&) = delete;
  UniqueFd& operator=(const UniqueFd&) = delete;

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  int release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }
  void reset() noexcept;

 private:
  int fd_ = -1;
};

// openat(2), tried again on EINTR; -1 on failure.
int openAtRetried(int directory, const char* name, int flags, mode_t mode = 0);
// close(2): false only for a real failure (EIO, ENOSPC of a delayed write).
bool closeChecked(int fd);
// fsync(2), tried again on EINTR; true also where the file cannot be synced
// (a pipe or device: EINVAL, EROFS).
bool syncedToDisk(int fd);
// flock(2), tried again on EINTR.
int flockRetried(int fd, int operation);
// ftruncate(2) and fallocate(2), tried again on EINTR.
int ftruncateRetried(int fd, std::uint64_t length);
int fallocateRetried(int fd, int mode, std::uint64_t at, std::uint64_t length);
// pread(2) and pwrite(2) of all `size` bytes (pread stops early at the end
// of the file); -1 on failure.
ssize_t preadAll(int fd, char* data, std::size_t size, std::uint64_t at);
ssize_t pwriteAll(int fd, const char* data, std::size_t size, std::uint64_t at);

// write(2) of all of `text` to `fd`: tried again on EINTR, and on a
// descriptor left non-blocking (EAGAIN: a terminal or a pipe that another
// program made so) once poll(2) says it takes more. Returns 0, or the errno
// of the failure that ended it. The one write loop of the program: the
// throwing writeAll of the file code, the lines on standard error and the
// terminal's frames all go through it. Allocates nothing, so the exit
// signal handlers may use it.
int writeQuietly(int fd, std::string_view text) noexcept;

// Six characters for a name no other run picks ("XXXXXX" of mkstemp).
std::string uniqueSuffix();

// Whether errno says the process has run out of descriptors.
bool outOfDescriptors(int error);

}  // namespace logtaly
