#include "platform/posix/output_path.h"

#include <sys/stat.h>
#include <unistd.h>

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

struct Components {
  bool absolute = false;
  std::vector<std::string> parts;

  std::string joined() const {
    std::string path = absolute ? "/" : "";
    for (std::size_t i = 0; i < parts.size(); ++i) {
      if (i > 0) path += '/';
      path += parts[i];
    }
    return path.empty() ? "." : path;
  }
};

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

// The protected-symlinks rule for `link`, found in `directory`.
void checkLinkMayBeFollowed(const struct stat& link, const std::string& directory) {
  struct stat dir{};
  if (::stat(directory.c_str(), &dir) != 0) return;
  const bool sharedDirectory = (dir.st_mode & S_ISVTX) != 0 && (dir.st_mode & S_IWOTH) != 0;
  if (sharedDirectory && link.st_uid != ::geteuid() && link.st_uid != dir.st_uid) {
    // What the kernel's own rule would say.
    failAsOsError(ERR_BAD_FILE_NAME, EACCES);
  }
}

// `path` with every symbolic link replaced by what it names, checking each
// against the rule. A part that does not exist ends the following; the rest
// is kept as given.
std::string followLinksSafely(const std::string& path) {
  Components done;
  done.absolute = !path.empty() && path[0] == '/';
  std::vector<std::string> todo;
  pushReversed(path, todo);
  int links = 0;
  while (!todo.empty()) {
    std::string part = std::move(todo.back());
    todo.pop_back();
    if (part == ".") continue;
    if (part == "..") {
      // Every part in `done` is a real directory, so ".." is its parent.
      if (!done.parts.empty() && done.parts.back() != "..") {
        done.parts.pop_back();
      } else if (!done.absolute) {
        done.parts.push_back(part);
      }
      continue;
    }
    done.parts.push_back(std::move(part));
    const std::string here = done.joined();
    struct stat link{};
    if (::lstat(here.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) continue;
    done.parts.pop_back();
    if (++links > MAX_LINKS) failAsOsError(ERR_BAD_FILE_NAME, ELOOP);
    checkLinkMayBeFollowed(link, done.joined());
    char target[PATH_MAX];
    const ssize_t size = ::readlink(here.c_str(), target, sizeof target);
    if (size < 0) failWithOsError();
    if (static_cast<std::size_t>(size) >= sizeof target) {
      failAsOsError(ERR_BAD_FILE_NAME, ENAMETOOLONG);
    }
    const std::string_view named(target, static_cast<std::size_t>(size));
    if (!named.empty() && named[0] == '/') {
      done.absolute = true;
      done.parts.clear();
    }
    pushReversed(named, todo);
  }
  return done.joined();
}

}  // namespace

std::string resolveOutputPath(std::string_view path) {
  if (path.empty()) fail(ERR_BAD_FILE_NAME);
  const ResolvedPath resolved = resolveDosPath(path);
  if (!resolved.directoryFound) failAsOsError(ERR_PATH_NOT_FOUND, ENOENT);
  std::string followed = followLinksSafely(resolved.path);
  // A name that ends in "/" names a directory, and must go on doing so.
  if (resolved.path.back() == '/' && followed.back() != '/') followed += '/';
  return followed;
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

// `target` with its last part replaced by ".NAME" + `suffix`.
std::string besideAsHidden(const std::string& target, std::string_view suffix) {
  const auto slash = target.rfind('/');
  const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  return target.substr(0, nameStart) + "." + target.substr(nameStart) + std::string(suffix);
}

}  // namespace

std::string temporaryPatternFor(const std::string& target) {
  return besideAsHidden(target, std::string(TEMPORARY_MARKER) + "XXXXXX");
}

std::string lockFileFor(const std::string& target) { return besideAsHidden(target, ".lock"); }

}  // namespace logtaly
