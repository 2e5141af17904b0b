// SPDX-License-Identifier: MIT
// The bulletin file, from the header block through the caller table to the
// statistics and "@PAUSE@". Every line goes to the RIP file too when one is
// open. The run's writing stage calls these in order; with "/O" the rows
// come in several batches between one header block and one footer.
#pragma once

#include "config/config.h"
#include "platform/files.h"
#include "report/bulletin_header.h"
#include "report/report_files.h"
#include "report/row_buffer.h"
#include "scan/log_statistics.h"

namespace logtaly {

// Opens the bulletin, appending when the switches say so, else
// creating or replacing it.
void openBulletin(FileSystem& fileSystem, const Config& config, ReportFiles& files);

// The header block up to the table's top edge, and the no-callers
// line when `noCallers`.
void writeHeaderBlock(const BulletinHeader& header, bool noCallers, ReportFiles& files);

// Slots 1 to `slots` in order, an empty slot as an empty line; then
// every slot is emptied.
void writeRows(RowBuffer& rows, int slots, ReportFiles& files);

// The table's bottom edge, the statistics, the credit line and the closing
// lines, handed to the disk. Completing the files is the writing stage's.
void writeFooter(const BulletinHeader& header, const LogStatistics& stats, const Config& config,
                 ReportFiles& files);

}  // namespace logtaly
