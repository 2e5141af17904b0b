// The caller table's side of the scan: each finished call becomes a row in
// its slot of the row buffer, and the row limit decides what the scan does
// next (stop reading without "/O"; hand a batch to the writer with it).
#pragma once

#include "config/config.h"
#include "platform/memory.h"
#include "report/row_buffer.h"
#include "scan/call_record.h"
#include "scan/log_statistics.h"
#include "scan/scan_events.h"

namespace logtaly {

class RowCollector final {
 public:
  RowCollector(RowBuffer& rows, const LogStatistics& stats, const Config& config,
               MemoryInfo& memory, bool longLogMode)
      : rows_(rows), stats_(stats), config_(config), memory_(memory), longLogMode_(longLogMode) {}

  // Stores the row of `call` in slot callCount less the calls counted before
  // the last batch, then applies the limit. A slot outside the buffer fails
  // with code 9; text memory running out with code 14.
  AfterCall callEnded(const CallRecord& call);

  // The slots the writer prints: 1 to this count (at most 300).
  int slotsToWrite() const;
  // Where the table division cuts: one more than the rows stored, or the
  // limit itself when the row limit or a batch hand-over started the writer.
  // ENTIRE runs count their stored rows in their row cursor.
  int boxEnd(bool batchHandOver, int slots) const;
  // After a batch was written: the slots count from 1 again.
  void startNextBatch();

 private:
  bool entireScope() const { return config_.logScope == "E"; }

  RowBuffer& rows_;
  const LogStatistics& stats_;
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
