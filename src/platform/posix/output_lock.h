// SPDX-License-Identifier: MIT
// The lock that keeps two runs from writing one output file at once.
//
// The lock is an advisory flock on the lock file ".NAME.lock" beside the
// output NAME; where the directory takes no new file, on the output file
// itself. A holder removes the lock file when it lets go, so none stays
// behind; a taker that finds, once it holds the lock, that the name no longer
// leads to the file it locked (removed or replaced meanwhile) takes it anew.
// Devices and pipes are not locked; something other than a regular file at
// the lock file's name is refused. An output that another user may have put
// at its name in a shared directory is refused (see
// checkOutputInSharedDirectory). Taking the lock puts back a killed run's
// unfinished copy into the output (see undo_record.h) before anything else.
// A holder keeps only the lock file's descriptor open, and finds the lock
// file again by its directory's path when it lets go.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/posix/output_path.h"
#include "platform/posix/record_folders.h"

namespace logtaly {

// See FileSystem::lockForWriting; `wait` bounds the wait for other holders.
// Undo records are looked for in `folders`; what is done with them is told
// to `notices` (none when null).
std::unique_ptr<FileLock> lockOutputNames(const std::vector<std::string>& paths,
                                          std::chrono::milliseconds wait, RecordFolders& folders,
                                          FileNotices* notices);

// Removes the temporary files ".NAME.logtaly-XXXXXX" beside the output at
// `place` that earlier runs left (killed before they could remove them),
// except those of writes still open in this process. Call only while
// holding the lock.
void removeStaleTemporaries(const OutputPlace& place);

}  // namespace logtaly
