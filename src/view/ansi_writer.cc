// SPDX-License-Identifier: MIT
#include "view/ansi_writer.h"

#include "view/ansi_sgr.h"

namespace logtaly {

namespace {

constexpr const char* CLEAR_SCREEN = "\x1b[2J\x1b[H";
constexpr const char* LINE_END = "\r\n";
// The width of the art: a line that fills it leaves the cursor on the next
// row already.
constexpr std::size_t ART_COLUMNS = 80;
constexpr char END_OF_FILE = 0x1A;
constexpr std::size_t SEND_SIZE = 32 * 1024;

unsigned char shownByte(char c) {
  const unsigned char byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7F ? '?' : byte;
}

}  // namespace

bool AnsiWriter::beginLine(std::string_view line) {
  names_.addLine(line);
  cells_.clear();
  paused_ = false;
  return true;
}

void AnsiWriter::putText(std::string_view text) {
  for (const char c : text) cells_.push_back({shownByte(c), attribute_, false});
}

void AnsiWriter::clearScreen() { cells_.push_back({' ', attribute_, true}); }

bool AnsiWriter::pause() {
  paused_ = true;
  return true;
}

void AnsiWriter::endLine() {
  std::size_t count = cells_.size();
  while (count > 0 && !cells_[count - 1].clear && cells_[count - 1].byte == ' ' &&
         (cells_[count - 1].attribute & 0xF0) == 0) {
    --count;
  }
  if (paused_ && count == 0) return;
  writeCells(count);
  // A line that ends exactly at the last column (once or more) has wrapped
  // the cursor to the next row: a CR LF there would leave an empty row, as
  // no ANSI artist writes it. The art's rows are counted as a renderer
  // draws them: each wrap at the last column, and each line end.
  std::size_t columns = 0;
  long wraps = 0;
  for (std::size_t i = 0; i < count; ++i) {
    columns = cells_[i].clear ? 0 : columns + 1;
    if (columns != 0 && columns % ART_COLUMNS == 0) ++wraps;
  }
  const bool lineEnd = columns == 0 || columns % ART_COLUMNS != 0;
  if (lineEnd) pending_ += LINE_END;
  lines_ += wraps + (lineEnd ? 1 : 0);
  if (pending_.size() >= SEND_SIZE) send();
}

void AnsiWriter::writeCells(std::size_t count) {
  // The line starts from the reset state when the last one left colours set.
  bool resetFirst = shown_ != DEFAULT_ATTRIBUTE;
  for (std::size_t i = 0; i < count; ++i) {
    const Cell& cell = cells_[i];
    if (cell.clear) {
      pending_ += CLEAR_SCREEN;
      continue;
    }
    if (resetFirst) {
      appendSgrFromReset(cell.attribute, pending_);
      resetFirst = false;
    } else {
      appendSgrChange(shown_, cell.attribute, pending_);
    }
    shown_ = cell.attribute;
    pending_ += static_cast<char>(cell.byte);
  }
}

void AnsiWriter::finish(SauceFields fields) {
  if (shown_ != DEFAULT_ATTRIBUTE) pending_ += "\x1b[0m";
  shown_ = DEFAULT_ATTRIBUTE;
  send();
  const BulletinNames& names = names_.names();
  if (names.found) {
    fields.author = names.sysopName;
    fields.group = names.bbsName;
  }
  fields.fileSize = written_;
  fields.lines = lines_;
  pending_ += END_OF_FILE;
  pending_ += sauceRecord(fields);
  send();
  out_.flush();
}

void AnsiWriter::send() {
  out_.write(pending_);
  written_ += pending_.size();
  pending_.clear();
}

}  // namespace logtaly
