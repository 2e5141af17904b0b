// SPDX-License-Identifier: MIT
#include "report/row_collector.h"

#include <algorithm>
#include <string>

#include "base/error_codes.h"
#include "base/failure.h"
#include "base/step.h"
#include "report/caller_row.h"

namespace logtaly {

AfterCall RowCollector::callEnded(const CallRecord& call, int callNumber) {
  const bool entire = entireScope();
  std::string row = composeCallerRow(call, entire);
  memory_.reserveText(row.size());
  const int slot = callNumber - batchBase_;
  if (slot < 0 || slot >= ROW_SLOTS) fail(ERR_SUBSCRIPT_OUT_OF_RANGE);
  rows_[static_cast<std::size_t>(slot)] = std::move(row);
  ++rowsInBatch_;

  // The limit counts ENTIRE rows in the cursor, DAILY ones by call number.
  const int rowNumber = entire ? rowCursor_ : callNumber;
  if (longLogMode_) {
    const bool firstBatchFull = !batchHandedOver_ && rowNumber == BATCH_ROWS;
    if (firstBatchFull || rowsInBatch_ >= BATCH_ROWS || slot == ROW_SLOTS - 1) {
      // The rows go to the writer as a batch.
      passStep(Step::HandOverBatch);
      batchHandedOver_ = true;
      return AfterCall::HandOverBatch;
    }
  } else if (rowNumber >= BATCH_ROWS) {
    passStep(Step::StopAtRowLimit);
    rowLimitReached_ = true;
    return AfterCall::StopReading;
  }
  if (entire) ++rowCursor_;
  return AfterCall::Continue;
}

int RowCollector::slotsToWrite(int callCount) const {
  // After a batch the slots count from 1 again; a batch never needs more
  // slots than the buffer has.
  return std::clamp(callCount - batchBase_, 0, ROW_SLOTS - 1);
}

int RowCollector::boxEnd(bool batchHandOver, int slots) const {
  if (entireScope()) return rowCursor_;
  if (batchHandOver || rowLimitReached_) return BATCH_ROWS;
  return slots + 1;
}

void RowCollector::startNextBatch(int callCount) {
  rowCursor_ = 1;
  batchBase_ = callCount;
  rowsInBatch_ = 0;
}

}  // namespace logtaly
