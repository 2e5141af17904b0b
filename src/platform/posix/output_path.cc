// SPDX-License-Identifier: MIT
#include "platform/posix/output_path.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "base/error_codes.h"
#include "base/failure.h"
#include "platform/posix/dos_path.h"
#include "platform/posix/os_error.h"

namespace logtaly {

namespace {

// As the kernel's own limit on links followed in one lookup.
constexpr int MAX_LINKS = 40;

// Pushes the parts of `path` so that the first is taken first.
void pushReversed(std::string_view path, std::vector<std::string>& todo) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= path.size(); ++i) {
    // The end of the path counts as one more separator, and empty parts are dropped: "a//b/" gives
    // "a" and "b".
    if (i == path.size() || path[i] == '/') {
      if (i > start) parts.emplace_back(path.substr(start, i - start));
      start = i + 1;
    }
  }
  // The stack is taken from its back, so "a/b" is appended as "b", "a".
  todo.insert(todo.end(), parts.rbegin(), parts.rend());
}

UniqueFd openDirectory(int from, const char* name) {
  const int fd = openAtRetried(from, name, O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) failWithOsError();
  return UniqueFd(fd);
}

// The protected-symlinks rule for the opened `link`, found in the directory
// `directory`.
void checkLinkMayBeFollowed(int link, int directory) {
  struct stat linkInfo {};
  struct stat dir {};
  const bool looked = ::fstat(link, &linkInfo) == 0 &&
                      (directory == AT_FDCWD ? ::stat(".", &dir) : ::fstat(directory, &dir)) == 0;
  if (!looked) failWithOsError();
  if (isSharedDirectory(dir) && linkInfo.st_uid != ::geteuid() && linkInfo.st_uid != dir.st_uid) {
    failAsOsError(ERR_BAD_FILE_NAME, EACCES);  // as the kernel's own rule says
  }
}

// The directories open while holders share them, by device and inode.
struct SharedEntry {
  dev_t device;
  ino_t inode;
  std::weak_ptr<UniqueFd> fd;
};
std::vector<SharedEntry> g_shared;

}  // namespace

DirectoryHandle DirectoryHandle::share(UniqueFd fd) {
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) failWithOsError();
  std::erase_if(g_shared, [](const SharedEntry& entry) { return entry.fd.expired(); });
  DirectoryHandle handle;
  for (const SharedEntry& entry : g_shared) {
    if (entry.device == info.st_dev && entry.inode == info.st_ino) {
      handle.fd_ = entry.fd.lock();
      return handle;  // `fd` closes: the one held serves
    }
  }
  handle.fd_ = std::make_shared<UniqueFd>(std::move(fd));
  g_shared.push_back({info.st_dev, info.st_ino, handle.fd_});
  return handle;
}

OutputPlace resolveOutputPlace(std::string_view path) {
  if (path.empty()) fail(ERR_BAD_FILE_NAME);
  const ResolvedPath resolved = resolveDosPath(path);
  if (!resolved.directoryFound) failAsOsError(ERR_PATH_NOT_FOUND, ENOENT);
  const std::string& whole = resolved.path;
  // A name that ends in "/" names a directory, and must go on doing so.
  const bool namesDirectory = whole.back() == '/';
  // The directory reached so far; none opened yet is the current one, so a
  // name there costs no descriptor but the one kept.
  UniqueFd directory;
  if (whole[0] == '/') directory = openDirectory(AT_FDCWD, "/");
  const auto at = [&directory] { return directory.valid() ? directory.get() : AT_FDCWD; };
  const auto placeOf = [&directory](std::string name) {
    if (!directory.valid()) directory = openDirectory(AT_FDCWD, ".");
    return OutputPlace{DirectoryHandle::share(std::move(directory)), std::move(name)};
  };
  std::vector<std::string> todo;
  pushReversed(whole, todo);
  int links = 0;
  while (!todo.empty()) {
    std::string part = std::move(todo.back());
    todo.pop_back();
    if (part == ".") continue;
    if (part == "..") {
      directory = openDirectory(at(), "..");
      continue;
    }
    const bool last = todo.empty();
    if (last && !namesDirectory) {
      // The name itself: nothing to open unless it is a link or a directory.
      // (A look that fails for another reason than "not found" is made again
      // below, on the opened name.)
      struct stat info {};
      if (::fstatat(at(), part.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT) return placeOf(std::move(part));
      } else if (!S_ISLNK(info.st_mode) && !S_ISDIR(info.st_mode)) {
        return placeOf(std::move(part));
      }
    }
    UniqueFd here(openAtRetried(at(), part.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (!here.valid()) {
      if (errno == ENOENT && last && !namesDirectory) return placeOf(std::move(part));
      failWithOsError();
    }
    struct stat info {};
    if (::fstat(here.get(), &info) != 0) failWithOsError();
    if (S_ISLNK(info.st_mode)) {
      if (++links > MAX_LINKS) failAsOsError(ERR_BAD_FILE_NAME, ELOOP);
      checkLinkMayBeFollowed(here.get(), at());
      // The link read is the one opened and checked.
      char target[PATH_MAX];
      const ssize_t size = ::readlinkat(here.get(), "", target, sizeof target);
      if (size < 0) failWithOsError();
      if (static_cast<std::size_t>(size) >= sizeof target) {
        failAsOsError(ERR_BAD_FILE_NAME, ENAMETOOLONG);
      }
      const std::string_view named(target, static_cast<std::size_t>(size));
      if (!named.empty() && named[0] == '/') directory = openDirectory(AT_FDCWD, "/");
      pushReversed(named, todo);
      continue;
    }
    if (last && !S_ISDIR(info.st_mode)) {
      if (namesDirectory) failAsOsError(ERR_PATH_NOT_FOUND, ENOTDIR);
      here.reset();
      return placeOf(std::move(part));
    }
    if (!S_ISDIR(info.st_mode)) failAsOsError(ERR_PATH_NOT_FOUND, ENOTDIR);
    if (last) failAsOsError(ERR_PATH_FILE_ACCESS, EISDIR);
    // A directory opened O_PATH serves as the directory of the next lookup.
    directory = std::move(here);
  }
  // The name ends in a directory ("." or ".."): not a file to write.
  failAsOsError(ERR_PATH_FILE_ACCESS, EISDIR);
}

bool statAtPlace(int directory, const std::string& name, struct stat& info) {
  if (::fstatat(directory, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) return true;
  if (errno == ENOENT) return false;
  failWithOsError();
}

std::string directoryOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

namespace {

constexpr std::size_t UNIQUE_PART = 6;  // the XXXXXX of a temporary name
constexpr std::string_view LOCK_SUFFIX = ".lock";

// ".NAME" + `suffix`, NAME shortened where the whole would be longer than
// `reserved` bytes short of NAME_MAX.
std::string besideName(const std::string& name, std::string_view suffix, std::size_t reserved) {
  const std::size_t room = NAME_MAX - 1 - suffix.size() - reserved;
  if (name.size() <= room) return "." + name + std::string(suffix);
  // FNV-1a over the whole name: the same name gives the same short form.
  std::uint64_t checksum = 0xCBF29CE484222325ull;
  for (const char c : name) {
    checksum = (checksum ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
  }
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(checksum));
  std::size_t kept = room - 1 - 16;
  // Never half a UTF-8 character.
  while (kept > 0 && (static_cast<unsigned char>(name[kept]) & 0xC0) == 0x80) --kept;
  return "." + name.substr(0, kept) + "~" + hex + std::string(suffix);
}

}  // namespace

std::string temporaryPrefixFor(const std::string& name) {
  return besideName(name, TEMPORARY_MARKER, UNIQUE_PART);
}

std::string temporaryNameFor(const std::string& name) {
  return temporaryPrefixFor(name) + uniqueSuffix();
}

std::string lockNameFor(const std::string& name) { return besideName(name, LOCK_SUFFIX, 0); }

std::string pathOfDirectory(int directory) {
  const std::string link = "/proc/self/fd/" + std::to_string(directory);
  char path[PATH_MAX];
  const ssize_t size = ::readlink(link.c_str(), path, sizeof path);
  if (size <= 0 || static_cast<std::size_t>(size) >= sizeof path || path[0] != '/') return {};
  return std::string(path, static_cast<std::size_t>(size));
}

bool takesNewFiles(int directory) {
  struct stat info {};
  if (::fstat(directory, &info) != 0) failWithOsError();
  return (info.st_mode & 0222) != 0 && ::faccessat(directory, ".", W_OK, 0) == 0;
}

bool isSharedDirectory(const struct stat& directory) {
  return (directory.st_mode & S_ISVTX) != 0 && (directory.st_mode & S_IWOTH) != 0;
}

void checkOutputInSharedDirectory(int directory, const struct stat& info) {
  struct stat dir {};
  if (::fstat(directory, &dir) != 0) failWithOsError();
  if (!isSharedDirectory(dir)) return;
  if (info.st_uid != ::geteuid()) {
    failWithReason(ERR_PERMISSION_DENIED,
                   "another user's file in a directory anyone may write to: not written");
  }
  if (S_ISREG(info.st_mode) && info.st_nlink > 1) {
    failWithReason(ERR_PERMISSION_DENIED,
                   "a file with other hard links, in a directory anyone may write to (they may "
                   "lead to any file of yours): not written");
  }
}

}  // namespace logtaly
