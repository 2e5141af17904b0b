#include "platform/posix/os_error.h"

#include <cerrno>

#include "base/error_codes.h"
#include "base/failure.h"

namespace logtaly {

int errorCodeFor(int osError) {
  switch (osError) {
    case ENOENT: return ERR_FILE_NOT_FOUND;
    case ENOTDIR: return ERR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY: return ERR_PERMISSION_DENIED;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return ERR_DISK_FULL;
    case ENAMETOOLONG:
    case ELOOP:
    case EINVAL: return ERR_BAD_FILE_NAME;
    case EMFILE:
    case ENFILE: return ERR_TOO_MANY_FILES;
    case EIO:
    case EPIPE: return ERR_DEVICE_IO;
    case ENXIO:
    case ENODEV: return ERR_DEVICE_UNAVAILABLE;
    case EISDIR:
    default: return ERR_PATH_FILE_ACCESS;
  }
}

void failWithOsError(int osError) { fail(errorCodeFor(osError)); }

void failWithOsError() { failWithOsError(errno); }

}  // namespace logtaly
