// SPDX-License-Identifier: MIT
#include "platform/posix/dos_path.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cctype>
#include <vector>

namespace logtaly {

namespace {

// lstat looks at the name itself, so a symbolic link whose target is missing still counts as
// existing and keeps its spelling.
bool exists(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // tolower is undefined for a negative char, and bytes above 127 may be negative, hence the
    // casts.
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

// The entry of `directory` named `name` in any case, or empty.
std::string findIgnoringCase(const std::string& directory, std::string_view name) {
  // The first component of a relative path is looked up with nothing resolved before it, so an
  // empty directory means the current one.
  DIR* dir = ::opendir(directory.empty() ? "." : directory.c_str());
  if (dir == nullptr) return {};
  std::string found;
  while (dirent* entry = ::readdir(dir)) {
    if (sameIgnoringCase(entry->d_name, name)) {
      found = entry->d_name;
      break;
    }
  }
  ::closedir(dir);
  return found;
}

}  // namespace

ResolvedPath resolveDosPath(std::string_view path) {
  std::string written(path);
  // The name as written wins, so a backslash that belongs to an existing file's name is not taken
  // for a separator.
  if (written.empty() || exists(written)) return {written, true};

  std::vector<std::string> parts;
  std::string current;
  for (char c : written) {
    if (c == '/' || c == '\\') {
      parts.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  // "/DATA/Log" gives "", "DATA" and "Log"; the empty first part adds nothing, and the slash put
  // before "DATA" restores the root.
  parts.push_back(current);

  std::string resolved;
  bool directoryFound = true;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const std::string& part = parts[i];
    const bool last = i + 1 == parts.size();
    if (i > 0) resolved += '/';
    if (part.empty() || part == "." || part == "..") {
      resolved += part;
      continue;
    }
    std::string candidate = resolved + part;
    if (!exists(candidate) && directoryFound) {
      const std::string match = findIgnoringCase(resolved, part);
      if (!match.empty()) candidate = resolved + match;
    }
    // From here on no directory is searched, and the remaining parts are appended as typed.
    if (!last && !exists(candidate)) directoryFound = false;
    resolved = candidate;
  }
  return {resolved, directoryFound};
}

}  // namespace logtaly
