// SPDX-License-Identifier: MIT
#include "platform/posix/output_path.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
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
    if (i == path.size() || path[i] == '/') {
      if (i > start) parts.emplace_back(path.substr(start, i - start));
      start = i + 1;
    }
  }
  todo.insert(todo.end(), parts.rbegin(), parts.rend());
}

UniqueFd openDirectory(int from, const char* name) {
  const int fd = openAtRetried(from, name, O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) failWithOsError();
  return UniqueFd(fd);
}

// The protected-symlinks rule for the opened `link`, found in the opened
// `directory`.
void checkLinkMayBeFollowed(int link, int directory) {
  struct stat linkInfo {};
  struct stat dir {};
  if (::fstat(link, &linkInfo) != 0 || ::fstat(directory, &dir) != 0) failWithOsError();
  const bool sharedDirectory = (dir.st_mode & S_ISVTX) != 0 && (dir.st_mode & S_IWOTH) != 0;
  if (sharedDirectory && linkInfo.st_uid != ::geteuid() && linkInfo.st_uid != dir.st_uid) {
    failAsOsError(ERR_BAD_FILE_NAME, EACCES);  // as the kernel's own rule says
  }
}

}  // namespace

OutputPlace resolveOutputPlace(std::string_view path) {
  if (path.empty()) fail(ERR_BAD_FILE_NAME);
  const ResolvedPath resolved = resolveDosPath(path);
  if (!resolved.directoryFound) failAsOsError(ERR_PATH_NOT_FOUND, ENOENT);
  const std::string& whole = resolved.path;
  // A name that ends in "/" names a directory, and must go on doing so.
  const bool namesDirectory = whole.back() == '/';
  OutputPlace place;
  place.directory = openDirectory(AT_FDCWD, whole[0] == '/' ? "/" : ".");
  std::vector<std::string> todo;
  pushReversed(whole, todo);
  int links = 0;
  while (!todo.empty()) {
    std::string part = std::move(todo.back());
    todo.pop_back();
    if (part == ".") continue;
    if (part == "..") {
      place.directory = openDirectory(place.directory.get(), "..");
      continue;
    }
    const bool last = todo.empty();
    UniqueFd here(
        openAtRetried(place.directory.get(), part.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (!here.valid()) {
      if (errno == ENOENT && last && !namesDirectory) {
        place.name = std::move(part);
        return place;
      }
      failWithOsError();
    }
    struct stat info {};
    if (::fstat(here.get(), &info) != 0) failWithOsError();
    if (S_ISLNK(info.st_mode)) {
      if (++links > MAX_LINKS) failAsOsError(ERR_BAD_FILE_NAME, ELOOP);
      checkLinkMayBeFollowed(here.get(), place.directory.get());
      // The link read is the one opened and checked.
      char target[PATH_MAX];
      const ssize_t size = ::readlinkat(here.get(), "", target, sizeof target);
      if (size < 0) failWithOsError();
      if (static_cast<std::size_t>(size) >= sizeof target) {
        failAsOsError(ERR_BAD_FILE_NAME, ENAMETOOLONG);
      }
      const std::string_view named(target, static_cast<std::size_t>(size));
      if (!named.empty() && named[0] == '/') place.directory = openDirectory(AT_FDCWD, "/");
      pushReversed(named, todo);
      continue;
    }
    if (last && !S_ISDIR(info.st_mode)) {
      if (namesDirectory) failAsOsError(ERR_PATH_NOT_FOUND, ENOTDIR);
      place.name = std::move(part);
      return place;
    }
    if (!S_ISDIR(info.st_mode)) failAsOsError(ERR_PATH_NOT_FOUND, ENOTDIR);
    if (last) failAsOsError(ERR_PATH_FILE_ACCESS, EISDIR);
    place.directory = openDirectory(here.get(), ".");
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

std::string temporaryNameFor(const std::string& name) {
  return "." + name + std::string(TEMPORARY_MARKER) + uniqueSuffix();
}

std::string lockNameFor(const std::string& name) { return "." + name + ".lock"; }

bool takesNewFiles(int directory) {
  struct stat info {};
  if (::fstat(directory, &info) != 0) failWithOsError();
  return (info.st_mode & 0222) != 0 && ::faccessat(directory, ".", W_OK, 0) == 0;
}

}  // namespace logtaly
