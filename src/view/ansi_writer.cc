// SPDX-License-Identifier: MIT
#include "view/ansi_writer.h"

#include <algorithm>
#include <cstring>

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

char shownByte(char c) {
  const unsigned char byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7F ? '?' : c;
}

// True iff `text` holds a control byte (0x00-0x1F or 0x7F); eight bytes at a
// time, since a bulletin's text seldom holds one.
bool holdsControl(std::string_view text) {
  constexpr std::uint64_t ONES = 0x0101010101010101ULL;
  constexpr std::uint64_t HIGHS = 0x8080808080808080ULL;
  std::size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t x;
    std::memcpy(&x, text.data() + i, 8);
    // The high bit of a byte below 0x20, or of one equal to 0x7F, is set
    // here (and perhaps of others after it: enough to tell).
    const std::uint64_t below = (x - ONES * 0x20) & ~x & HIGHS;
    const std::uint64_t del = x ^ (ONES * 0x7F);
    if ((below | ((del - ONES) & ~del & HIGHS)) != 0) return true;
  }
  for (; i < text.size(); ++i) {
    if (shownByte(text[i]) != text[i]) return true;
  }
  return false;
}

}  // namespace

bool AnsiWriter::beginLine(std::string_view line) {
  names_.addLine(line);
  bytes_.clear();
  runs_.clear();
  paused_ = false;
  return true;
}

void AnsiWriter::putText(std::string_view text) {
  if (text.empty()) return;
  if (runs_.empty() || runs_.back().clear || runs_.back().attribute != attribute_) {
    runs_.push_back({bytes_.size(), attribute_, false});
  }
  const std::size_t from = bytes_.size();
  bytes_.append(text);
  if (holdsControl(text)) {
    char* const end = bytes_.data() + bytes_.size();
    for (char* at = bytes_.data() + from; at != end; ++at) *at = shownByte(*at);
  }
}

void AnsiWriter::clearScreen() {
  runs_.push_back({bytes_.size(), attribute_, true});
  bytes_ += ' ';
}

bool AnsiWriter::pause() {
  paused_ = true;
  return true;
}

void AnsiWriter::endLine() {
  // Blanks on black at the end are left out, back to a clear or anything else.
  std::size_t count = bytes_.size();
  for (std::size_t r = runs_.size(); r > 0; --r) {
    const Run& run = runs_[r - 1];
    if (run.clear || (run.attribute & 0xF0) != 0) break;
    while (count > run.start && bytes_[count - 1] == ' ') --count;
    if (count > run.start) break;
  }
  if (paused_ && count == 0) return;
  writeCells(count);
  // A line that ends exactly at the last column (once or more) has wrapped
  // the cursor to the next row: a CR LF there would leave an empty row, as
  // no ANSI artist writes it. The art's rows are counted as a renderer
  // draws them: each wrap at the last column, and each line end. A clear
  // starts the columns again.
  std::size_t start = 0;
  long wraps = 0;
  for (const Run& run : runs_) {
    if (!run.clear || run.start >= count) continue;
    wraps += static_cast<long>((run.start - start) / ART_COLUMNS);
    start = run.start + 1;
  }
  const std::size_t columns = count - start;
  wraps += static_cast<long>(columns / ART_COLUMNS);
  const bool lineEnd = columns == 0 || columns % ART_COLUMNS != 0;
  if (lineEnd) pending_ += LINE_END;
  lines_ += wraps + (lineEnd ? 1 : 0);
  if (pending_.size() >= SEND_SIZE) send();
}

void AnsiWriter::writeCells(std::size_t count) {
  // The line starts from the reset state when the last one left colours set.
  bool resetFirst = shown_ != DEFAULT_ATTRIBUTE;
  for (std::size_t r = 0; r < runs_.size() && runs_[r].start < count; ++r) {
    const Run& run = runs_[r];
    if (run.clear) {
      pending_ += CLEAR_SCREEN;
      continue;
    }
    if (resetFirst) {
      appendEscape(shown_, run.attribute, true);
      resetFirst = false;
    } else if (run.attribute != shown_) {
      appendEscape(shown_, run.attribute, false);
    }
    shown_ = run.attribute;
    const std::size_t end = r + 1 < runs_.size() ? std::min(runs_[r + 1].start, count) : count;
    pending_.append(bytes_, run.start, end - run.start);
  }
}

void AnsiWriter::appendEscape(unsigned char from, unsigned char to, bool fromReset) {
  // A reset's escape does not depend on `from`.
  if (fromReset) from = 0;
  const std::uint32_t key = 1U << 17 | (fromReset ? 1U << 16 : 0U) | std::uint32_t{to} << 8 | from;
  KeptEscape& kept = escapes_[(from * 31U + to * 7U + (fromReset ? 1U : 0U)) % KEPT_ESCAPES];
  if (kept.key != key) {
    kept.key = key;
    kept.text.clear();
    if (fromReset) {
      appendSgrFromReset(to, kept.text);
    } else {
      appendSgrChange(from, to, kept.text);
    }
  }
  pending_ += kept.text;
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
