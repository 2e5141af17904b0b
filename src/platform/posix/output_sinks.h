// The ways the machine's file system writes an output file, below the
// buffered output file:
//
// - in place, for devices and pipes (and for a log, added to at its end);
// - a temporary file beside the target, renamed over it when complete (an
//   append copies the old content in first), so a stop at any moment leaves
//   the old file or the new one;
// - where the directory takes no temporary file, or the file has other hard
//   links: an unnamed temporary file elsewhere, copied into the file itself
//   only when complete, with its room reserved first.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/buffered_files.h"

namespace logtaly {

// Writes all bytes to `fd`, or fails with the OS's reason.
void writeAll(int fd, const char* data, std::size_t size);

// Writes straight into an open file; completing closes it.
std::unique_ptr<ByteSink> inPlaceSink(int fd);

// Writes the temporary file `fd`, named `temporary` (registered as pending by
// its maker; the sink unregisters it), and renames it over `target` when
// committed; given up, it is removed. `initialLength` is what
// the temporary file held when handed over (the old content of an append).
std::unique_ptr<ByteSink> replacingSink(int fd, std::string temporary, std::string target,
                                        std::uint64_t initialLength);

// Writes the unnamed temporary file `temporaryFd`; committing copies it into
// `targetFd` from `base` on (0 to replace, the old length to append) and
// cuts the target there.
std::unique_ptr<ByteSink> copyInSink(int targetFd, int temporaryFd, std::uint64_t base);

// An unnamed temporary file in the system's temporary directory ($TMPDIR or
// /tmp), removed by the OS when closed.
int openUnnamedTemporary();

}  // namespace logtaly
