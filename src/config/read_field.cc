#include "config/read_field.h"

#include "base/error_codes.h"
#include "base/failure.h"

namespace logtaly {

namespace {

constexpr int QUOTE = '"';

void skipBlanks(InputFile& file) {
  while (file.peekByte() == ' ') file.getByte();
}

// Consumes a CR and the LF that follows it, if there is one.
void takeLineEnd(InputFile& file) {
  file.getByte();
  if (file.peekByte() == '\n') file.getByte();
}

std::string readQuoted(InputFile& file) {
  file.getByte();  // the opening quote
  std::string value;
  for (int c = file.getByte(); c >= 0 && c != QUOTE; c = file.getByte()) {
    value += static_cast<char>(c);
  }
  skipBlanks(file);
  const int next = file.peekByte();
  if (next == ',') {
    file.getByte();
  } else if (next == '\r') {
    takeLineEnd(file);
  }
  return value;
}

std::string readUnquoted(InputFile& file) {
  std::string value;
  bool afterDroppedLineFeed = false;
  for (;;) {
    const int c = file.peekByte();
    if (c < 0) break;
    if (c == ',') {
      file.getByte();
      break;
    }
    if (c == '\r' && !afterDroppedLineFeed) {
      takeLineEnd(file);
      break;
    }
    file.getByte();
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

}  // namespace

std::string readField(InputFile& file) {
  skipBlanks(file);
  if (file.atEnd()) fail(ERR_INPUT_PAST_END);
  if (file.peekByte() == QUOTE) return readQuoted(file);
  return readUnquoted(file);
}

}  // namespace logtaly
