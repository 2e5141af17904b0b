// SPDX-License-Identifier: MIT
#include "report/row_collector.h"

#include <string>

#include "base/step.h"
#include "report/caller_row.h"

namespace logtaly {

AfterCall RowCollector::callEnded(const CallRecord& call, int callNumber) {
  const bool entire = entireScope();
  // The rows take the slots one after the other: a call counted without a
  // row (a header given up) takes no line of the table. The limit below
  // hands the rows over before they pass slot 249. The row is made in its
  // slot, in the room the slot's last row left; without text memory for it
  // the slot is left empty, as it was.
  const int slot = rowsInBatch_ + 1;
  std::string& row = rows_[static_cast<std::size_t>(slot)];
  composeCallerRowInto(call, entire, row);
  try {
    memory_.reserveText(row.size());
  } catch (...) {
    row.clear();
    throw;
  }
  ++rowsInBatch_;

  // The limit counts ENTIRE runs by their rows, DAILY ones by call number.
  const int rowNumber = entire ? rowsInBatch_ : callNumber;
  if (longLogMode_) {
    const bool firstBatchFull = !batchHandedOver_ && rowNumber == BATCH_ROWS;
    if (firstBatchFull || rowsInBatch_ >= BATCH_ROWS) {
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
  return AfterCall::Continue;
}

int RowCollector::boxEnd(bool batchHandOver) const {
  if (batchHandOver || rowLimitReached_) return rowsInBatch_;
  return rowsInBatch_ + 1;
}

void RowCollector::startNextBatch() { rowsInBatch_ = 0; }

}  // namespace logtaly
