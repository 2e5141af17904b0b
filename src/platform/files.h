// Files: bytes as they are (CP437, never transcoded), read through large
// buffers, lines written with CR LF. Every failure throws a Failure carrying
// the error code that names the OS's reason (53 not found, 61 disk full, 70
// permission denied, 76 path not found, ...), in the step last passed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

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
  // Gives the file up after a failure: a replacement leaves the old file as it
  // was, an append is cut back to its length before this run. Never throws.
  // Destroying a file that was not closed abandons it.
  virtual void abandon() noexcept = 0;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  virtual std::unique_ptr<InputFile> openForReading(std::string_view path) = 0;
  // Creates the file, or replaces an existing one when it is closed.
  virtual std::unique_ptr<OutputFile> openForWriting(std::string_view path) = 0;
  // Opens the file for appending, creating it when it is missing.
  virtual std::unique_ptr<OutputFile> openForAppending(std::string_view path) = 0;
  virtual void deleteFile(std::string_view path) = 0;
};

}  // namespace logtaly
