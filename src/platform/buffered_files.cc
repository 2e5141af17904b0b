// SPDX-License-Identifier: MIT
#include "platform/buffered_files.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/error_codes.h"
#include "base/failure.h"
#include "base/short_copy.h"

namespace logtaly {

namespace {

// Runs one operation of a file's source or sink; a failure the system
// reported is given the file's name on its way out.
template <class Operation>
auto aboutFile(const std::string& path, Operation&& operation) {
  try {
    return operation();
  } catch (...) {
    rethrowAboutFile(path);
  }
}

// The first LF in [from, to), or null. A log line is short: where 64 bytes
// follow, they are compared at once (the line feed of a line of up to 63
// bytes is found in one go), which costs a line less than a call of memchr;
// the last bytes of the buffer are memchr's.
const char* findLineFeed(const char* from, const char* to) {
#if defined(__SSE2__)
  constexpr std::size_t BLOCK = 64;
  const __m128i lf = _mm_set1_epi8('\n');
  const auto bitsAt = [&lf](const char* at) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    return static_cast<std::uint64_t>(
        static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, lf))));
  };
  for (; static_cast<std::size_t>(to - from) >= BLOCK; from += BLOCK) {
    const std::uint64_t bits = bitsAt(from) | (bitsAt(from + 16) << 16) |
                               (bitsAt(from + 32) << 32) | (bitsAt(from + 48) << 48);
    if (bits != 0) return from + std::countr_zero(bits);
  }
#endif
  return static_cast<const char*>(std::memchr(from, '\n', static_cast<std::size_t>(to - from)));
}

}  // namespace

BufferedInputFile::BufferedInputFile(std::unique_ptr<ByteSource> source, std::size_t bufferSize,
                                     std::string path)
    : source_(std::move(source)),
      path_(std::move(path)),
      buffer_(new char[bufferSize < 1 ? 1 : bufferSize]),
      capacity_(bufferSize < 1 ? 1 : bufferSize) {}

std::size_t BufferedInputFile::readIntoFreeEnd(std::size_t room) {
  if (capacity_ - end_ < room) {
    const std::size_t larger = std::max(capacity_ * 2, end_ + room);
    std::unique_ptr<char[]> grown(new char[larger]);
    std::memcpy(grown.get(), buffer_.get(), end_);
    buffer_ = std::move(grown);
    capacity_ = larger;
  }
  const std::size_t got = aboutFile(path_, [&] {
    return source_->read(buffer_.get() + end_, std::min(capacity_ - end_, LINE_BOUND));
  });
  end_ += got;
  return got;
}

void BufferedInputFile::cutLongLine(std::size_t lineStart) {
  const std::size_t tailAt = lineStart + KEPT_START;
  cutLineStart_ = lineStart;
  cutLeftOut_ = 0;
  for (;;) {
    // No LF lies before tailAt; [tailAt, end_) holds at least KEPT_END bytes
    // of the line, and its LF, when read, lies there too.
    char* const base = buffer_.get();
    auto* lf = static_cast<char*>(std::memchr(base + tailAt, '\n', end_ - tailAt));
    const std::size_t lineEnd = lf != nullptr ? static_cast<std::size_t>(lf - base) : end_;
    const std::size_t keepFrom = lineEnd - KEPT_END;
    std::memmove(base + tailAt, base + keepFrom, end_ - keepFrom);
    end_ -= keepFrom - tailAt;
    cutLeftOut_ += keepFrom - tailAt;
    if (lf != nullptr) return;
    if (readIntoFreeEnd(BUFFER_SIZE) == 0) {
      exhausted_ = true;
      return;
    }
  }
}

bool BufferedInputFile::refill() {
  if (exhausted_) return false;
  if (begin_ > 0) {
    std::memmove(buffer_.get(), buffer_.get() + begin_, end_ - begin_);
    end_ -= begin_;
    if (cutLineStart_ != NO_CUT) {
      cutLineStart_ = cutLineStart_ >= begin_ ? cutLineStart_ - begin_ : NO_CUT;
    }
    begin_ = 0;
  }
  // The line in progress: the bytes after the last LF of the unread ones.
  const auto* lastLf = static_cast<const char*>(memrchr(buffer_.get(), '\n', end_));
  const std::size_t lineStart =
      lastLf == nullptr ? 0 : static_cast<std::size_t>(lastLf - buffer_.get()) + 1;
  const std::size_t before = end_;
  if (readIntoFreeEnd(end_ == capacity_ ? capacity_ : 1) == 0) {
    exhausted_ = true;
    return false;
  }
  // Only the line in progress can pass the bound: any line that starts in the
  // bytes just read and ends there is shorter than one read.
  if (end_ - lineStart > LINE_BOUND) {
    const auto* lf =
        static_cast<const char*>(std::memchr(buffer_.get() + before, '\n', end_ - before));
    const std::size_t lineEnd = lf == nullptr ? end_ : static_cast<std::size_t>(lf - buffer_.get());
    if (lineEnd - lineStart > LINE_BOUND) cutLongLine(lineStart);
  }
  return true;
}

bool BufferedInputFile::atEnd() { return begin_ == end_ && !refill(); }

int BufferedInputFile::peekByte() {
  if (atEnd()) return -1;
  return static_cast<unsigned char>(buffer_[begin_]);
}

int BufferedInputFile::getByte() {
  if (atEnd()) return -1;
  scanned_ = 0;
  return static_cast<unsigned char>(buffer_[begin_++]);
}

bool BufferedInputFile::readLine(std::span<char>& line) {
  for (;;) {
    char* start = buffer_.get() + begin_;
    const std::size_t available = end_ - begin_;
    const char* lf = findLineFeed(start + scanned_, start + available);
    if (lf != nullptr) {
      std::size_t length = static_cast<std::size_t>(lf - start);
      lastCut_ = cutOfLineAt(begin_);
      begin_ += length + 1;
      scanned_ = 0;
      if (length > 0 && start[length - 1] == '\r') --length;
      line = std::span<char>(start, length);
      return true;
    }
    scanned_ = available;
    if (!refill()) {
      if (begin_ == end_) return false;
      // The last line has no line end.
      lastCut_ = cutOfLineAt(begin_);
      line = std::span<char>(buffer_.get() + begin_, end_ - begin_);
      begin_ = end_;
      scanned_ = 0;
      return true;
    }
  }
}

InputFile::LineCut BufferedInputFile::cutOfLineAt(std::size_t lineStart) {
  if (lineStart != cutLineStart_) return {};
  cutLineStart_ = NO_CUT;
  return {KEPT_START, cutLeftOut_};
}

std::span<char> BufferedInputFile::unreadBytes() {
  if (atEnd()) return {};
  return std::span<char>(buffer_.get() + begin_, end_ - begin_);
}

void BufferedInputFile::take(std::size_t count) {
  begin_ += count;
  scanned_ = 0;
}

bool BufferedInputFile::readMore() { return refill(); }

BufferedOutputFile::BufferedOutputFile(std::unique_ptr<ByteSink> sink, std::string path)
    : sink_(std::move(sink)), path_(std::move(path)), buffer_(new char[BUFFER_SIZE]) {}

BufferedOutputFile::~BufferedOutputFile() {
  abandon();
  settle();
}

void BufferedOutputFile::write(std::string_view bytes) {
  if (finished_) fail(ERR_BAD_FILE_NAME_OR_NUMBER);
  if (used_ + bytes.size() > BUFFER_SIZE) {
    flush();
    if (bytes.size() >= BUFFER_SIZE) {
      aboutFile(path_, [&] { sink_->write(bytes.data(), bytes.size()); });
      written_ += bytes.size();
      return;
    }
  }
  // A row's pieces and line ends are short: copied without a call.
  copyShort(buffer_.get() + used_, bytes.data(), bytes.size());
  used_ += bytes.size();
  written_ += bytes.size();
}

void BufferedOutputFile::flush() {
  if (finished_ || used_ == 0) return;
  // The bytes leave the buffer whether or not the sink takes them, so a
  // failed flush is not retried when the file is given up.
  const std::size_t size = used_;
  used_ = 0;
  aboutFile(path_, [&] { sink_->write(buffer_.get(), size); });
}

std::uint64_t BufferedOutputFile::length() { return sink_->initialLength() + written_; }

void BufferedOutputFile::close() {
  prepareClose();
  finishClose();
  try {
    confirmClose();
  } catch (...) {
    takeBack();
    throw;
  }
  settle();
}

void BufferedOutputFile::prepareClose() {
  if (finished_ || prepared_) return;
  flush();
  aboutFile(path_, [&] { sink_->prepare(); });
  prepared_ = true;
}

void BufferedOutputFile::finishClose() {
  if (finished_) return;
  prepareClose();
  // A sink whose commit fails cleans up after itself.
  finished_ = true;
  aboutFile(path_, [&] { sink_->commit(); });
}

void BufferedOutputFile::confirmClose() {
  if (!finished_ || settled_) return;
  aboutFile(path_, [&] { sink_->confirm(); });
}

void BufferedOutputFile::takeBack() noexcept {
  if (!finished_ || settled_) return;
  settled_ = true;
  sink_->takeBack();
}

void BufferedOutputFile::settle() noexcept {
  if (!finished_ || settled_) return;
  settled_ = true;
  sink_->settle();
}

void BufferedOutputFile::abandon() noexcept {
  if (finished_) return;
  finished_ = true;
  used_ = 0;
  sink_->discard();
}

}  // namespace logtaly
