#include "platform/screen.h"

#include <algorithm>

namespace logtaly {

unsigned char Screen::attribute() const {
  const int blink = foreground_ >= 16 ? 0x80 : 0;
  return static_cast<unsigned char>(blink | ((background_ & 0x07) << 4) | (foreground_ & 0x0F));
}

void Screen::clear() {
  const Cell blank{' ', attribute()};
  cells_.fill(blank);
  row_ = 1;
  column_ = 1;
  changed();
}

void Screen::setColour(int foreground, int background) {
  foreground_ = foreground & 0x1F;
  background_ = background & 0x07;
}

void Screen::setForeground(int foreground) { foreground_ = foreground & 0x1F; }

void Screen::locate(int row, int column) {
  row_ = std::clamp(row, 1, ROWS);
  column_ = std::clamp(column, 1, COLUMNS);
}

void Screen::newLine() {
  column_ = 1;
  if (row_ < ROWS) {
    ++row_;
    return;
  }
  // Scroll up one row; the new bottom row takes the colours in force.
  std::copy(cells_.begin() + COLUMNS, cells_.end(), cells_.begin());
  std::fill(cells_.end() - COLUMNS, cells_.end(), Cell{' ', attribute()});
}

void Screen::write(std::string_view text) {
  if (text.empty()) return;
  const unsigned char attr = attribute();
  for (char c : text) {
    if (column_ > COLUMNS) newLine();
    cells_[index(row_, column_)] = Cell{static_cast<unsigned char>(c), attr};
    ++column_;
  }
  changed();
}

void Screen::writeLine(std::string_view text) {
  write(text);
  newLine();
  changed();
}

void Screen::beep() {
  ++beeps_;
  if (observer_ != nullptr) observer_->beeped();
}

std::string Screen::rowText(int row) const {
  std::string text(COLUMNS, ' ');
  for (int column = 1; column <= COLUMNS; ++column) {
    text[column - 1] = static_cast<char>(cell(row, column).ch);
  }
  return text;
}

}  // namespace logtaly
