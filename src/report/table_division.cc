// SPDX-License-Identifier: MIT
#include "report/table_division.h"

#include <string>

#include "base/error_codes.h"
#include "base/failure.h"
#include "base/step.h"

namespace logtaly {

namespace {

// "@07@" and a side border, at either end of a stored row.
constexpr std::size_t BORDER_LENGTH = 5;

// The table's rows stand in slots 1 to 300. A cut that falls outside them
// (a quarter of 0 when over 100 calls were counted but no row was stored puts
// the last cut on slot -1) changes nothing, like a cut on an empty slot.
bool inTable(int slot) { return slot >= 1 && slot < ROW_SLOTS; }

void replaceBorders(RowBuffer& rows, int slot, const char* left, const char* right) {
  if (!inTable(slot)) return;
  std::string& row = rows[static_cast<std::size_t>(slot)];
  if (row.empty()) return;
  if (row.size() < 2 * BORDER_LENGTH) fail(ERR_INVALID_ARGUMENT);
  row.replace(row.size() - BORDER_LENGTH, BORDER_LENGTH, right);
  row.replace(0, BORDER_LENGTH, left);
}

bool holdsRow(const RowBuffer& rows, int slot) {
  return inTable(slot) && !rows[static_cast<std::size_t>(slot)].empty();
}

// Closes the box at `slot` and opens the next one after it, or at it when the
// slot after it lies at or beyond the box end.
void cutAt(RowBuffer& rows, int slot, int boxEnd) {
  closeBoxAt(rows, slot);
  openBoxAt(rows, slot + 1 >= boxEnd ? slot : slot + 1);
}

}  // namespace

void closeBoxAt(RowBuffer& rows, int slot) { replaceBorders(rows, slot, "@0F@\xC0", "@0F@\xD9"); }

void openBoxAt(RowBuffer& rows, int slot) { replaceBorders(rows, slot, "@0F@\xDA", "@0F@\xBF"); }

void splitTableInTwo(RowBuffer& rows, int rowCount) {
  passStep(Step::DivideTable);
  const int half = rowCount / 2;
  if (!holdsRow(rows, half)) return;
  closeBoxAt(rows, half);
  if (!holdsRow(rows, half + 1)) return;
  openBoxAt(rows, half + 1);
}

void splitTableInQuarters(RowBuffer& rows, int boxEnd) {
  passStep(Step::DivideTable);
  const int quarter = boxEnd / 4;
  for (int m = 1; m <= 3; ++m) cutAt(rows, m * quarter, boxEnd);
  passStep(Step::DivideTableLastBox);
  // The fourth cut leaves a last box of one or two rows.
  const int last = boxEnd - 1 <= 4 * quarter ? 4 * quarter - 1 : 4 * quarter;
  cutAt(rows, last, boxEnd);
}

void divideTable(RowBuffer& rows, int rowCount, int boxEnd) {
  if (rowCount > 100) {
    splitTableInQuarters(rows, boxEnd);
  } else if (rowCount > 1) {
    splitTableInTwo(rows, rowCount);
  }
}

}  // namespace logtaly
