// SPDX-License-Identifier: MIT
#include "platform/posix/os_error.h"

#include <limits.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "base/error_codes.h"
#include "base/failure.h"

namespace logtaly {

int errorCodeFor(int osError) {
  switch (osError) {
    case ENOENT:
      return ERR_FILE_NOT_FOUND;
    case ENOTDIR:
      return ERR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
      return ERR_PERMISSION_DENIED;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return ERR_DISK_FULL;
    case ENAMETOOLONG:
    case ELOOP:
    case EINVAL:
      return ERR_BAD_FILE_NAME;
    case EMFILE:
    case ENFILE:
      return ERR_TOO_MANY_FILES;
    case EIO:
    case EPIPE:
      return ERR_DEVICE_IO;
    case ENXIO:
    case ENODEV:
      return ERR_DEVICE_UNAVAILABLE;
    case EISDIR:
    // Numbers not listed above end here too, so the caller gets a code for whatever errno it
    // passes.
    default:
      return ERR_PATH_FILE_ACCESS;
  }
}

void failWithOsError(int osError) { failAsOsError(errorCodeFor(osError), osError); }

// errno must still be that of the failed call: a library call made in between may change it.
void failWithOsError() { failWithOsError(errno); }

void failAsOsError(int code, int osError) { failWithReason(code, osErrorText(osError), osError); }

std::string osErrorText(int osError) {
  char buffer[256];
  // The GNU strerror_r, which may return a static text instead of filling
  // the buffer.
  return ::strerror_r(osError, buffer, sizeof buffer);
}

std::string absolutePath(std::string_view path) {
  if (!path.empty() && path.front() == '/') return std::string(path);
  char directory[PATH_MAX];
  // Without a current directory to name (it was removed, say) the path comes back as given, still
  // relative.
  if (::getcwd(directory, sizeof directory) == nullptr) return std::string(path);
  std::string absolute = directory;
  // In the root directory getcwd gives "/", which needs no second slash.
  if (absolute.back() != '/') absolute += '/';
  while (path.starts_with("./")) path.remove_prefix(2);
  absolute += path;
  return absolute;
}

// Call it only from a catch handler: the bare throw needs an active exception, or the program
// terminates.
void rethrowNamingFile(std::string_view path) {
  try {
    throw;
  } catch (const Failure& failure) {
    // Only a failure with a reason but no path gets this one; a path set nearer the cause is kept.
    if (failure.path.empty() && !failure.reason.empty()) rethrowAboutFile(absolutePath(path));
    throw;
  }
}

}  // namespace logtaly
