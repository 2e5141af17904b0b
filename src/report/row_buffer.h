// SPDX-License-Identifier: MIT
// The buffer of caller rows the writer prints: slots 0 to 300, of which at
// most BATCH_ROWS are filled at a time.
#pragma once

#include <array>
#include <string>

namespace logtaly {

// Rows after which reading stops (without "/O") or a batch is handed over.
constexpr int BATCH_ROWS = 249;
// Row slots 0 to 300.
constexpr int ROW_SLOTS = 301;

// The caller rows; an empty text is an empty slot (a row is never empty).
using RowBuffer = std::array<std::string, ROW_SLOTS>;

}  // namespace logtaly
