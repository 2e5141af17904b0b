// SPDX-License-Identifier: MIT
// The console as a value: an 80x25 grid of cells, each a CP437 byte and a PC
// text attribute, with a cursor and the colours set last. All program output
// to the console goes here; a display backend turns it into terminal output,
// and tests read it back cell by cell.
//
// Writing follows a PC text console: text that runs past column 80 goes on at
// column 1 of the next row, a write that ends exactly at column 80 and is then
// followed by a line end moves down one row (not two), and a line end or a wrap
// below the last row (25, or 24 on a terminal of 24 rows) scrolls the screen
// up one row.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "base/short_copy.h"

namespace logtaly {

// Colour numbers of the PC text console.
constexpr int BLACK = 0;
constexpr int BLUE = 1;
constexpr int LIGHT_GREY = 7;
constexpr int LIGHT_RED = 12;
constexpr int YELLOW = 14;
constexpr int BRIGHT_WHITE = 15;
constexpr int BLINKING_RED = 20;  // red (4) + 16: blinking

struct Cell {
  unsigned char ch = ' ';
  // PC attribute byte: bits 0-3 foreground, 4-6 background, 7 blink.
  unsigned char attribute = 0x07;

  int foreground() const { return attribute & 0x0F; }
  int background() const { return (attribute >> 4) & 0x07; }
  bool blink() const { return (attribute & 0x80) != 0; }
  bool operator==(const Cell&) const = default;
};

// Told about every change, so a display can redraw; must be cheap.
class ScreenObserver {
 public:
  virtual ~ScreenObserver() = default;
  virtual void screenChanged() = 0;
  virtual void beeped() = 0;
};

class Screen {
 public:
  static constexpr int ROWS = 25;
  static constexpr int COLUMNS = 80;
  // The fewest rows a screen may have: every page of the program fits in 24.
  static constexpr int MIN_ROWS = 24;

  // The number of rows in use, MIN_ROWS to ROWS; set before anything is
  // written. A terminal of 24 rows gets a screen of 24, so that what would
  // reach row 25 scrolls as it would on the last row of a PC screen.
  void setRows(int rows) { rows_ = rows < MIN_ROWS ? MIN_ROWS : (rows > ROWS ? ROWS : rows); }
  int rows() const { return rows_; }

  // Fills the screen with blanks in the colours in force and homes the cursor.
  void clear();
  // `foreground` 0-15, or 16-31 for the same colours blinking; `background` 0-7.
  void setColour(int foreground, int background) {
    foreground_ = foreground & 0x1F;
    background_ = background & 0x07;
    attribute_ = attributeOf(foreground_, background_);
  }
  void setForeground(int foreground) { setColour(foreground, background_); }
  // Rows and columns count from 1; positions off the screen go to its edge.
  void locate(int row, int column) {
    row_ = row < 1 ? 1 : (row > rows_ ? rows_ : row);
    column_ = column < 1 ? 1 : (column > COLUMNS ? COLUMNS : column);
    placedColumn_ = column_;
  }
  // Writes text at the cursor and leaves the cursor after it. The scan writes
  // for every line it reads, so text that fits on the cursor's row is put in
  // place here; the rest goes through the wrapping path.
  void write(std::string_view text) {
    if (text.empty()) return;
    if (text.size() > static_cast<std::size_t>(COLUMNS + 1 - column_)) {
      writeWrapping(text);
      return;
    }
    putRun(text.data(), text.size());
    changed();
  }
  // Writes text, then moves the cursor to column 1 of the next row.
  void writeLine(std::string_view text = {}) {
    write(text);
    newLine();
    changed();
  }
  // writeLine of the one character `c`: the spinner's write, made for every
  // line a scan reads.
  void writeLine(char c) {
    if (column_ > COLUMNS) {
      writeLine(std::string_view(&c, 1));
      return;
    }
    const int at = index(row_, column_);
    chars_[static_cast<std::size_t>(at)] = static_cast<unsigned char>(c);
    attributes_[static_cast<std::size_t>(at)] = attribute_;
    ++column_;
    newLine();
    changed();
  }
  void beep();

  // The cursor as a whole, to be put back after writes made elsewhere.
  struct CursorPlace {
    int row;
    int column;
    int placedColumn;
  };
  CursorPlace cursorPlace() const { return {row_, column_, placedColumn_}; }
  void restoreCursor(const CursorPlace& place) {
    row_ = place.row;
    column_ = place.column;
    placedColumn_ = place.placedColumn;
  }

  int cursorRow() const { return row_; }
  // 1 to 80; after a write that filled column 80 the cursor stays at 80 with
  // the wrap pending until the next character or line end.
  int cursorColumn() const { return column_ > COLUMNS ? COLUMNS : column_; }
  int foreground() const { return foreground_; }
  int background() const { return background_; }
  unsigned long beepCount() const { return beeps_; }
  // How many times the screen has scrolled up, so a display that prints rows
  // as lines can tell a row that moved from one that changed.
  unsigned long scrollCount() const { return scrolls_; }
  // The column the cursor was last put in by locate() or a line end: where
  // the text on the cursor's row written since then begins.
  int placedColumn() const { return placedColumn_; }

  Cell cell(int row, int column) const {
    const int i = index(row, column);
    return Cell{chars_[i], attributes_[i]};
  }
  // The 80 CP437 bytes of a row, blanks included.
  std::string rowText(int row) const;

  void setObserver(ScreenObserver* observer) { observer_ = observer; }
  // True iff a display is told of every change (it may draw any of them); a
  // screen nobody watches is read only as it ends.
  bool watched() const { return observer_ != nullptr; }

 private:
  using Plane = std::array<unsigned char, static_cast<std::size_t>(ROWS) * COLUMNS>;

  static int index(int row, int column) { return (row - 1) * COLUMNS + (column - 1); }
  static constexpr Plane filled(unsigned char value) {
    Plane plane{};
    plane.fill(value);
    return plane;
  }
  static unsigned char attributeOf(int foreground, int background) {
    const int blink = foreground >= 16 ? 0x80 : 0;
    return static_cast<unsigned char>(blink | (background << 4) | (foreground & 0x0F));
  }
  // `count` characters from the cursor on, all on the cursor's row.
  void putRun(const char* text, std::size_t count) {
    const int at = index(row_, column_);
    copyShort(chars_.data() + at, text, count);
    fillShort(attributes_.data() + at, attribute_, count);
    column_ += static_cast<int>(count);
  }
  void writeWrapping(std::string_view text);
  void newLine() {
    column_ = 1;
    placedColumn_ = 1;
    if (row_ < rows_) {
      ++row_;
    } else {
      scrollUp();
    }
  }
  void scrollUp();
  void changed() {
    if (observer_ != nullptr) observer_->screenChanged();
  }

  // The cells as two planes, so a write is two block copies.
  Plane chars_ = filled(' ');
  Plane attributes_ = filled(0x07);
  int rows_ = ROWS;
  int row_ = 1;
  int column_ = 1;  // COLUMNS + 1 while a wrap is pending
  int placedColumn_ = 1;
  int foreground_ = LIGHT_GREY;
  int background_ = BLACK;
  unsigned char attribute_ = attributeOf(LIGHT_GREY, BLACK);  // of the colours in force
  unsigned long beeps_ = 0;
  unsigned long scrolls_ = 0;
  ScreenObserver* observer_ = nullptr;
};

}  // namespace logtaly
