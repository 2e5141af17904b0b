// SPDX-License-Identifier: MIT
#include "config/read_field.h"

#include "base/error_codes.h"
#include "base/failure.h"

namespace logtaly {

namespace {

constexpr int QUOTE = '"';

// The bytes of a file as they are.
struct FileBytes {
  InputFile& file;
  int peek() { return file.peekByte(); }
  int get() { return file.getByte(); }
  bool atEnd() { return file.atEnd(); }
};

// The bytes of a file with every LF that has no CR before it read as CR LF,
// counting the lines the bytes taken have ended.
struct CrLfBytes {
  InputFile& file;
  bool& afterCr;  // the byte last taken was a CR, of the file or put before an LF
  std::uint64_t& linesEnded;
  int peek() {
    const int c = file.peekByte();
    return c == '\n' && !afterCr ? '\r' : c;
  }
  int get() {
    if (file.peekByte() == '\n' && !afterCr) {
      afterCr = true;
      ++linesEnded;
      return '\r';
    }
    const int c = file.getByte();
    afterCr = c == '\r';
    if (afterCr) ++linesEnded;
    return c;
  }
  bool atEnd() { return file.atEnd(); }
};

template <typename Bytes>
void skipBlanks(Bytes& bytes) {
  while (bytes.peek() == ' ') bytes.get();
}

// Consumes a CR and the LF that follows it, if there is one.
template <typename Bytes>
void takeLineEnd(Bytes& bytes) {
  bytes.get();
  if (bytes.peek() == '\n') bytes.get();
}

template <typename Bytes>
std::string readQuoted(Bytes& bytes, FieldEnd& end) {
  bytes.get();  // the opening quote
  std::string value;
  for (int c = bytes.get(); c >= 0 && c != QUOTE; c = bytes.get()) {
    value += static_cast<char>(c);
  }
  skipBlanks(bytes);
  const int next = bytes.peek();
  if (next == ',') {
    bytes.get();
    end = FieldEnd::Comma;
  } else if (next == '\r') {
    takeLineEnd(bytes);
    end = FieldEnd::LineEnd;
  } else {
    end = next < 0 ? FieldEnd::FileEnd : FieldEnd::BeforeNextField;
  }
  return value;
}

template <typename Bytes>
std::string readUnquoted(Bytes& bytes, FieldEnd& end) {
  std::string value;
  bool afterDroppedLineFeed = false;
  end = FieldEnd::FileEnd;
  for (;;) {
    const int c = bytes.peek();
    if (c < 0) break;
    if (c == ',') {
      bytes.get();
      end = FieldEnd::Comma;
      break;
    }
    if (c == '\r' && !afterDroppedLineFeed) {
      takeLineEnd(bytes);
      end = FieldEnd::LineEnd;
      break;
    }
    bytes.get();
    if (c == '\n') {
      afterDroppedLineFeed = true;
      continue;
    }
    const bool dropped = c == '\0' || c == '\r';
    afterDroppedLineFeed = false;
    if (!dropped) value += static_cast<char>(c);
  }
  const auto first = value.find_first_not_of(" \t\n");
  if (first == std::string::npos) return {};
  const auto last = value.find_last_not_of(' ');
  return value.substr(first, last - first + 1);
}

template <typename Bytes>
std::string readFieldOf(Bytes& bytes, FieldEnd& end) {
  skipBlanks(bytes);
  if (bytes.atEnd()) fail(ERR_INPUT_PAST_END);
  if (bytes.peek() == QUOTE) return readQuoted(bytes, end);
  return readUnquoted(bytes, end);
}

}  // namespace

std::string readField(InputFile& file) {
  FileBytes bytes{file};
  FieldEnd end;
  return readFieldOf(bytes, end);
}

std::string CfgFields::next() {
  CrLfBytes bytes{file_, afterCr_, linesEnded_};
  FieldEnd end;
  std::string value = readFieldOf(bytes, end);
  // A value that does not end its line leaves the rest of the line to the
  // next value, and every later value moves one line up.
  const bool sharesItsLine = end == FieldEnd::Comma || end == FieldEnd::BeforeNextField;
  if (sharesItsLine && !layoutProblem_) {
    // A comma was taken; a quote's end stands where the next value begins.
    layoutProblem_ = CfgLayoutProblem{linesEnded_ + 1, end == FieldEnd::Comma
                                                           ? CfgLayoutProblem::Kind::Comma
                                                           : CfgLayoutProblem::Kind::AfterQuote};
  }
  return value;
}

}  // namespace logtaly
