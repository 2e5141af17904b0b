// SPDX-License-Identifier: MIT
// Buffered reading and writing over a raw byte source or sink; the real and
// the in-memory file systems differ only in what lies below these.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/files.h"

namespace logtaly {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Reads up to `size` bytes; 0 at the end. Failures throw a Failure.
  virtual std::size_t read(char* buffer, std::size_t size) = 0;
};

// Lines are bounded: a line of more than LINE_BOUND bytes before its LF (a CR
// just before the LF counted) is read in full but kept as its first
// KEPT_START bytes followed by its last KEPT_END bytes (LINE_BOUND in all), so a log of one endless
// line needs no more memory than any other. Every reader of the file sees the cut line, the same
// however the buffer happens to lie; a reader of lines can ask where it was cut (lastLineCut).
class BufferedInputFile : public InputFile {
 public:
  // Small enough to stay in the processor's second-level cache while a scan
  // looks at every byte, large enough that reads are few.
  static constexpr std::size_t BUFFER_SIZE = 256 * 1024;
  static constexpr std::size_t LINE_BOUND = 1024 * 1024;
  static constexpr std::size_t KEPT_END = 4096;
  static constexpr std::size_t KEPT_START = LINE_BOUND - KEPT_END;

  // `bufferSize` is where the buffer starts; it grows to hold a longer line
  // (up to the bound).
  // `path` (absolute) is given to a failure of the source that names no file.
  explicit BufferedInputFile(std::unique_ptr<ByteSource> source,
                             std::size_t bufferSize = BUFFER_SIZE, std::string path = {});
  bool atEnd() override;
  int peekByte() override;
  int getByte() override;
  bool readLine(std::span<char>& line) override;
  LineCut lastLineCut() const override { return lastCut_; }
  std::span<char> unreadBytes() override;
  void take(std::size_t count) override;
  bool readMore() override;

 private:
  // Reads more after the unread bytes, moving them to the front of the buffer
  // and growing it when it is full. False when the source is exhausted.
  bool refill();
  // Reads into the free end of the buffer, at most LINE_BOUND bytes at once
  // (so a line read whole within one read is never over the bound); grows
  // the buffer first when it has less than `room` free. Returns the count.
  std::size_t readIntoFreeEnd(std::size_t room);
  // The line from `lineStart` runs past the bound: keeps its first KEPT_START
  // and its last KEPT_END bytes, reading and dropping the bytes between.
  void cutLongLine(std::size_t lineStart);
  // The cut of the line that readLine() gives from `lineStart`.
  LineCut cutOfLineAt(std::size_t lineStart);

  std::unique_ptr<ByteSource> source_;
  std::string path_;
  // Left uninitialised: only the bytes read are ever touched.
  std::unique_ptr<char[]> buffer_;
  std::size_t capacity_ = BUFFER_SIZE;
  std::size_t begin_ = 0;    // first unread byte
  std::size_t end_ = 0;      // one past the last byte read from the source
  std::size_t scanned_ = 0;  // bytes after begin_ already known to hold no LF
  bool exhausted_ = false;
  // The unread line that was cut, where it starts in the buffer (NO_CUT for
  // none) and the bytes left out of it; the cut of the line read last.
  static constexpr std::size_t NO_CUT = static_cast<std::size_t>(-1);
  std::size_t cutLineStart_ = NO_CUT;
  std::uint64_t cutLeftOut_ = 0;
  LineCut lastCut_;
};

class ByteSink {
 public:
  virtual ~ByteSink() = default;
  // Writes all `size` bytes or throws a Failure.
  virtual void write(const char* data, std::size_t size) = 0;
  // Everything of completing the file that may fail before the old file is
  // touched (see OutputFile::prepareClose).
  virtual void prepare() {}
  // Completes the file (see OutputFile::close); after prepare() when that
  // was called.
  virtual void commit() = 0;
  // After commit: makes it stand where that can still fail (see
  // OutputFile::confirmClose).
  virtual void confirm() {}
  // Gives the file up (see OutputFile::abandon).
  virtual void discard() noexcept = 0;
  // After commit: puts the old file back, or lets it go (see
  // OutputFile::takeBack and settle).
  virtual void takeBack() noexcept {}
  virtual void settle() noexcept {}
  // Length of the file before anything was written by this sink.
  virtual std::uint64_t initialLength() const = 0;
};

class BufferedOutputFile : public OutputFile {
 public:
  static constexpr std::size_t BUFFER_SIZE = 64 * 1024;

  // `path` (absolute) is given to a failure of the sink that names no file.
  explicit BufferedOutputFile(std::unique_ptr<ByteSink> sink, std::string path = {});
  ~BufferedOutputFile() override;
  void write(std::string_view bytes) override;
  void flush() override;
  std::uint64_t length() override;
  void close() override;
  void prepareClose() override;
  void finishClose() override;
  void confirmClose() override;
  void takeBack() noexcept override;
  void settle() noexcept override;
  void abandon() noexcept override;

 private:
  std::unique_ptr<ByteSink> sink_;
  std::string path_;
  // Left uninitialised: only the bytes written are ever read.
  std::unique_ptr<char[]> buffer_;
  std::size_t used_ = 0;  // bytes in buffer_, not yet handed to the sink
  std::uint64_t written_ = 0;
  bool prepared_ = false;
  bool finished_ = false;
  bool settled_ = false;
};

}  // namespace logtaly
