// SPDX-License-Identifier: MIT
#include "view/ansi_writer.h"

#include <algorithm>
#include <bit>
#include <cstdint>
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
constexpr std::size_t SEND_SIZE = OutputBlock::SEND_SIZE;
// Room for what a line adds besides its bytes: the first escape, the line's
// end, and the sixteen bytes a copy may write past the text.
constexpr std::size_t LINE_ROOM = 64;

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

// The end of the last byte in [start, end) that is no blank, or `start`;
// eight bytes at a time, since a bulletin's fields end in many blanks.
char* lastShown(char* start, char* end) {
  constexpr std::uint64_t BLANKS = 0x2020202020202020ULL;
  while (end - start >= 8) {
    std::uint64_t word;
    std::memcpy(&word, end - 8, 8);
    const std::uint64_t shown = word ^ BLANKS;
    if (shown != 0) {
      if constexpr (std::endian::native == std::endian::little) {
        return end - std::countl_zero(shown) / 8;
      }
      break;
    }
    end -= 8;
  }
  while (end != start && end[-1] == ' ') --end;
  return end;
}

}  // namespace

bool AnsiWriter::beginLine(std::string_view line) {
  names_.addLine(line);
  // The line starts from the reset state when the last one left colours set.
  resetFirst_ = shown_ != DEFAULT_ATTRIBUTE;
  paused_ = false;
  cells_ = 0;
  rowStart_ = 0;
  wraps_ = 0;
  keepAll();
  return true;
}

void AnsiWriter::keepAll() {
  keptSize_ = pending_.size();
  keptCells_ = cells_;
  keptShown_ = shown_;
}

inline char* AnsiWriter::putEscape(char* out, unsigned char from, unsigned char to,
                                   bool fromReset) {
  // A reset's escape does not depend on `from`.
  if (fromReset) from = 0;
  const std::uint32_t key = 1U << 17 | (fromReset ? 1U << 16 : 0U) | std::uint32_t{to} << 8 | from;
  // A multiplicative hash: a bulletin's few pairs of colours seldom meet.
  KeptEscape& kept = escapes_[(key * 2654435761U) >> (32 - KEPT_ESCAPES_BITS)];
  if (kept.key != key) makeEscape(kept, key, from, to, fromReset);
  // Room for a whole slot was reserved with the text.
  std::memcpy(out, kept.text, ESCAPE_SLOT);
  return out + kept.length;
}

inline void AnsiWriter::appendEscape(unsigned char from, unsigned char to, bool fromReset) {
  pending_.moveTo(putEscape(pending_.cursor(), from, to, fromReset));
}

void AnsiWriter::makeEscape(KeptEscape& kept, std::uint32_t key, unsigned char from,
                            unsigned char to, bool fromReset) {
  std::string text;
  if (fromReset) {
    appendSgrFromReset(to, text);
  } else {
    appendSgrChange(from, to, text);
  }
  kept.key = key;
  kept.length = static_cast<std::uint32_t>(text.size());
  std::memcpy(kept.text, text.data(), text.size());
}

inline void AnsiWriter::startText() {
  const unsigned char attribute = attribute_;
  if (resetFirst_) {
    appendEscape(shown_, attribute, true);
    resetFirst_ = false;
  } else if (attribute != shown_) {
    appendEscape(shown_, attribute, false);
  }
  shown_ = attribute;
}

inline void AnsiWriter::textWritten(std::size_t length) {
  cells_ += length;
  if ((shown_ & 0xF0) != 0) {
    keepAll();
    return;
  }
  // Blanks on black are kept only once something after them shows.
  char* const end = pending_.cursor();
  char* const start = end - length;
  char* const shows = lastShown(start, end);
  if (shows == start) return;
  const std::size_t blanks = static_cast<std::size_t>(end - shows);
  keptSize_ = pending_.size() - blanks;
  keptCells_ = cells_ - blanks;
  keptShown_ = shown_;
}

void AnsiWriter::putText(std::string_view text) {
  if (text.empty()) return;
  pending_.reserve(ESCAPE_SLOT + text.size());
  startText();
  char* const start = pending_.cursor();
  std::memcpy(start, text.data(), text.size());
  if (holdsControl(text)) {
    for (std::size_t i = 0; i < text.size(); ++i) start[i] = shownByte(start[i]);
  }
  pending_.moveTo(start + text.size());
  textWritten(text.size());
}

bool AnsiWriter::textLine(std::string_view line) {
  beginLine(line);
  const char* const start = line_.copy(line);
  const char* const end = start + line.size();
  // Each byte of the line makes at most five of the art (a code its escape,
  // a clear its own), besides the line's end and the sixteen bytes a copy
  // may write past the text.
  pending_.reserve(line.size() * 5 + LINE_ROOM);
  // The cursor, the cells and what is kept are kept here, and handed back
  // to the writer's own steps for a clear.
  char* const block = pending_.cursor() - pending_.size();
  char* out = pending_.cursor();
  std::size_t cells = 0;
  char* kept = out;
  std::size_t keptCells = 0;
  unsigned char shown = shown_;
  unsigned char keptShown = shown_;
  unsigned char attribute = attribute_;
  const char* next = start;
  while (next != end) {
    if (*next == '@') {
      // A colour code, the most of them, read here; the others as any.
      if (const int colour = colourCodeAt(next, end); colour >= 0) {
        attribute = static_cast<unsigned char>(colour);
        next += 4;
        continue;
      }
      LinePiece code;
      std::size_t length = 0;
      if (codeAt(line, static_cast<std::size_t>(next - start), code, length)) {
        next += length;
        if (code.kind == PieceKind::Pause) paused_ = true;
        if (code.kind == PieceKind::ClearScreen) {
          pending_.moveTo(out);
          cells_ = cells;
          shown_ = shown;
          clearScreen();
          out = pending_.cursor();
          cells = cells_;
          kept = out;
          keptCells = cells;
          keptShown = shown;
        }
        continue;
      }
    }
    // The text up to the next "@" after its first byte: the line's end at
    // the latest, since "@" follow it.
    if (resetFirst_) {
      out = putEscape(out, shown, attribute, true);
      resetFirst_ = false;
    } else if (attribute != shown) {
      out = putEscape(out, shown, attribute, false);
    }
    shown = attribute;
    char* const textStart = out;
    // The end of the text's last byte that is no blank.
    char* shownEnd = out;
    const char* text = next;
    if (*text == '@') {
      *out++ = '@';
      ++text;
      shownEnd = out;
    }
    for (;;) {
      std::uint32_t blanks = 0;
      const std::uint32_t marks = copyArtBytes(text, out, blanks);
      // The bytes before the first "@" are the text's.
      const std::uint32_t shownBits =
          ~blanks & (marks != 0 ? (marks & (0U - marks)) - 1 : (1U << SCAN_BLOCK) - 1);
      if (shownBits != 0) shownEnd = out + (32 - std::countl_zero(shownBits));
      if (marks != 0) {
        const std::size_t before = static_cast<std::size_t>(std::countr_zero(marks));
        text += before;
        out += before;
        break;
      }
      text += SCAN_BLOCK;
      out += SCAN_BLOCK;
    }
    cells += static_cast<std::size_t>(text - next);
    next = text;
    // Blanks on black are kept only once something after them shows.
    char* const shows = (shown & 0xF0) != 0 ? out : shownEnd;
    if (shows != textStart) {
      kept = shows;
      keptCells = cells - static_cast<std::size_t>(out - shows);
      keptShown = shown;
    }
  }
  attribute_ = attribute;
  shown_ = shown;
  cells_ = cells;
  pending_.moveTo(out);
  keptSize_ = static_cast<std::size_t>(kept - block);
  keptCells_ = keptCells;
  keptShown_ = keptShown;
  endTextLine();
  return true;
}

void AnsiWriter::clearScreen() {
  pending_.append(CLEAR_SCREEN);
  // A clear starts the columns again.
  wraps_ += static_cast<long>((cells_ - rowStart_) / ART_COLUMNS);
  ++cells_;
  rowStart_ = cells_;
  keepAll();
}

bool AnsiWriter::pause() {
  paused_ = true;
  return true;
}

void AnsiWriter::endLine() {
  // Blanks on black at the end are left out, back to a clear or anything
  // else, with the escapes written for them.
  pending_.cutTo(keptSize_);
  shown_ = keptShown_;
  const std::size_t count = keptCells_;
  if (paused_ && count == 0) return;
  // A line that ends exactly at the last column (once or more) has wrapped
  // the cursor to the next row: a CR LF there would leave an empty row, as
  // no ANSI artist writes it. The art's rows are counted as a renderer
  // draws them: each wrap at the last column, and each line end.
  const std::size_t columns = count - rowStart_;
  const long wraps = wraps_ + static_cast<long>(columns / ART_COLUMNS);
  const bool lineEnd = columns == 0 || columns % ART_COLUMNS != 0;
  if (lineEnd) pending_.append(LINE_END);
  lines_ += wraps + (lineEnd ? 1 : 0);
  if (pending_.size() >= SEND_SIZE) pending_.send();
}

void AnsiWriter::finish(SauceFields fields) {
  if (shown_ != DEFAULT_ATTRIBUTE) pending_.append("\x1b[0m");
  shown_ = DEFAULT_ATTRIBUTE;
  pending_.send();
  const BulletinNames& names = names_.names();
  if (names.found) {
    fields.author = names.sysopName;
    fields.group = names.bbsName;
  }
  fields.fileSize = pending_.sent();
  fields.lines = lines_;
  pending_.push(END_OF_FILE);
  pending_.append(sauceRecord(fields));
  pending_.send();
  out_.flush();
}

}  // namespace logtaly
