#include "report/bulletin_writer.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "base/text.h"
#include "base/error_codes.h"
#include "base/failure.h"
#include "base/step.h"
#include "report/output_names.h"
#include "report/rip_writer.h"
#include "report/statistics_block.h"
#include "report/table_division.h"

namespace logtaly {

namespace {

// Bulletin lines. Each is 79 visible columns wide unless said otherwise.
const std::string kDoubleRule = "@07@" + std::string(79, '\xCD');
const std::string kTableTopEdge = "@0F@\xDA\xC4@05@\xC4\xC4@08@" + std::string(13, '\xC4') +
                                  "\xF9 \xF9  \xF9" + std::string(32, ' ') + "\xF9  \xF9 \xF9" +
                                  std::string(14, '\xC4') + "@05@\xC4\xC4@0F@\xC4\xBF";
const std::string kTableBottomEdge = "@0F@\xC0\xC4@05@\xC4\xC4@08@" + std::string(13, '\xC4') +
                                     "\xF9 \xF9  \xF9" + std::string(32, ' ') + "\xF9  \xF9 \xF9" +
                                     std::string(14, '\xC4') + "@05@\xC4\xC4@0F@\xC4\xD9";
const std::string kNoCallersLine =
    "@07@\xB3" + std::string(31, ' ') + "NO CALLERS YET!" + std::string(31, ' ') + "\xB3";
const std::string kClosingRule = "@08@" + std::string(79, '\xCD');
// 64 characters, centred on 79 columns: 8 blanks on each side.
constexpr std::string_view kCreditText =
    "Logtaly v2.0 - (C) 1995 The Logtaly Authors. All rights reserved";
constexpr const char* kCreditColour = "@04@";
constexpr const char* kPauseLine = "@PAUSE@";

// Status screen texts.
constexpr const char* kReadingDoneLabel = "Reading through the data (|)";
constexpr const char* kNowWritingLabel = "Now writing File: ";
constexpr const char* kTroubleLines[] = {
    " Trouble was encountered on reading the ACTIVITY log. ",
    "Because the ACTIVITY log was so long, some information",
    "     may not be complete. Run with the /O option.     ",
};
constexpr const char* kNoDataNotice = "Cannot find data for today....";
// Blanks over the "Now writing File: " line between batches.
constexpr int STATUS_BLANKS = 51;

std::string creditLine() {
  const long n = roundHalfEven((79 - static_cast<double>(kCreditText.size())) / 2);
  return blanks(n) + kCreditColour + std::string(kCreditText) + blanks(n);
}

// One bulletin line, to the RIP file too when there is one.
void emit(RunContext& run, std::string_view line) {
  run.files.bulletin->writeLine(line);
  if (run.files.rip) run.files.rip->writeLine(line);
}

// Hands the step's lines to the disk, so a full disk fails in that step.
void flushOutputs(RunContext& run) {
  run.files.bulletin->flush();
  if (run.files.rip) run.files.rip->flush();
}

// The slots of the rows to write: 1 to this count. After a batch the slots
// count from 1 again; a batch never needs more slots than the buffer has.
int slotsToWrite(const RunContext& run) {
  return std::clamp(run.stats.callCount - run.scan.batchBase, 0, ROW_SLOTS - 1);
}

// One more than the rows stored, or the limit itself when the row limit or a
// batch hand-over started the writer. ENTIRE runs count their stored rows in
// rowCursor.
int boxEnd(const RunContext& run, bool batchHandOver, int slots) {
  if (run.config.logScope == "E") return run.scan.rowCursor;
  if (batchHandOver || run.scan.rowLimitReached) return BATCH_ROWS;
  return slots + 1;
}

void showWritingStarted(RunContext& run) {
  Screen& screen = run.platform.screen;
  if (!run.scan.todayNotFound) {
    screen.setColour(BRIGHT_WHITE, BLUE);
    screen.locate(8, 25);
    screen.writeLine(kReadingDoneLabel);
  }
  screen.setColour(YELLOW, BLUE);
  screen.locate(11, 18);
  screen.write(kNowWritingLabel);
  screen.writeLine(run.config.outputPath);
}

// Steps 48 and 46: the bulletin file and its header block, up to the table's
// top edge (and the no-callers line when no call was counted).
void openBulletin(RunContext& run) {
  passStep(48);
  FileSystem& files = run.platform.files;
  const std::string& path = run.config.outputPath;
  run.files.bulletin =
      run.config.appendOutput == "Y" ? files.openForAppending(path) : files.openForWriting(path);

  passStep(46);
  const BulletinHeader& header = run.header;
  emit(run, header.boxTop);
  emit(run, header.nameBar);
  emit(run, header.boxBottom);
  emit(run, header.sysopLine);
  emit(run, header.reportForLine);
  emit(run, "");
  emit(run, header.legendLine);
  emit(run, kDoubleRule);
  emit(run, header.columnHeaderLine);
  emit(run, kTableTopEdge);
  if (run.stats.callCount == 0) emit(run, kNoCallersLine);
  flushOutputs(run);
}

// Step 49: the rows in slot order, an empty slot as an empty line; then every
// slot is emptied.
void writeRows(RunContext& run, int slots) {
  passStep(49);
  for (int slot = 1; slot <= slots; ++slot) emit(run, run.rows[static_cast<std::size_t>(slot)]);
  flushOutputs(run);
  for (std::string& row : run.rows) row.clear();
}

// Step 47: the table's bottom edge, the statistics, the credit line and the
// closing lines; then the files are completed.
void writeFooter(RunContext& run) {
  passStep(47);
  emit(run, kTableBottomEdge);
  emit(run, run.header.statsForLine);
  const CounterTexts counts = countersToText(run.stats);
  passStep(47);
  for (const std::string& line : statisticsBlock(counts, run.config)) emit(run, line);
  emit(run, creditLine());
  emit(run, kClosingRule);
  emit(run, "");
  emit(run, kPauseLine);
  flushOutputs(run);
  run.platform.files.closeTogether({run.files.rip.get(), run.files.bulletin.get()});
}

void showRunEnded(RunContext& run) {
  Screen& screen = run.platform.screen;
  screen.setColour(BRIGHT_WHITE, BLUE);
  if (run.scan.logTooLong) {
    for (int i = 0; i < 3; ++i) {
      screen.locate(14 + i, 14);
      screen.writeLine(kTroubleLines[i]);
    }
  }
  screen.locate(23, 1);
  run.files.closeAll();
  screen.setColour(BRIGHT_WHITE, BLUE);
  screen.locate(11, 18);
  screen.write(kNowWritingLabel);
  screen.writeLine(run.config.outputPath);
  if (run.stats.callCount == 0) {
    screen.setColour(YELLOW, BLUE);
    screen.locate(16, 25);
    screen.writeLine(kNoDataNotice);
  }
}

// After a batch: the buffer counts from slot 1 again and the scan goes on.
void endBatch(RunContext& run) {
  run.batchWritten = true;
  run.scan.rowCursor = 1;
  run.scan.batchBase = run.stats.callCount;
  run.scan.rowsInBatch = 0;
  Screen& screen = run.platform.screen;
  screen.locate(11, 18);
  screen.writeLine(std::string(STATUS_BLANKS, ' '));
}

}  // namespace

WriterResult writeBulletin(RunContext& run, bool batchHandOver) {
  passStep(32);
  // Files are opened, and the header written, once per run; later batches
  // only add rows to them.
  const bool firstWrite = !run.batchWritten;
  if (firstWrite) run.files.lock = run.platform.files.lockForWriting(outputNames(run.config));
  if (firstWrite && run.config.createRip == "Y") {
    // The RIP file would be the bulletin itself: refused as a bad output file
    // before either is opened.
    if (ripNameIsBulletin(run.config.outputPath)) failInStep(ERR_BAD_FILE_NAME, 48);
    openRipFile(run);
    passStep(32);
  }
  showWritingStarted(run);

  const int slots = slotsToWrite(run);
  divideTable(run.rows, slots, boxEnd(run, batchHandOver, slots));
  if (firstWrite) openBulletin(run);
  if (!firstWrite || run.stats.callCount != 0) writeRows(run, slots);
  if (batchHandOver) {
    endBatch(run);
    return WriterResult::BatchWritten;
  }
  writeFooter(run);
  showRunEnded(run);
  return WriterResult::RunEnded;
}

}  // namespace logtaly
