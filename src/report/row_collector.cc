// SPDX-License-Identifier: MIT
#include "report/row_collector.h"

#include <string>

#include "base/step.h"
#include "report/caller_row.h"

namespace logtaly {

AfterCall RowCollector::callEnded(const CallRecord& call, int callNumber) {
  const bool entire = entireScope();
  std::string row = composeCallerRow(call, entire);
  memory_.reserveText(row.size());
  // The rows take the slots one after the other: a call counted without a
  // row (a header given up) takes no line of the table. The limit below
  // hands the rows over before they pass slot 249.
  const int slot = rowsInBatch_ + 1;
  rows_[static_cast<std::size_t>(slot)] = std::move(row);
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
