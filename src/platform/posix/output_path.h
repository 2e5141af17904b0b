// Where an output file really lies, and the names made beside it.
//
// An output name is resolved as a DOS user types it (see dos_path.h) and its
// symbolic links are followed, in every component, only where following is
// safe: a link in a sticky, world-writable directory (such as /tmp) is
// followed only when its owner is this process's user or the directory's
// owner, the rule the kernel's protected symlinks apply. Otherwise another
// user could plant a link there and have a run overwrite any file it may
// write.
#pragma once

#include <string>
#include <string_view>

namespace logtaly {

// The path to write for `path`, without symbolic links. Fails with 64 (bad
// file name) for an empty name, a link that may not be followed or a loop of
// links, 76 when a directory on the way is missing.
std::string resolveOutputPath(std::string_view path);

// The directory part of `path` ("." when it has none) and its last part.
std::string directoryOf(const std::string& path);
std::string nameOf(const std::string& path);

// The marker in every temporary file's name: ".NAME.logtaly-XXXXXX" beside
// the file NAME, so leftovers of a killed run are known for what they are.
constexpr std::string_view TEMPORARY_MARKER = ".logtaly-";

// The mkstemp pattern of a temporary file for `target`.
std::string temporaryPatternFor(const std::string& target);

// The lock file of `target`: ".NAME.lock" beside it.
std::string lockFileFor(const std::string& target);

}  // namespace logtaly
