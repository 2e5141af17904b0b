// SPDX-License-Identifier: MIT
// The undo record of a file changed in place (where no temporary file can
// take its place by a rename): what the file was, written and synced before
// the first byte of it changes, so that a run that fails puts the file back,
// and the next run after a kill does. For an append it is the old length;
// for a replacement the old content too; in both the old permission bits.
//
// It lives in the system's temporary directory ($TMPDIR, or /tmp), where the
// new content waits too, as "logtaly-undo-DEV-INODE-XXXXXX" (the file's
// device and inode), readable by its owner alone. Only records this user
// made are taken, so no other user of a shared /tmp can plant one.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <string>

#include "platform/posix/system_calls.h"

namespace logtaly {

class UndoRecord {
 public:
  UndoRecord() = default;
  UndoRecord(UndoRecord&&) = default;
  UndoRecord& operator=(UndoRecord&&) = default;
  // A record still here is left for the next run (no longer removed by a
  // stop signal).
  ~UndoRecord();

  // Saves what puts `target` (open for reading and writing; `info` its
  // fstat) back: its length and mode, and its content unless `appending`.
  // Fails with the OS's reason when the record cannot be made whole; the
  // target is not touched. Until the copy begins a stop signal removes it
  // (the copy runs with the stop signals held).
  static UndoRecord save(int target, const struct stat& info, bool appending);

  bool active() const { return file_.valid(); }
  // Puts the target back as the record has it, synced, and removes the
  // record. False when that failed: the record stays for the next run.
  bool rollBack(int target) noexcept;
  // The change stands: the record goes.
  void remove() noexcept;

 private:
  UniqueFd directory_;
  std::string name_;
  UniqueFd file_;
};

// Puts back the file `target` (open for reading and writing) when a run that
// was killed while copying into it left its undo record, and removes the
// record. REQUIRES: the lock on the file is held.
void rollBackUnfinishedCopy(int target);

// The system's temporary directory: $TMPDIR, or /tmp.
std::string temporaryDirectory();

}  // namespace logtaly
