// SPDX-License-Identifier: MIT
// Error codes in the traditional numbering the error log shows. The trap
// itself only distinguishes 9 and 14; every other code is only reported.
#pragma once

namespace logtaly {

constexpr int ERR_INVALID_ARGUMENT = 5;
constexpr int ERR_OVERFLOW = 6;
constexpr int ERR_OUT_OF_MEMORY = 7;
constexpr int ERR_SUBSCRIPT_OUT_OF_RANGE = 9;
constexpr int ERR_OUT_OF_STRING_SPACE = 14;
constexpr int ERR_BAD_FILE_NAME_OR_NUMBER = 52;
constexpr int ERR_FILE_NOT_FOUND = 53;
constexpr int ERR_BAD_FILE_MODE = 54;
constexpr int ERR_FILE_ALREADY_OPEN = 55;
constexpr int ERR_DEVICE_IO = 57;
constexpr int ERR_DISK_FULL = 61;
constexpr int ERR_INPUT_PAST_END = 62;
constexpr int ERR_BAD_FILE_NAME = 64;
constexpr int ERR_TOO_MANY_FILES = 67;
constexpr int ERR_DEVICE_UNAVAILABLE = 68;
constexpr int ERR_PERMISSION_DENIED = 70;
constexpr int ERR_DISK_NOT_READY = 71;
constexpr int ERR_DISK_MEDIA = 72;
constexpr int ERR_PATH_FILE_ACCESS = 75;
constexpr int ERR_PATH_NOT_FOUND = 76;

}  // namespace logtaly
