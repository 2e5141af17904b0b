// SPDX-License-Identifier: MIT
#include "report/bulletin_writer.h"

#include <string>
#include <string_view>

#include "base/named_steps.h"
#include "base/step.h"
#include "base/text.h"
#include "report/statistics_block.h"

namespace logtaly {

namespace {

// Bulletin lines. Each is 79 visible columns wide unless said otherwise.
const std::string DOUBLE_RULE = "@07@" + std::string(79, '\xCD');
// The colour codes take no columns; the visible parts are 17 + 6 + 32 + 6 + 18 = 79.
const std::string TABLE_TOP_EDGE = "@0F@\xDA\xC4@05@\xC4\xC4@08@" + std::string(13, '\xC4') +
                                   "\xF9 \xF9  \xF9" + std::string(32, ' ') + "\xF9  \xF9 \xF9" +
                                   std::string(14, '\xC4') + "@05@\xC4\xC4@0F@\xC4\xBF";
// Repeats the top edge's pieces with other corners; a change to one edge's widths must be made in
// both for the table to line up.
const std::string TABLE_BOTTOM_EDGE = "@0F@\xC0\xC4@05@\xC4\xC4@08@" + std::string(13, '\xC4') +
                                      "\xF9 \xF9  \xF9" + std::string(32, ' ') + "\xF9  \xF9 \xF9" +
                                      std::string(14, '\xC4') + "@05@\xC4\xC4@0F@\xC4\xD9";
const std::string CLOSING_RULE = "@08@" + std::string(79, '\xCD');
// 64 characters, centred on 79 columns: 8 blanks on each side.
constexpr std::string_view CREDIT_TEXT =
    "Logtaly v2.0 - (C) 1995 The Logtaly Authors. All rights reserved";
constexpr const char* CREDIT_COLOUR = "@04@";
constexpr const char* PAUSE_LINE = "@PAUSE@";

// (79 - 64) / 2 is 7.5, which rounds to the even 8, so the line comes to 80 visible columns. The
// colour code follows the leading blanks and takes no column itself.
std::string creditLine() {
  const long n = roundHalfEven((79 - static_cast<double>(CREDIT_TEXT.size())) / 2);
  return blanks(n) + CREDIT_COLOUR + std::string(CREDIT_TEXT) + blanks(n);
}

// One bulletin line, to the RIP file too when there is one.
void emit(ReportFiles& files, std::string_view line) {
  // The bulletin is used unchecked, so openBulletin must have run first; only the RIP file may be
  // absent.
  files.bulletin->writeLine(line);
  if (files.rip) files.rip->writeLine(line);
}

// Hands the step's lines to the disk, so a full disk fails in that step.
void flushOutputs(ReportFiles& files) {
  files.bulletin->flush();
  if (files.rip) files.rip->flush();
}

}  // namespace

// Sets only `files.bulletin`; `files.rip` stays as the caller left it.
void openBulletin(FileSystem& fileSystem, const Config& config, ReportFiles& files) {
  passStep(Step::OpenBulletin);
  const std::string& path = config.outputPath;
  files.bulletin =
      config.switches.append ? fileSystem.openForAppending(path) : fileSystem.openForWriting(path);
}

void writeHeaderBlock(const BulletinHeader& header, bool noCallers, ReportFiles& files) {
  passStep(Step::WriteHeaderBlock);
  emit(files, header.boxTop);
  emit(files, header.nameBar);
  emit(files, header.boxBottom);
  emit(files, header.sysopLine);
  emit(files, header.reportForLine);
  emit(files, "");
  emit(files, header.legendLine);
  emit(files, DOUBLE_RULE);
  emit(files, header.columnHeaderLine);
  // The block stops at the top edge, so batches of rows can follow directly until writeFooter
  // draws the bottom edge.
  emit(files, TABLE_TOP_EDGE);
  if (noCallers) emit(files, header.noCallersLine);
  flushOutputs(files);
}

// Slots count from 1, so `slots` must be a valid index into `rows`. With 0 no line is written, but
// the flush and the clearing still happen.
void writeRows(RowBuffer& rows, int slots, ReportFiles& files) {
  passStep(Step::WriteRows);
  for (int slot = 1; slot <= slots; ++slot) emit(files, rows[static_cast<std::size_t>(slot)]);
  flushOutputs(files);
  // Clears slots beyond `slots` too, and only after the flush, so the next batch starts with no
  // text from this one.
  for (std::string& row : rows) row.clear();
}

void writeFooter(const BulletinHeader& header, const LogStatistics& stats, const Config& config,
                 ReportFiles& files) {
  passStep(Step::WriteFooter);
  emit(files, TABLE_BOTTOM_EDGE);
  emit(files, header.statsForLine);
  const StatisticsValues values = statisticsValues(stats, config.switches);
  // The number of lines here is whatever statisticsBlock returns, so the footer has no fixed
  // height.
  for (const std::string& line : statisticsBlock(values)) emit(files, line);
  emit(files, creditLine());
  emit(files, CLOSING_RULE);
  emit(files, "");
  emit(files, PAUSE_LINE);
  flushOutputs(files);
}

}  // namespace logtaly
