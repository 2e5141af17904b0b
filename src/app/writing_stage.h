// SPDX-License-Identifier: MIT
// The writing stage of a report run: the outputs refused, locked and opened
// at its first write (the RIP file with its preamble when asked), the status
// screen's writing line, the table divided into boxes, the bulletin from the
// header block to the footer, the run's files completed together, and the
// closing screen. With "/O" it is entered once for every full batch of rows
// and once more for the rest.
#pragma once

#include <string_view>

#include "app/open_files.h"
#include "app/status_screen.h"
#include "config/config.h"
#include "platform/files.h"
#include "report/bulletin_header.h"
#include "report/row_buffer.h"
#include "report/row_collector.h"
#include "scan/log_statistics.h"

namespace logtaly {

// Why reading stopped before the writing stage wrote the rest; the screens
// and standard error say it.
enum class ReadingEnd {
  EndOfLog,       // the log was read to its end
  TodayNotFound,  // DAILY: today's date is not in the log
  CutShort,       // the row limit, or a failure of code 9 or 14: the log counts as too long
};

// What the writing stage works on.
struct WritingStage {
  FileSystem& fileSystem;
  StatusScreen& status;
  const Config& config;
  std::string_view cfgPath;  // an output may not be the CFG file
  const BulletinHeader& header;
  const LogStatistics& stats;
  RowBuffer& rows;
  RowCollector& collector;
  OpenFiles& files;
};

// "/O", the scan stopped at a full batch and the log goes on: the batch's
// rows go into the outputs (opened, and the header block written, at the
// first write), the buffer counts from slot 1 again, and the writing line is
// blanked for reading to go on.
void writeBatch(const WritingStage& stage);

// The rows left, the footer, the bulletin and the RIP file completed
// together, every file closed, and the closing screen.
void writeToTheEnd(const WritingStage& stage, ReadingEnd readingEnd);

}  // namespace logtaly
