// SPDX-License-Identifier: MIT
#include "platform/posix/system_calls.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/random.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>

namespace logtaly {

// Thin wrappers over descriptor calls, shared by the undo-record code, which reads errno after a
// failure. The retry loops repeat a call only on EINTR and hand any other outcome to the caller.
// The positioned loops and writeQuietly also carry on after a partial transfer, so callers need no
// loops of their own. UniqueFd closes through reset(), which its destructor and move assignment
// both use.
void UniqueFd::reset() noexcept {
  if (fd_ >= 0) ::close(fd_);
  // Makes a second reset() a no-op; otherwise the destructor could close a number the kernel had
  // since given to another open file.
  fd_ = -1;
}

int openAtRetried(int directory, const char* name, int flags, mode_t mode) {
  for (;;) {
    const int fd = ::openat(directory, name, flags, mode);
    if (fd >= 0 || errno != EINTR) return fd;
  }
}

bool closeChecked(int fd) { return ::close(fd) == 0 || errno == EINTR; }

bool syncedToDisk(int fd) {
  for (;;) {
    if (::fsync(fd) == 0) return true;
    if (errno == EINVAL || errno == EROFS) return true;
    if (errno != EINTR) return false;
  }
}

int flockRetried(int fd, int operation) {
  for (;;) {
    const int result = ::flock(fd, operation);
    if (result == 0 || errno != EINTR) return result;
  }
}

int ftruncateRetried(int fd, std::uint64_t length) {
  for (;;) {
    const int result = ::ftruncate(fd, static_cast<off_t>(length));
    if (result == 0 || errno != EINTR) return result;
  }
}

int fallocateRetried(int fd, int mode, std::uint64_t at, std::uint64_t length) {
  for (;;) {
    const int result = ::fallocate(fd, mode, static_cast<off_t>(at), static_cast<off_t>(length));
    if (result == 0 || errno != EINTR) return result;
  }
}

ssize_t preadAll(int fd, char* data, std::size_t size, std::uint64_t at) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t got = ::pread(fd, data + done, size - done, static_cast<off_t>(at + done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return -1;
    // End of file: the count so far is returned, so callers compare it with `size` to notice a
    // short read.
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return static_cast<ssize_t>(done);
}

ssize_t pwriteAll(int fd, const char* data, std::size_t size, std::uint64_t at) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t put = ::pwrite(fd, data + done, size - done, static_cast<off_t>(at + done));
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) return -1;
    // After 4 of 10 bytes at offset 100, the next call writes 6 bytes from data + 4 at offset 104.
    done += static_cast<std::size_t>(put);
  }
  return static_cast<ssize_t>(done);
}

int writeQuietly(int fd, std::string_view text) noexcept {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t put = ::write(fd, text.data() + done, text.size() - done);
    if (put < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN || errno == EWOULDBLOCK) {
        pollfd writable{fd, POLLOUT, 0};
        ::poll(&writable, 1, -1);
        // The poll result is not needed: the write is tried again and reports any real error
        // itself.
        continue;
      }
      return errno;
    }
    done += static_cast<std::size_t>(put);
  }
  return 0;
}

std::string uniqueSuffix() {
  static constexpr char LETTERS[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  unsigned char bytes[6];
  // GRND_NONBLOCK makes this fail rather than wait when the kernel's pool is not ready.
  if (::getrandom(bytes, sizeof bytes, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bytes)) {
    // Without the kernel's random bytes: the clock and the process id, which
    // O_EXCL still keeps apart from any name taken.
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    unsigned long mix = static_cast<unsigned long>(now.tv_nsec) * 2654435761u ^
                        static_cast<unsigned long>(::getpid()) << 16;
    for (unsigned char& byte : bytes) {
      byte = static_cast<unsigned char>(mix);
      mix = mix * 6364136223846793005u + 1442695040888963407u;
    }
  }
  std::string suffix;
  // The - 1 leaves out the terminating NUL, giving 62 letters: byte 65 picks index 3, 'D'.
  for (unsigned char byte : bytes) suffix += LETTERS[byte % (sizeof LETTERS - 1)];
  return suffix;
}

// EMFILE is the process's own limit, ENFILE the system-wide one.
bool outOfDescriptors(int error) { return error == EMFILE || error == ENFILE; }

}  // namespace logtaly
