// SPDX-License-Identifier: MIT
// A stand-in for the system under the real executable, for faults only the
// system can make (an I/O error in stat, EINTR in flock, a full disk in
// fsync, a rename refused with EBUSY). Loaded into a run with LD_PRELOAD (see
// fault_injection.h), it passes every file call on to the C library and makes
// the chosen ones fail with a chosen errno. Set in the environment:
//
//   LOGTALY_FAULT_CALLS   the calls counted, by name ("stat,rename"), or "all"
//   LOGTALY_FAULT_PATH    only calls on a name (or a descriptor of a file)
//                         whose path holds this text
//   LOGTALY_FAULT_AT      which counted call fails (1 is the first); "each":
//                         every counted call fails once, and goes through
//                         when it is made again at once; "every": every
//                         counted call fails
//   LOGTALY_FAULT_ERRNO   the errno it fails with; "kill": the process is
//                         killed (SIGKILL) at that call instead
//   LOGTALY_FAULT_REPORT  a file that gets, at exit, the number of calls
//                         counted and the name of the call that failed
//
// A failing close closes the descriptor all the same, as Linux does.
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <stdarg.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Decides for each wrapped file call whether it fails with the chosen error or goes on to the next
// definition of the same function. A wrapper asks shouldFail, which checks the call's name and
// path against the settings, counts it and sets errno; otherwise PASS_ON looks the real function
// up once and calls it under an Inside guard. The settings come from the environment at first use,
// and the counter and the last failure are shared by all wrappers. At normal exit reportCount
// writes them to the report file.
struct Settings {
  bool loaded = false;
  const char* calls = nullptr;
  const char* path = nullptr;
  long at = 0;  // 0: never; -1: each; -2: every
  int error = 0;
  const char* report = nullptr;
};

// Negative, so it cannot be mistaken for an errno, which is positive.
constexpr int KILL = -1;

Settings g_settings;
long g_counted = 0;
const char* g_failed = "none";
// Used by "each" alone: whether the last counted call was made to fail.
bool g_lastFailed = false;
// Set while this thread is passing a call on, so that file calls made from inside it are not
// counted as the program's own. One flag per thread keeps other threads' calls counted.
thread_local bool t_inside = false;

template <typename F>
F real(const char* name) {
  // RTLD_NEXT searches the libraries after this one; a plain lookup could find the wrapper itself
  // and recurse without end.
  return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

const Settings& settings() {
  // Read once and kept; changing the environment later has no effect.
  if (!g_settings.loaded) {
    g_settings.loaded = true;
    g_settings.calls = std::getenv("LOGTALY_FAULT_CALLS");
    g_settings.path = std::getenv("LOGTALY_FAULT_PATH");
    const char* at = std::getenv("LOGTALY_FAULT_AT");
    if (at != nullptr) {
      // Text that is no number becomes 0, which is never reached, so nothing fails and calls are
      // just counted.
      g_settings.at = std::strcmp(at, "each") == 0    ? -1
                      : std::strcmp(at, "every") == 0 ? -2
                                                      : std::atol(at);
    }
    const char* error = std::getenv("LOGTALY_FAULT_ERRNO");
    // Without a chosen error a failing call reports EIO.
    g_settings.error = error == nullptr                  ? EIO
                       : std::strcmp(error, "kill") == 0 ? KILL
                                                         : std::atoi(error);
    g_settings.report = std::getenv("LOGTALY_FAULT_REPORT");
  }
  return g_settings;
}

// Looks for `name` as a whole entry of the comma-separated list. In "stat,rename" the first entry
// has size 4 and matches "stat"; for "rename" the search goes on after the comma. A missing or
// empty list names no call.
bool callNamed(const char* list, const char* name) {
  if (list == nullptr) return false;
  if (std::strcmp(list, "all") == 0) return true;
  const std::size_t length = std::strlen(name);
  for (const char* at = list; *at != '\0';) {
    const char* end = std::strchr(at, ',');
    const std::size_t size = end != nullptr ? static_cast<std::size_t>(end - at) : std::strlen(at);
    // The lengths are compared too, as strncmp alone would take "stat" for the start of a longer
    // entry such as "statx".
    if (size == length && std::strncmp(at, name, length) == 0) return true;
    if (end == nullptr) break;
    at = end + 1;
  }
  return false;
}

// A plain substring test on the path as the caller wrote it; without a filter, everything matches,
// a null path included.
bool pathMatches(const char* path) {
  const char* wanted = settings().path;
  return wanted == nullptr || (path != nullptr && std::strstr(path, wanted) != nullptr);
}

// Finds the path behind a descriptor through its link in /proc, so 5 is looked up as
// "/proc/self/fd/5". Pipes and sockets have link texts such as "pipe:[123]" and match just when
// the filter fits those.
bool fdMatches(int fd) {
  // Skips the lookup when there is no filter to compare with.
  if (settings().path == nullptr) return true;
  char link[64];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  char target[4096];
  using Readlink = ssize_t (*)(const char*, char*, size_t);
  static const Readlink realReadlink = real<Readlink>("readlink");
  // readlink adds no terminator; one byte is held back for it.
  const ssize_t size = realReadlink(link, target, sizeof target - 1);
  // A descriptor that is not open matches nothing, so the real call gets to report it.
  if (size < 0) return false;
  target[size] = '\0';
  return pathMatches(target);
}

// Whether this call is to fail; counts it when it is one of those counted.
bool shouldFail(const char* name, bool matches) {
  if (t_inside) return false;
  const Settings& s = settings();
  if (!callNamed(s.calls, name) || !matches) return false;
  // The position in LOGTALY_FAULT_AT counts calls that passed both the name and the path test, not
  // all calls.
  ++g_counted;
  bool fails = false;
  if (s.at == -1) {
    // Failures and passes alternate over the counted calls: the first rename fails, its retry
    // passes, the next rename fails again. The state is not kept per name, so another counted call
    // made in between takes the turn of the retry.
    fails = !g_lastFailed;
    g_lastFailed = fails;
  } else {
    // The count is at least 1 by now, so a position of 0 never matches.
    fails = s.at == -2 || g_counted == s.at;
  }
  // The process dies before the real call is made, so the files stay as the earlier calls left
  // them. SIGKILL runs no exit code either, so this run writes no report.
  if (fails && s.error == KILL) ::kill(::getpid(), SIGKILL);
  if (fails) {
    // Later failures replace earlier ones; the report names the last.
    g_failed = name;
    errno = s.error;
  }
  return fails;
}

// Holds the flag for one scope. In PASS_ON the guard is destroyed after the return expression is
// evaluated, so the flag covers the real call.
struct Inside {
  Inside() { t_inside = true; }
  ~Inside() { t_inside = false; }
};

// Runs when the process exits normally or the library is unloaded, not after _exit or a fatal
// signal. It calls the real functions directly, so its own file calls are neither counted nor made
// to fail.
__attribute__((destructor)) void reportCount() {
  const char* report = settings().report;
  if (report == nullptr) return;
  using Open = int (*)(const char*, int, ...);
  static const Open realOpen = real<Open>("open");
  const int fd = realOpen(report, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return;
  char text[64];
  // Gives a line such as "12 rename", or "12 none" when nothing failed; readFaultReport reads the
  // two fields in this order.
  const int size = std::snprintf(text, sizeof text, "%ld %s\n", g_counted, g_failed);
  using Write = ssize_t (*)(int, const void*, size_t);
  static const Write realWrite = real<Write>("write");
  if (realWrite(fd, text, static_cast<std::size_t>(size)) < 0) {
  }
  using Close = int (*)(int);
  real<Close>("close")(fd);
}

mode_t modeArgument(int flags, va_list& rest) {
  // Callers pass a mode just when a file may be created, and reading an argument that was not
  // passed is undefined. O_TMPFILE includes the O_DIRECTORY bit on Linux, so the whole mask is
  // compared: opening a plain directory must not look like a temporary file.
  return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(rest, mode_t) : 0;
}

}  // namespace

// Each wrapper: decide, then pass the call on.
#define PASS_ON(name, Type, ...)              \
  static const auto next = real<Type>(#name); \
  const Inside inside;                        \
  return next(__VA_ARGS__)

extern "C" {

// Counts as "open", as do open64, openat, openat64 and mkostemp, so one position runs through all
// the ways of opening a file.
int open(const char* path, int flags, ...) {
  va_list rest;
  va_start(rest, flags);
  const mode_t mode = modeArgument(flags, rest);
  va_end(rest);
  if (shouldFail("open", pathMatches(path))) return -1;
  // The mode is always passed on; it is 0 and ignored when the flags create nothing.
  PASS_ON(open, int (*)(const char*, int, ...), path, flags, mode);
}

// Programs built with 64-bit file offsets may call this name instead of open; without its own
// wrapper those calls would slip past.
int open64(const char* path, int flags, ...) {
  va_list rest;
  va_start(rest, flags);
  const mode_t mode = modeArgument(flags, rest);
  va_end(rest);
  if (shouldFail("open", pathMatches(path))) return -1;
  PASS_ON(open64, int (*)(const char*, int, ...), path, flags, mode);
}

int openat(int dir, const char* path, int flags, ...) {
  va_list rest;
  va_start(rest, flags);
  const mode_t mode = modeArgument(flags, rest);
  va_end(rest);
  // The path is tested as given, not joined with `dir`: a filter "logs/a" does not match the name
  // "a" opened relative to logs.
  if (shouldFail("open", pathMatches(path))) return -1;
  PASS_ON(openat, int (*)(int, const char*, int, ...), dir, path, flags, mode);
}

int openat64(int dir, const char* path, int flags, ...) {
  va_list rest;
  va_start(rest, flags);
  const mode_t mode = modeArgument(flags, rest);
  va_end(rest);
  if (shouldFail("open", pathMatches(path))) return -1;
  PASS_ON(openat64, int (*)(int, const char*, int, ...), dir, path, flags, mode);
}

int mkostemp(char* pattern, int flags) {
  // The test comes before the real call fills in the pattern, so a filter can match the fixed part
  // and the X's, not the final name.
  if (shouldFail("open", pathMatches(pattern))) return -1;
  PASS_ON(mkostemp, int (*)(char*, int), pattern, flags);
}

// stat, lstat and fstatat share the name "stat"; fstat, which works on a descriptor, is counted
// under its own.
int stat(const char* path, struct stat* info) {
  if (shouldFail("stat", pathMatches(path))) return -1;
  PASS_ON(stat, int (*)(const char*, struct stat*), path, info);
}

int lstat(const char* path, struct stat* info) {
  if (shouldFail("stat", pathMatches(path))) return -1;
  PASS_ON(lstat, int (*)(const char*, struct stat*), path, info);
}

int fstatat(int dir, const char* path, struct stat* info, int flags) {
  if (shouldFail("stat", pathMatches(path))) return -1;
  PASS_ON(fstatat, int (*)(int, const char*, struct stat*, int), dir, path, info, flags);
}

int fstat(int fd, struct stat* info) {
  if (shouldFail("fstat", fdMatches(fd))) return -1;
  PASS_ON(fstat, int (*)(int, struct stat*), fd, info);
}

ssize_t read(int fd, void* buffer, size_t size) {
  // A failed read leaves the buffer untouched and the file position where it was, so a retry gets
  // the same bytes.
  if (shouldFail("read", fdMatches(fd))) return -1;
  PASS_ON(read, ssize_t(*)(int, void*, size_t), fd, buffer, size);
}

ssize_t write(int fd, const void* buffer, size_t size) {
  // Nothing is written when this fails; a short write is not imitated.
  if (shouldFail("write", fdMatches(fd))) return -1;
  PASS_ON(write, ssize_t(*)(int, const void*, size_t), fd, buffer, size);
}

// Reads at a position count as "read" and the pwrite calls below as "write", whichever form the
// program uses.
ssize_t pread(int fd, void* buffer, size_t size, off_t at) {
  if (shouldFail("read", fdMatches(fd))) return -1;
  PASS_ON(pread, ssize_t(*)(int, void*, size_t, off_t), fd, buffer, size, at);
}

ssize_t pread64(int fd, void* buffer, size_t size, off_t at) {
  if (shouldFail("read", fdMatches(fd))) return -1;
  PASS_ON(pread64, ssize_t(*)(int, void*, size_t, off_t), fd, buffer, size, at);
}

ssize_t pwrite(int fd, const void* buffer, size_t size, off_t at) {
  if (shouldFail("write", fdMatches(fd))) return -1;
  PASS_ON(pwrite, ssize_t(*)(int, const void*, size_t, off_t), fd, buffer, size, at);
}

ssize_t pwrite64(int fd, const void* buffer, size_t size, off_t at) {
  if (shouldFail("write", fdMatches(fd))) return -1;
  PASS_ON(pwrite64, ssize_t(*)(int, const void*, size_t, off_t), fd, buffer, size, at);
}

int fsync(int fd) {
  if (shouldFail("fsync", fdMatches(fd))) return -1;
  PASS_ON(fsync, int (*)(int), fd);
}

int close(int fd) {
  // The path is looked up while the descriptor is still open; after the real close its link would
  // be gone.
  if (shouldFail("close", fdMatches(fd))) {
    // The real close may set errno itself, so the injected error is saved and put back for the
    // caller.
    const int error = errno;
    static const auto realClose = real<int (*)(int)>("close");
    realClose(fd);
    errno = error;
    return -1;
  }
  PASS_ON(close, int (*)(int), fd);
}

int flock(int fd, int operation) {
  // On failure the lock is left as it was, neither taken nor released.
  if (shouldFail("flock", fdMatches(fd))) return -1;
  PASS_ON(flock, int (*)(int, int), fd, operation);
}

int fchown(int fd, uid_t owner, gid_t group) {
  if (shouldFail("fchown", fdMatches(fd))) return -1;
  PASS_ON(fchown, int (*)(int, uid_t, gid_t), fd, owner, group);
}

int fchmod(int fd, mode_t mode) {
  if (shouldFail("fchmod", fdMatches(fd))) return -1;
  PASS_ON(fchmod, int (*)(int, mode_t), fd, mode);
}

int ftruncate(int fd, off_t length) {
  if (shouldFail("ftruncate", fdMatches(fd))) return -1;
  PASS_ON(ftruncate, int (*)(int, off_t), fd, length);
}

int ftruncate64(int fd, off_t length) {
  if (shouldFail("ftruncate", fdMatches(fd))) return -1;
  PASS_ON(ftruncate64, int (*)(int, off_t), fd, length);
}

// Its own name in the list, apart from "ftruncate" and "write", lets a test refuse the reservation
// of space while the other calls work.
int fallocate(int fd, int mode, off_t at, off_t length) {
  if (shouldFail("fallocate", fdMatches(fd))) return -1;
  PASS_ON(fallocate, int (*)(int, int, off_t, off_t), fd, mode, at, length);
}

int fallocate64(int fd, int mode, off_t at, off_t length) {
  if (shouldFail("fallocate", fdMatches(fd))) return -1;
  PASS_ON(fallocate64, int (*)(int, int, off_t, off_t), fd, mode, at, length);
}

int rename(const char* from, const char* to) {
  // Either name is enough, so a temporary file renamed over its target is caught by a filter on
  // the target. The call counts once even when both names match.
  if (shouldFail("rename", pathMatches(from) || pathMatches(to))) return -1;
  PASS_ON(rename, int (*)(const char*, const char*), from, to);
}

int renameat(int fromDir, const char* from, int toDir, const char* to) {
  if (shouldFail("rename", pathMatches(from) || pathMatches(to))) return -1;
  PASS_ON(renameat, int (*)(int, const char*, int, const char*), fromDir, from, toDir, to);
}

int link(const char* from, const char* to) {
  // As with rename, the existing name or the new one may match.
  if (shouldFail("link", pathMatches(from) || pathMatches(to))) return -1;
  PASS_ON(link, int (*)(const char*, const char*), from, to);
}

int linkat(int fromDir, const char* from, int toDir, const char* to, int flags) {
  if (shouldFail("link", pathMatches(from) || pathMatches(to))) return -1;
  PASS_ON(linkat, int (*)(int, const char*, int, const char*, int), fromDir, from, toDir, to,
          flags);
}

int unlink(const char* path) {
  if (shouldFail("unlink", pathMatches(path))) return -1;
  PASS_ON(unlink, int (*)(const char*), path);
}

// Counts as "unlink" whatever the flags say, so removing a directory with AT_REMOVEDIR is
// included.
int unlinkat(int dir, const char* path, int flags) {
  if (shouldFail("unlink", pathMatches(path))) return -1;
  PASS_ON(unlinkat, int (*)(int, const char*, int), dir, path, flags);
}

DIR* opendir(const char* path) {
  // A null pointer is how opendir reports failure, with the reason in errno.
  if (shouldFail("opendir", pathMatches(path))) return nullptr;
  PASS_ON(opendir, DIR * (*)(const char*), path);
}

DIR* fdopendir(int fd) {
  // On failure the descriptor stays open and still belongs to the caller, as with the real
  // function.
  if (shouldFail("opendir", fdMatches(fd))) return nullptr;
  PASS_ON(fdopendir, DIR * (*)(int), fd);
}

}  // extern "C"
