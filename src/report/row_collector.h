// SPDX-License-Identifier: MIT
// The caller table's side of the scan: each finished call becomes a row in
// its slot of the row buffer, and the row limit decides what the scan does
// next (stop reading without "/O"; hand a batch to the writer with it).
#pragma once

#include "config/config.h"
#include "platform/memory.h"
#include "report/row_buffer.h"
#include "scan/call_record.h"
#include "scan/scan_events.h"

namespace logtaly {

class RowCollector final {
 public:
  RowCollector(RowBuffer& rows, const Config& config, MemoryInfo& memory, bool longLogMode)
      : rows_(rows), config_(config), memory_(memory), longLogMode_(longLogMode) {}

  // Stores the row of `call`, counted as call number `callNumber`, in the
  // slot after the rows stored since the last batch, then applies the limit:
  // a DAILY run's by call number, an ENTIRE run's by its rows. Text memory
  // running out fails with code 14.
  AfterCall callEnded(const CallRecord& call, int callNumber);

  // The slots the writer prints: 1 to the rows stored since the last batch.
  // A call counted without a row (a header given up) left none empty.
  int rowsToWrite() const { return rowsInBatch_; }
  // Where the table division cuts: one more than the rows stored, or the
  // rows stored themselves when the row limit or a batch hand-over started
  // the writer.
  int boxEnd(bool batchHandOver) const;
  // After a batch was written: the slots count from 1 again.
  void startNextBatch();

 private:
  bool entireScope() const { return config_.switches.entireScope(); }

  RowBuffer& rows_;
  const Config& config_;
  MemoryInfo& memory_;
  const bool longLogMode_;

  bool rowLimitReached_ = false;  // reading stopped at the 249th row
  bool batchHandedOver_ = false;  // "/O": a batch was handed over in this run
  int rowsInBatch_ = 0;           // rows stored since the last hand-over
};

}  // namespace logtaly
