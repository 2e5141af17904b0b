#include "report/caller_row.h"

#include <algorithm>
#include <cstring>

#include "base/text.h"
#include "base/error_codes.h"
#include "base/failure.h"
#include "base/step.h"
#include "scan/call_header.h"

namespace logtaly {

namespace {

constexpr std::string_view kLeftBorder = "@07@\xB3   ";
constexpr std::string_view kRightBorder = "@07@\xB3";
constexpr std::string_view kOnColour = "@0F@";
constexpr std::string_view kCallerColour = "@0C@";
constexpr std::string_view kFromColour = "@0D@";
constexpr std::string_view kOffColour = "@0A@";
constexpr std::string_view kBaudColour = "@0D@";
constexpr std::string_view kLastColumnColour = "@0F@";
constexpr std::string_view kMinsColour = "@07@";

constexpr const char* kCarrierDropCell = "@CF@C";
constexpr const char* kNewUserCell = "@0A@N";
constexpr const char* kExceededCell = "@0B@X";
constexpr const char* kSleepCell = "@0B@S";
constexpr const char* kForcedOffCell = "@0B@F";
constexpr const char* kNoFlagCell1 = "@08@*";
constexpr const char* kNoFlagCell2 = "@07@*";
constexpr const char* kNoFlagCell3 = "@08@*";

constexpr std::size_t NAME_WIDTH = 20;  // the name is cut to 19: one blank always follows
constexpr std::size_t FROM_WIDTH = 21;
constexpr std::size_t BAUD_WIDTH = 5;
constexpr std::size_t MINS_WIDTH = 3;

// Counts the bytes of a row, so the row can be made at its length at once.
struct RowLength {
  std::size_t size = 0;
  void put(std::string_view text) { size += text.size(); }
  void put(char) { ++size; }
  void blanks(std::size_t count) { size += count; }
};

// Fills a row made of blanks at its final length: the padding is there
// already and only the texts are copied.
struct RowFiller {
  char* at;
  void put(std::string_view text) {
    std::memcpy(at, text.data(), text.size());
    at += text.size();
  }
  void put(char c) { *at++ = c; }
  void blanks(std::size_t count) { at += count; }
};

// A text wider than its column ("115200", four-digit minutes) gets no leading
// blanks and gives its surplus back from the blanks after it, so the row
// stays 79 wide.
template <typename Sink>
void putFitted(Sink& row, std::string_view colour, std::string_view text, std::size_t width,
               std::size_t trailing, bool blanksBeforeColour) {
  const std::size_t leading = text.size() < width ? width - text.size() : 0;
  const std::size_t surplus = text.size() > width ? text.size() - width : 0;
  if (blanksBeforeColour) row.blanks(leading);
  row.put(colour);
  if (!blanksBeforeColour) row.blanks(leading);
  row.put(text);
  row.blanks(trailing - std::min(surplus, trailing));
}

template <typename Sink>
void putCallerRow(Sink& row, const CallRecord& call, bool entireScope) {
  row.put(kLeftBorder);
  row.put(kOnColour);
  row.put(call.timeOn);
  row.put(' ');
  const std::string_view name = std::string_view(call.callerName).substr(0, NAME_WIDTH - 1);
  row.put(kCallerColour);
  row.put(name);
  row.blanks(NAME_WIDTH - name.size());
  const std::string_view from = std::string_view(call.callerFrom).substr(0, FROM_WIDTH);
  row.put(kFromColour);
  row.put(from);
  row.blanks(FROM_WIDTH - from.size());
  row.put(kOffColour);
  row.put(call.timeOff);
  row.put(' ');
  putFitted(row, kBaudColour, call.connectSpeed, BAUD_WIDTH, 2, true);
  row.put(call.flagText);
  row.blanks(4);
  row.put(kLastColumnColour);
  if (entireScope) {
    row.put(kMinsColour);
    row.put(call.callDate);
    row.blanks(2);
  } else {
    putFitted(row, kMinsColour, call.minutesOnline, MINS_WIDTH, 4, false);
  }
  row.put(kRightBorder);
}

void clearFlags(CallRecord& call) {
  call.flagCarrierDrop = false;
  call.flagNewUser = false;
  call.flagTimeExceeded = false;
  call.flagSleep = false;
  call.flagForcedOff = false;
  call.flagsPreset = false;
}

// Step 1800: the rows go to the writer as a batch.
RowLimit handOverBatch(RunContext& run) {
  passStep(1800);
  ScanState& scan = run.scan;
  if (scan.batchMode) scan.continuationBatch = true;
  scan.nextBatchAt = run.stats.callCount + 250;
  scan.batchMode = true;
  return RowLimit::HandOverBatch;
}

}  // namespace

std::string flagCellsFor(const CallRecord& call) {
  std::string cells = call.flagCarrierDrop ? kCarrierDropCell : kNoFlagCell1;
  cells += call.flagNewUser ? kNewUserCell : kNoFlagCell2;
  if (call.flagTimeExceeded) {
    cells += kExceededCell;
  } else if (call.flagSleep) {
    cells += kSleepCell;
  } else if (call.flagForcedOff) {
    cells += kForcedOffCell;
  } else {
    cells += kNoFlagCell3;
  }
  return cells;
}

std::string buildCallerRow(const CallRecord& call, bool entireScope) {
  RowLength length;
  putCallerRow(length, call, entireScope);
  std::string row(length.size, ' ');
  RowFiller filler{row.data()};
  putCallerRow(filler, call, entireScope);
  return row;
}

RowLimit composeCallerRow(RunContext& run, std::string_view endLine) {
  CallRecord& call = run.call;
  ScanState& scan = run.scan;
  passStep(38);
  if (call.localCall && run.config.includeLocal == "N") return RowLimit::Continue;
  if (!call.flagsPreset) {
    // Cell 1 belongs to step 38, cell 2 to step 34, cell 3 to step 35.
    call.flagText = flagCellsFor(call);
    passStep(34);
    passStep(35);
  }
  passStep(37);
  const bool entireScope = run.config.logScope == "E";
  if (entireScope) passStep(230);
  clearFlags(call);
  if (!entireScope) {
    lookUpMinutes(endLine, call, scan);
    passStep(37);
  }
  std::string row = buildCallerRow(call, entireScope);
  run.platform.memory.reserveText(row.size());
  const int slot = run.stats.callCount - scan.batchBase;
  if (slot < 0 || slot >= ROW_SLOTS) fail(ERR_SUBSCRIPT_OUT_OF_RANGE);
  run.rows[static_cast<std::size_t>(slot)] = std::move(row);
  ++scan.rowsInBatch;

  const int k = entireScope ? scan.rowCursor : run.stats.callCount;
  if (run.options.longLogMode) {
    const bool firstBatchFull = !scan.batchMode && k == BATCH_ROWS;
    if (firstBatchFull || scan.rowsInBatch >= BATCH_ROWS || slot == ROW_SLOTS - 1) {
      return handOverBatch(run);
    }
  } else if (k >= BATCH_ROWS) {
    passStep(1350);
    scan.logTooLong = true;
    scan.rowLimitReached = true;
    return RowLimit::StopReading;
  }
  if (entireScope) ++scan.rowCursor;
  return RowLimit::Continue;
}

}  // namespace logtaly
