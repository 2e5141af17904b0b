// SPDX-License-Identifier: MIT
// File names as a DOS user types them. DOS names are case-insensitive and the
// program upper-cases the command line and several answers, so a path that
// does not exist as written is resolved component by component: an exact
// match first, then a match that ignores case. A backslash separates
// components as a slash does when the name as written does not exist.
#pragma once

#include <string>
#include <string_view>

namespace logtaly {

struct ResolvedPath {
  std::string path;     // the name to hand to the OS
  bool directoryFound;  // every directory on the way exists
};

// Resolves `path`. A last component that matches nothing keeps its given name,
// so a file to be created is created under the name typed.
ResolvedPath resolveDosPath(std::string_view path);

}  // namespace logtaly
