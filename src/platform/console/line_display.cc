// SPDX-License-Identifier: MIT
#include "platform/console/line_display.h"

#include <csignal>
#include <optional>
#include <string_view>

#include "base/cp437.h"
#include "platform/console/terminal_mode.h"
#include "platform/console/terminal_signals.h"
#include "platform/console/terminal_size.h"
#include "platform/posix/system_calls.h"

namespace logtaly {

namespace {

// The rows of the frame both full-screen pages draw: its edges hold only
// line glyphs, its sides a bar in columns 1 and 80.
constexpr int FRAME_TOP = 1;
constexpr int FRAME_BOTTOM = 22;
constexpr unsigned char SIDE_BAR = 0xB3;

bool isEdgeGlyph(unsigned char c) {
  return c == 0xCD || c == 0xD5 || c == 0xB8 || c == 0xD4 || c == 0xBE;
}

bool isFrameCell(int row, int column, unsigned char c) {
  if ((column == 1 || column == Screen::COLUMNS) && c == SIDE_BAR) return true;
  return (row == FRAME_TOP || row == FRAME_BOTTOM) && isEdgeGlyph(c);
}

// The fewest columns a typed line gets, however long its prompt.
constexpr std::size_t NARROWEST_TYPING_ROOM = 8;

// The columns a UTF-8 text takes on the terminal: one a character.
std::size_t columnsOf(std::string_view utf8) {
  std::size_t columns = 0;
  for (const char c : utf8) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++columns;
  }
  return columns;
}

int g_fd = -1;
volatile std::sig_atomic_t g_midLine = 0;

// Runs in a signal handler: the prompt's line is ended, so the shell's
// prompt comes on a line of its own.
void endLineFromSignal() {
  if (g_midLine != 0 && ::write(g_fd, "\n", 1) < 0) { /* nothing more to do */
  }
}

}  // namespace

LineDisplay::LineDisplay(const Screen& screen, int fd) : screen_(screen), fd_(fd) {
  g_fd = fd;
  g_midLine = 0;
  const std::string blankRow(Screen::COLUMNS, ' ');
  shown_.fill(blankRow);
  scrolls_ = screen.scrollCount();
  setFinalDraw(endLineFromSignal);
}

LineDisplay::~LineDisplay() { setFinalDraw(nullptr); }

void LineDisplay::beeped() {
  if (!finished_) writeQuietly(fd_, "\a");
}

std::string LineDisplay::rowLine(int row, int start, int end, bool keepTail) const {
  std::string text;
  for (int column = start; column < end && column <= Screen::COLUMNS; ++column) {
    const unsigned char c = screen_.cell(row, column).ch;
    if (isFrameCell(row, column, c)) continue;
    if (text.empty() && (c == ' ' || c == '\0')) continue;
    text += static_cast<char>(c == '\0' ? ' ' : c);
  }
  if (!keepTail) text.erase(text.find_last_not_of(' ') + 1);
  return utf8FromCp437(text);
}

void LineDisplay::followScrolls() {
  const unsigned long scrolled = screen_.scrollCount() - scrolls_;
  scrolls_ = screen_.scrollCount();
  if (scrolled == 0) return;
  const int rows = screen_.rows();
  const int by = scrolled >= static_cast<unsigned long>(rows) ? rows : static_cast<int>(scrolled);
  for (int row = 1; row <= rows; ++row) {
    shown_[row] = row + by <= rows ? shown_[row + by] : std::string(Screen::COLUMNS, ' ');
  }
  promptRow_ -= by;
}

void LineDisplay::endLine(std::string& out) {
  if (!midLine_) return;
  out += '\n';
  midLine_ = false;
}

void LineDisplay::printChanges(bool prompt) {
  followScrolls();
  std::string out;
  const int cursorRow = screen_.cursorRow();
  int lastRow = 0;  // the row of the last line printed here, and its text
  std::string lastLine;
  for (int row = 1; row <= screen_.rows(); ++row) {
    if (prompt && row == cursorRow) continue;
    std::string now = screen_.rowText(row);
    if (now == shown_[row]) continue;
    shown_[row] = std::move(now);
    const std::string line = rowLine(row, 1, Screen::COLUMNS + 1, false);
    if (midLine_ && row == promptRow_ && line.starts_with(prompt_)) {
      // The answer to the prompt, a key's echo: the rest of its line.
      out += line.substr(prompt_.size());
      endLine(out);
      continue;
    }
    endLine(out);
    if (line.empty()) continue;
    out += line;
    out += '\n';
    lastRow = row;
    lastLine = line;
  }
  if (prompt) {
    // The prompt is what was written on the cursor's row since the cursor was
    // put there, up to the cursor.
    std::string text = rowLine(cursorRow, screen_.placedColumn(), screen_.cursorColumn(), true);
    shown_[cursorRow] = screen_.rowText(cursorRow);
    if (midLine_ && promptRow_ == cursorRow && text.starts_with(prompt_)) {
      out += text.substr(prompt_.size());
      prompt_ = std::move(text);
    } else if (text.empty() && lastRow != 0) {
      // A key awaited at the start of an empty row, below its question: the
      // question's last line stays open for the key's echo.
      out.pop_back();
      midLine_ = true;
      promptRow_ = lastRow;
      prompt_ = std::move(lastLine);
    } else {
      endLine(out);
      out += text;
      midLine_ = true;
      promptRow_ = cursorRow;
      prompt_ = std::move(text);
    }
  } else {
    endLine(out);
  }
  g_midLine = midLine_ ? 1 : 0;
  writeQuietly(fd_, out);
}

void LineDisplay::present() {
  if (!finished_) printChanges(true);
}

void LineDisplay::typing(std::string_view line, std::size_t cursor) {
  if (finished_) return;
  const std::size_t promptColumns = midLine_ ? columnsOf(prompt_) : 0;
  const std::optional<TerminalSize> size = terminalSize(fd_);
  const std::size_t width = size ? static_cast<std::size_t>(size->columns) : Screen::COLUMNS;
  // The window's last column stays free, so the cursor after the text never
  // wraps to the next line, where a backspace could not reach back.
  const std::size_t room = width > promptColumns + NARROWEST_TYPING_ROOM + 1
                               ? width - promptColumns - 1
                               : NARROWEST_TYPING_ROOM;
  const std::size_t visible = typed_.follow(line.size(), cursor, room);
  std::string out = "\r";
  if (midLine_) out += prompt_;
  out += utf8FromCp437(line.substr(typed_.first, visible));
  const std::size_t cleared = typedShown_ > visible ? typedShown_ - visible : 0;
  out.append(cleared, ' ');
  out.append(cleared + visible - (cursor - typed_.first), '\b');
  typedShown_ = visible;
  writeQuietly(fd_, out);
}

void LineDisplay::lineEntered() {
  if (!finished_) writeQuietly(fd_, "\n");
  typed_ = {};
  typedShown_ = 0;
  midLine_ = false;
  g_midLine = 0;
  if (promptRow_ >= 1 && promptRow_ <= screen_.rows()) {
    shown_[promptRow_] = screen_.rowText(promptRow_);
  }
}

void LineDisplay::finish(int /*exitStatus*/) {
  if (finished_) return;
  finished_ = true;
  holdExitSignals();
  printChanges(false);
  restoreTerminalMode();
}

}  // namespace logtaly
