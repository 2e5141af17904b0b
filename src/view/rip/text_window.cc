// SPDX-License-Identifier: MIT
#include "view/rip/text_window.h"

#include <algorithm>
#include <array>

#include "view/rip/font8x8.h"

namespace logtaly {

namespace {

// Keeps a window of text as cells and paints them into the shared raster as late as it can. put()
// and eraseToEndOfLine() change cells: in a kept row they only mark it stale, in any other they
// paint at once. flush() paints what is owed and must run before graphics draw or the raster is
// read; graphicsDrawn() then marks every row as no longer kept. rows_ is a ring starting at
// first_, and unkept_ must equal the number of rows whose kept is false.
struct CellSize {
  int width;
  int height;
};

constexpr std::array<CellSize, 5> CELL_SIZES = {{{8, 8}, {7, 8}, {8, 14}, {7, 14}, {16, 14}}};

}  // namespace

RipTextWindow::RipTextWindow(RipRaster& raster) : raster_(raster) {
  // rows_ is still empty here, so the flush() inside define() does nothing.
  reset();
  // The screen starts cleared.
  for (Row& row : rows_) row.kept = true;
  unkept_ = 0;
}

void RipTextWindow::define(int left, int top, int right, int bottom, bool wrap, int size) {
  // Must come before the cell size and rows change, or text not yet painted would be lost.
  flush();
  const CellSize cell = size >= 0 && size < static_cast<int>(CELL_SIZES.size())
                            ? CELL_SIZES[static_cast<std::size_t>(size)]
                            : CELL_SIZES[0];
  cellWidth_ = cell.width;
  cellHeight_ = cell.height;
  // Whole cells only: 16x14 gives 40 columns and 25 rows, 8x8 gives 80 and 43.
  const int screenColumns = RIP_SCREEN_WIDTH / cellWidth_;
  const int screenRows = RIP_SCREEN_HEIGHT / cellHeight_;
  // Corners may come in either order, and at least one column and row remain: 50 to 90 in 16-pixel
  // cells becomes column 39 alone. rowAt() divides by the row count, so it must not be 0.
  left_ = std::clamp(std::min(left, right), 0, screenColumns - 1);
  top_ = std::clamp(std::min(top, bottom), 0, screenRows - 1);
  columns_ = std::clamp(std::max(left, right), left_, screenColumns - 1) - left_ + 1;
  const int rows = std::clamp(std::max(top, bottom), top_, screenRows - 1) - top_ + 1;
  wrap_ = wrap;
  rows_.assign(static_cast<std::size_t>(rows), Row{});
  for (Row& row : rows_) row.cells.assign(static_cast<std::size_t>(columns_), Cell{});
  first_ = 0;
  shifted_ = false;
  unkept_ = rows;
  cursorColumn_ = 0;
  cursorRow_ = 0;
  work_ += static_cast<long>(columns_) * rows;
}

RipRect RipTextWindow::area() const {
  return {left_ * cellWidth_, top_ * cellHeight_, (left_ + columns_) * cellWidth_ - 1,
          (top_ + rowCount()) * cellHeight_ - 1};
}

void RipTextWindow::clear() {
  work_ += static_cast<long>(columns_) * rowCount();
  // No pixels are touched: rows that graphics drew on become kept and stale too, and the next
  // flush() paints over them.
  for (Row& row : rows_) {
    std::fill(row.cells.begin(), row.cells.end(), Cell{});
    row.kept = true;
    row.stale = true;
  }
  unkept_ = 0;
  cursorColumn_ = 0;
  cursorRow_ = 0;
}

void RipTextWindow::drawCell(int column, int row, const Cell& cell) {
  const GlyphRows& glyph = glyphOf(cell.byte);
  const int x0 = (left_ + column) * cellWidth_;
  const int y0 = (top_ + row) * cellHeight_;
  work_ += cellWidth_ * cellHeight_;
  for (int dy = 0; dy < cellHeight_; ++dy) {
    std::uint8_t* pixels = raster_.row(y0 + dy) + x0;
    // In a 14-row cell, glyph rows 3 and 7 show once and the others twice.
    const int glyphRow = dy * GLYPH_SIZE / cellHeight_;
    for (int dx = 0; dx < cellWidth_; ++dx) {
      // A 7-pixel cell shows the glyph's first seven columns, a 16-pixel one
      // each column twice.
      const int glyphColumn = cellWidth_ > GLYPH_SIZE ? dx * GLYPH_SIZE / cellWidth_ : dx;
      pixels[dx] = glyphPixel(glyph, glyphColumn, glyphRow) ? cell.foreground : cell.background;
    }
  }
}

void RipTextWindow::put(unsigned char byte, std::uint8_t foreground, std::uint8_t background) {
  ++work_;
  if (cursorColumn_ >= columns_) {
    if (!wrap_) return;
    newLine();
  }
  // Looked up only after newLine(), which may scroll and change which row this is.
  Row& row = rowAt(cursorRow_);
  Cell& cell = row.cells[static_cast<std::size_t>(cursorColumn_)];
  cell = {byte, static_cast<std::uint8_t>(foreground & 0x0F),
          static_cast<std::uint8_t>(background & 0x0F)};
  if (row.kept) {
    row.stale = true;
  } else {
    drawCell(cursorColumn_, cursorRow_, cell);
  }
  // After the last column the cursor waits there: the next character goes on
  // to the next row, a line end only ends the row.
  ++cursorColumn_;
}

void RipTextWindow::newLine() {
  ++work_;
  cursorColumn_ = 0;
  if (cursorRow_ + 1 < rowCount()) {
    ++cursorRow_;
    return;
  }
  scroll();
}

void RipTextWindow::scroll() {
  // Taken before the count below drops: the scroll that removes the last unkept row has still
  // moved pixels.
  const bool allKept = unkept_ == 0;
  if (!allKept) {
    // Some rows hold graphics: their pixels move up on the screen.
    flush();
    // Moves pixels as they stand, so the stale rows had to be painted first.
    raster_.scrollUp(area(), cellHeight_, 0);
    work_ += static_cast<long>(columns_) * cellWidth_ * rowCount() * cellHeight_;
  }
  // The top row leaves the window and its slot comes back as the blank bottom row, so each scroll
  // can remove one unkept row.
  if (!rowAt(0).kept) --unkept_;
  first_ = (first_ + 1) % rowCount();
  Row& bottom = rowAt(rowCount() - 1);
  std::fill(bottom.cells.begin(), bottom.cells.end(), Cell{});
  bottom.kept = true;
  if (allKept) {
    shifted_ = true;
  } else {
    bottom.stale = false;  // the scroll has cleared its pixels already
  }
}

void RipTextWindow::moveTo(int column, int row) {
  cursorColumn_ = std::clamp(column, 0, columns_ - 1);
  cursorRow_ = std::clamp(row, 0, rowCount() - 1);
}

void RipTextWindow::eraseToEndOfLine() {
  Row& row = rowAt(cursorRow_);
  for (int column = cursorColumn_; column < columns_; ++column) {
    Cell& cell = row.cells[static_cast<std::size_t>(column)];
    cell = Cell{};
    if (!row.kept) drawCell(column, cursorRow_, cell);
  }
  if (row.kept) row.stale = true;
}

void RipTextWindow::flush() {
  for (int row = 0; row < rowCount(); ++row) {
    Row& kept = rowAt(row);
    // After a shift a kept row needs painting even if not stale, as its pixels are still at its
    // old place.
    if (!kept.stale && !(shifted_ && kept.kept)) continue;
    for (int column = 0; column < columns_; ++column) {
      drawCell(column, row, kept.cells[static_cast<std::size_t>(column)]);
    }
    kept.stale = false;
  }
  shifted_ = false;
}

void RipTextWindow::graphicsDrawn() {
  for (Row& row : rows_) row.kept = false;
  unkept_ = rowCount();
}

}  // namespace logtaly
