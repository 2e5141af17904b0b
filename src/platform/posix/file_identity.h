// SPDX-License-Identifier: MIT
// Whether two names are one file, as the report run asks of its outputs and
// inputs: the same device and inode for files that exist, links followed;
// for names that do not exist yet, the same name in the same directory, as
// the case-insensitive lookup of dos_path.h will find them once one is made.
#pragma once

#include <string_view>

namespace logtaly {

// True iff `first` and `second` name the same file. A name that cannot be
// looked at (missing, or its directory unreadable) counts as not existing; an
// empty name is no file.
bool namesSameFile(std::string_view first, std::string_view second);

}  // namespace logtaly
