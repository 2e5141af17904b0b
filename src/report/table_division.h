// SPDX-License-Identifier: MIT
// The caller table divided into boxes: before the rows are written, the side
// borders of chosen rows become corners, so the table shows as a stack of
// boxes between its top and bottom edges.
//
// Every stored row starts with "@07@\xB3" and ends with "@07@\xB3". A slot
// that holds no row, or that lies outside slots 1 to 300, is left as it is by
// every operation here.
#pragma once

#include "report/row_buffer.h"

namespace logtaly {

// The row in `slot` gets bottom corners: it closes the box above.
void closeBoxAt(RowBuffer& rows, int slot);
// The row in `slot` gets top corners: it opens the next box. Applied to a row
// with bottom corners, the top corners win.
void openBoxAt(RowBuffer& rows, int slot);

// Two boxes, split after slot rowCount / 2 (rounded down). For 2 to 100 rows.
void splitTableInTwo(RowBuffer& rows, int rowCount);
// Up to five boxes, cut at quarters of `boxEnd` (one more than the rows
// stored, or 249 when the row limit or a batch hand-over started the writer);
// the last box holds one or two rows. For more than 100 rows.
void splitTableInQuarters(RowBuffer& rows, int boxEnd);

// Quarters for more than 100 rows, halves for 2 to 100, nothing for 0 or 1.
void divideTable(RowBuffer& rows, int rowCount, int boxEnd);

}  // namespace logtaly
