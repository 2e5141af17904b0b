// SPDX-License-Identifier: MIT
// Files: bytes as they are (CP437, never transcoded), read through large
// buffers, lines written with CR LF. Every failure throws a Failure carrying
// the error code that names the OS's reason (53 not found, 61 disk full, 70
// permission denied, 76 path not found, ...), in the step last passed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace logtaly {

class InputFile {
 public:
  virtual ~InputFile() = default;
  InputFile() = default;
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  // True when no byte is left.
  virtual bool atEnd() = 0;
  // The next byte (0-255) without taking it, or -1 at the end.
  virtual int peekByte() = 0;
  // Takes the next byte (0-255), or gives -1 at the end.
  virtual int getByte() = 0;
  // Reads the next line into `line`; false at the end of the file. A line ends
  // at LF, and a CR just before the LF is dropped too; a last line without an
  // end counts. The bytes stay valid, and may be changed in place, until the
  // next read.
  virtual bool readLine(std::span<char>& line) = 0;
  // Where the line that readLine() gave last was cut at a bound on line
  // length: it holds the line's first bytes up to `at` and its last bytes
  // after, and `leftOut` bytes of it lay between. A line read whole has
  // `leftOut` 0.
  struct LineCut {
    std::size_t at = 0;
    std::uint64_t leftOut = 0;
  };
  virtual LineCut lastLineCut() const { return {}; }

  // Batched reading, for a scan that splits lines itself. The unread bytes in
  // the buffer, refilled first when none are left; empty only at the end of
  // the file. The bytes stay valid, and may be changed in place, until the
  // next read.
  virtual std::span<char> unreadBytes() = 0;
  // Takes the first `count` bytes of unreadBytes(); `count` is at most its size.
  virtual void take(std::size_t count) = 0;
  // Reads more bytes after the unread ones, which are kept (the buffer grows
  // when they fill it). False when the file has no more.
  virtual bool readMore() = 0;
};

class OutputFile {
 public:
  virtual ~OutputFile() = default;
  OutputFile() = default;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  virtual void write(std::string_view bytes) = 0;
  // Writes `text` and CR LF.
  void writeLine(std::string_view text) {
    write(text);
    write("\r\n");
  }
  // Hands buffered bytes to the OS, so a failure shows in the step that wrote them.
  virtual void flush() = 0;
  // Length of the file in bytes, as written so far.
  virtual std::uint64_t length() = 0;
  // Completes the file: flushes it and, for a file written to a temporary
  // name, puts it in place of the old one.
  virtual void close() = 0;
  // close() in two halves, for completing several files as one step (see
  // FileSystem::closeTogether). prepareClose does everything that may fail
  // before the old file is touched (flushing, syncing, reserving room);
  // finishClose puts the file in place.
  virtual void prepareClose() { flush(); }
  virtual void finishClose() { close(); }
  // After finishClose: makes the change stand where that can still fail
  // (an undo record removed for good); a failure leaves takeBack() to put
  // the old file back.
  virtual void confirmClose() {}
  // After finishClose: the old file is kept until settle() lets it go, so
  // that takeBack() can still put it back in place of the new one (a later
  // file of closeTogether failed). Never throw.
  virtual void takeBack() noexcept {}
  virtual void settle() noexcept {}
  // Gives the file up after a failure: the old file is left as it was (a log
  // opened with openLogForAppending keeps what was flushed). Never throws.
  // Destroying a file that was not closed abandons it.
  virtual void abandon() noexcept = 0;
};

// What the file system does of its own accord that the user should know of,
// beside the run's outcome (an undo record set aside, a folder refused for
// undo records): one notice each, the file or folder it is about (an
// absolute path) and what of it.
class FileNotices {
 public:
  virtual ~FileNotices() = default;
  virtual void notice(std::string_view path, std::string_view detail) = 0;
};

// A hold on output names, so that two runs never write one file at the same
// time. Released when destroyed.
class FileLock {
 public:
  virtual ~FileLock() = default;
  FileLock() = default;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
};

// What a probe of a file name found.
struct ProbeResult {
  bool created = false;      // the file did not exist and the probe made it (empty)
  std::uint64_t length = 0;  // its length in bytes
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  virtual std::unique_ptr<InputFile> openForReading(std::string_view path) = 0;
  // Creates the file, or replaces an existing one when it is closed.
  virtual std::unique_ptr<OutputFile> openForWriting(std::string_view path) = 0;
  // Opens the file for appending, creating it when it is missing. The old
  // content and what is written form the new file, which takes the old one's
  // place when it is closed: a file given up leaves the old one as it was.
  virtual std::unique_ptr<OutputFile> openForAppending(std::string_view path) = 0;
  // Opens a log file to add lines at its end in place, creating it when it is
  // missing: each flush adds its bytes at the end in one write, so the lines
  // of two writers never mix. A file given up keeps what was flushed; one
  // this open created that is given up empty (its first write failed) is
  // removed again.
  virtual std::unique_ptr<OutputFile> openLogForAppending(std::string_view path) = 0;
  virtual void deleteFile(std::string_view path) = 0;

  // Completes `files` (null entries skipped) as one step: all are prepared
  // first, then put in place in the order given. A failure while preparing
  // leaves every old file as it was. Once the first is put in place the job
  // counts as done: a stop signal that comes from then on waits for the
  // program's own end. A failure while putting one in place, or while
  // confirming them all (see OutputFile::confirmClose), puts every one put
  // in place back, so every old file is as it was.
  virtual void closeTogether(std::initializer_list<OutputFile*> files) = 0;

  // Takes the lock on each of `paths` (a name given twice counts once) and
  // holds it until the lock is destroyed; a holder elsewhere is waited for up
  // to a bounded time, then this fails with code 55 (file already open). A
  // name that cannot be locked for another reason (a bad name, a missing
  // directory, a device) is left unlocked: opening it reports the problem.
  // Holding the lock, leftover temporary files of the name from earlier runs
  // are removed.
  virtual std::unique_ptr<FileLock> lockForWriting(const std::vector<std::string>& paths) = 0;

  // True when `first` and `second` name the same file: the same device and
  // inode when both exist (links followed), or, when neither exists yet, the
  // same name in the same directory once each is looked up as a DOS user
  // types it, letters compared ignoring case. Never fails: a name that
  // cannot be looked at counts as not existing.
  virtual bool sameFile(std::string_view first, std::string_view second) = 0;

  // Fails as opening `path` for writing would when a folder on its way does
  // not exist (code 76, or 53 where a link on the way leads nowhere); any
  // other problem of the name is left for the open to report. Creates and
  // changes nothing.
  virtual void checkFolderOf(std::string_view path) = 0;

  // Tests that `path` can be written as a regular file without changing it,
  // creating it empty when it is missing. A name that is not a regular file
  // (a directory, a device, a pipe) fails with code 75, without waiting on
  // it; other failures carry the OS's reason.
  virtual ProbeResult probeForWriting(std::string_view path) = 0;
};

}  // namespace logtaly
