// SPDX-License-Identifier: MIT
#include "platform/posix/file_identity.h"

#include <strings.h>
#include <sys/stat.h>

#include "platform/posix/dos_path.h"
#include "platform/posix/output_path.h"

namespace logtaly {

namespace {

bool sameInode(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

bool namesSameFile(std::string_view first, std::string_view second) {
  if (first.empty() || second.empty()) return false;
  const ResolvedPath a = resolveDosPath(first);
  const ResolvedPath b = resolveDosPath(second);
  struct stat infoA {};
  struct stat infoB {};
  const bool aExists = ::stat(a.path.c_str(), &infoA) == 0;
  const bool bExists = ::stat(b.path.c_str(), &infoB) == 0;
  if (aExists || bExists) return aExists && bExists && sameInode(infoA, infoB);
  // Neither is there yet: the first one made would be found by the other's
  // lookup when their directories are one and their names differ in case only.
  if (!a.directoryFound || !b.directoryFound) return false;
  if (::strcasecmp(nameOf(a.path).c_str(), nameOf(b.path).c_str()) != 0) return false;
  struct stat directoryA {};
  struct stat directoryB {};
  return ::stat(directoryOf(a.path).c_str(), &directoryA) == 0 &&
         ::stat(directoryOf(b.path).c_str(), &directoryB) == 0 && sameInode(directoryA, directoryB);
}

}  // namespace logtaly
