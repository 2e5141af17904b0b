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

  // Stores the row of `call`, counted as call number `callNumber`, in slot
  // callNumber less the calls counted before the last batch, then applies the
  // limit. A slot outside the buffer fails with code 9; text memory running
  // out with code 14.
  AfterCall callEnded(const CallRecord& call, int callNumber);

  // The slots the writer prints, with `callCount` calls counted so far: 1 to
  // this count (at most 300).
  int slotsToWrite(int callCount) const;
  // Where the table division cuts: one more than the rows stored, or the
  // limit itself when the row limit or a batch hand-over started the writer.
  // ENTIRE runs count their stored rows in their row cursor.
  int boxEnd(bool batchHandOver, int slots) const;
  // After a batch was written, with `callCount` calls counted: the slots
  // count from 1 again.
  void startNextBatch(int callCount);

 private:
  bool entireScope() const { return config_.switches.entireScope(); }

  RowBuffer& rows_;
  const Config& config_;
  MemoryInfo& memory_;
  const bool longLogMode_;

  int rowCursor_ = 1;             // ENTIRE: the row of the next call, from 1
  bool rowLimitReached_ = false;  // reading stopped at the 249th row
  bool batchHandedOver_ = false;  // "/O": a batch was handed over in this run
  int batchBase_ = 0;             // callCount at the last hand-over
  int rowsInBatch_ = 0;           // rows stored since then
};

}  // namespace logtaly
