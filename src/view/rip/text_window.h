// SPDX-License-Identifier: MIT
// The text window of the RIPscrip screen, where a terminal puts the text the
// host sends outside its command lines: a rectangle of character cells (in
// one of the five cell sizes: 8x8, 7x8, 8x14, 7x14, 16x14 pixels) with a
// cursor. Each character paints its cell's background and its glyph (the
// 8x8 font; a 7-pixel cell leaves out the glyph's eighth column, which
// letters and digits keep blank, a 14-row one repeats rows) and moves the
// cursor right. A character after the last column goes on to the next row
// when the window wraps (else it is lost), so a line as wide as the window
// takes one row; a new row at the bottom scrolls the window's pixels up.
//
// The cells are kept as well as drawn: while the window's pixels are all
// text (after it was cleared, or once every row has been scrolled in since
// the graphics drew on it), rows are drawn from the cells only when the
// picture is looked at, so scrolling costs no pixels however long the text.
#pragma once

#include <cstdint>
#include <vector>

#include "view/rip/raster.h"

namespace logtaly {

class RipTextWindow {
 public:
  explicit RipTextWindow(RipRaster& raster);

  // The window from cell (left, top) to cell (right, bottom), cut to the
  // cells that fit on the screen, in cells of `size` (0-4; another size
  // counts as 0). The cursor goes home; the window holds what the screen
  // shows.
  void define(int left, int top, int right, int bottom, bool wrap, int size);
  // The whole screen in 8x8 cells, wrapping, as a terminal starts.
  void reset() { define(0, 0, 79, 42, true, 0); }
  // Fills the window with colour 0 and puts the cursor home.
  void clear();
  void put(unsigned char byte, std::uint8_t foreground, std::uint8_t background);
  // Carriage return and line feed.
  void newLine();
  void moveTo(int column, int row);
  void eraseToEndOfLine();

  // Draws the rows kept only as cells. Before graphics draw, and before the
  // picture is read.
  void flush();
  // After flush(): graphics may now have drawn over the window.
  void graphicsDrawn();

  long work() const { return work_; }

 private:
  struct Cell {
    unsigned char byte = ' ';
    std::uint8_t foreground = 7;
    std::uint8_t background = 0;
  };
  struct Row {
    std::vector<Cell> cells;
    bool kept = false;   // the row's pixels are its cells (drawn or not yet)
    bool stale = false;  // kept, and not yet drawn where it stands
  };

  Row& rowAt(int row) { return rows_[static_cast<std::size_t>((first_ + row) % rowCount())]; }
  int rowCount() const { return static_cast<int>(rows_.size()); }
  void drawCell(int column, int row, const Cell& cell);
  void scroll();
  RipRect area() const;

  RipRaster& raster_;
  int left_ = 0;  // in cells
  int top_ = 0;
  int columns_ = 1;
  bool wrap_ = true;
  int cellWidth_ = 8;
  int cellHeight_ = 8;
  std::vector<Row> rows_;
  int first_ = 0;  // the top row's place in rows_
  // The window has scrolled since its kept rows were drawn: they all stand
  // a row higher now.
  bool shifted_ = false;
  int unkept_ = 0;  // rows whose pixels are not (only) their cells
  int cursorColumn_ = 0;
  int cursorRow_ = 0;
  long work_ = 0;
};

}  // namespace logtaly
