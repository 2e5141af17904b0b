// Run-wide values of the scan, and the buffer of caller rows.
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

// Where the scan goes on when it is entered.
enum class ScanPhase {
  DateSearch,    // DAILY: search from the second line for today's date
  FirstHeader,   // ENTIRE: header work on the current (first dated) line
  BetweenCalls,  // after a batch was written
};

struct ScanState {
  std::string todayKey;  // MM/DD/YY
  bool todayNotFound = false;
  bool logEndReached = false;
  bool logTooLong = false;
  bool rowLimitReached = false;  // reading stopped at the 249th row (not a failure)
  bool batchMode = false;
  bool continuationBatch = false;
  int nextBatchAt = 0;
  int rowCursor = 1;
  char spinnerGlyph = '|';
  bool skipMinutesOnce = false;

  ScanPhase phase = ScanPhase::DateSearch;
  // Long-log batches: callCount at the last hand-over (a call's slot is
  // callCount - batchBase) and the rows stored since then.
  int batchBase = 0;
  int rowsInBatch = 0;
};

}  // namespace logtaly
