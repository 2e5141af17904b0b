// SPDX-License-Identifier: MIT
// The undo record of a file changed in place (where no temporary file can
// take its place by a rename). It is the waiting copy too: the new content is
// written into it as the run goes. Once that is complete the record is
// sealed: what puts the file back is added (for a replacement the old
// content; for an append the old length, the old bytes staying where they
// are), then a trailer that names the file beyond doubt (device, inode,
// birth time, and the length, modification time and checksum of the content
// before, the length and checksum of the content after), and the record is
// synced with its folder before the first byte of the file changes. A run
// that fails puts the file back from it; after a kill, the next run does,
// but only when the file is in a state the interrupted copy can have left:
// a file made anew with the same device and inode, or written since by a
// complete run, is never cut back. Such a record is set aside (renamed
// "...set-aside", a notice says so) for the sysop.
//
// Records live in the user's own folder (record_folders.h) as
// "logtaly-undo-DEV-INODE-XXXXXX", mode 0600, locked (flock) by the run that
// writes them while it lives. Layout: the new content, the saved old
// content, the trailer's text lines, and a footer of fixed length that gives
// the trailer's.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <string>

#include "platform/files.h"
#include "platform/posix/record_folders.h"
#include "platform/posix/system_calls.h"

namespace logtaly {

// A 64-bit checksum of a byte stream, fed in pieces of any size.
class ContentChecksum {
 public:
  void add(const char* data, std::size_t size);
  std::uint64_t value() const;

 private:
  std::uint64_t state_ = 0x9E3779B97F4A7C15ull;
  std::uint64_t carry_ = 0;  // the bytes of a word not yet complete
  unsigned carried_ = 0;     // how many
  std::uint64_t length_ = 0;
};

// What the record says of its file and of the copy.
struct UndoTrailer {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  bool birthKnown = false;
  std::int64_t birthSeconds = 0;
  std::uint32_t birthNanoseconds = 0;
  std::uint32_t mode = 0;  // the old permission bits, 07777
  std::uint64_t base = 0;  // where the new content is written: 0, or the old length to append
  std::uint64_t newLength = 0;
  std::uint64_t newChecksum = 0;
  std::uint64_t oldLength = 0;
  std::uint64_t saved = 0;  // bytes of old content in the record
  bool oldChecksumKnown = false;
  std::uint64_t oldChecksum = 0;
  std::int64_t oldModifiedSeconds = 0;
  std::uint32_t oldModifiedNanoseconds = 0;
};

class UndoRecord {
 public:
  UndoRecord() = default;
  UndoRecord(UndoRecord&&) = default;
  UndoRecord& operator=(UndoRecord&&) = default;
  // A record not sealed goes; a sealed one that was neither retired nor
  // discarded stays for the next run.
  ~UndoRecord();

  // A new, empty record for the regular file `info` (its fstat), in the
  // folder for new records. Fails naming the folder. Until its copy begins a
  // stop signal removes it.
  static UndoRecord start(RecordFolders& folders, const struct stat& info);

  // Adds new content at its end. Fails naming the record's folder (a full
  // disk is the folder's, not the output's).
  void write(const char* data, std::size_t size);
  std::uint64_t newLength() const { return trailer_.newLength; }

  // Completes the record for `target` (open for writing, and for reading
  // where the process may; `info` its fstat), to be written from `base` on (0
  // to replace it, its length to append): the old content a replacement
  // needs, the trailer, synced with its folder. Fails with the OS's reason,
  // the target untouched.
  void seal(int target, const struct stat& info, std::uint64_t base);

  // Copies the new content into `target` from the base on, cuts it there and
  // syncs it. REQUIRES: sealed. From here a stop leaves the record.
  void copyInto(int target);

  // Puts `target` back as the record has it, synced; false when that failed.
  bool rollBack(int target) noexcept;

  // The copy stands: the record's name goes for good (its folder synced).
  // Fails naming the record; its content stays readable for rollBack.
  void retire();
  // The record goes as far as it can (nothing was changed, or the file is
  // back).
  void discard() noexcept;

  bool active() const { return file_.valid(); }

 private:
  UniqueFd file_;
  std::string folder_;
  std::string path_;
  UndoTrailer trailer_;
  ContentChecksum newChecksum_;
  bool sealed_ = false;
  bool pending_ = false;  // removed by a stop signal
  bool named_ = false;    // its name is still there
};

// Puts back the output `name` in the opened directory `directory` (`info`
// its stat) when a killed run left an undo record of it in one of `folders`
// and the file is in a state that run's copy can have left; sets such a
// record aside otherwise, with a notice about `shownName` (its absolute
// path). Records of runs still going (locked) are left alone. REQUIRES: the
// lock on the output is held.
void rollBackUnfinishedCopies(RecordFolders& folders, FileNotices* notices, int directory,
                              const std::string& name, const struct stat& info,
                              const std::string& shownName);

}  // namespace logtaly
