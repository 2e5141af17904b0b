#include "scan/log_scanner.h"

#include <cstring>
#include <optional>
#include <span>
#include <string_view>

#include "app/status_screen.h"
#include "base/text.h"
#include "base/step.h"
#include "report/caller_row.h"
#include "scan/call_header.h"
#include "scan/line_classifier.h"
#include "scan/line_end_search.h"
#include "scan/log_columns.h"
#include "scan/scan_screen.h"

namespace logtaly {

namespace {

enum class State { HeaderWork, InCall, BetweenCalls };

// Where the two spinners stand.
constexpr int SEARCH_SPINNER_ROW = 6;
constexpr int SEARCH_SPINNER_COLUMN = 53;
constexpr int READ_SPINNER_ROW = 8;
constexpr int READ_SPINNER_COLUMN = 51;

std::string_view viewOf(std::span<char> line) { return {line.data(), line.size()}; }

// Step 25: reads from the log's second line on until a line ends in today's
// date. False when the log ends first (todayNotFound is then set). The search
// looks at whole buffers of lines at once; the spinner is written once per
// buffer, as the lines passed over would have left it.
bool searchToday(RunContext& run, std::span<char>& line) {
  passStep(25);
  InputFile& log = *run.files.log;
  Screen& screen = run.platform.screen;
  char& glyph = run.scan.spinnerGlyph;
  const std::string_view todayKey = run.scan.todayKey;
  for (;;) {
    const std::span<char> bytes = log.unreadBytes();
    if (bytes.empty()) break;
    const std::optional<KeyedLine> found = findLineEndingIn(bytes, todayKey);
    if (found) {
      advanceSpinnerBy(screen, glyph, countLineEnds(bytes.first(found->start)), SEARCH_SPINNER_ROW,
                       SEARCH_SPINNER_COLUMN);
      line = bytes.subspan(found->start, found->length);
      log.take(found->next);
      return true;
    }
    const auto* lastEnd = static_cast<const char*>(memrchr(bytes.data(), '\n', bytes.size()));
    const std::size_t whole =
        lastEnd == nullptr ? 0 : static_cast<std::size_t>(lastEnd - bytes.data()) + 1;
    advanceSpinnerBy(screen, glyph, countLineEnds(bytes.first(whole)), SEARCH_SPINNER_ROW,
                     SEARCH_SPINNER_COLUMN);
    log.take(whole);
    if (whole == bytes.size() || log.readMore()) continue;
    // The last line has no line end.
    const std::span<char> last = log.unreadBytes();
    log.take(last.size());
    if (last.size() >= todayKey.size() && lastChars(viewOf(last), todayKey.size()) == todayKey) {
      line = last;
      return true;
    }
    advanceSpinnerBy(screen, glyph, 1, SEARCH_SPINNER_ROW, SEARCH_SPINNER_COLUMN);
  }
  run.scan.todayNotFound = true;
  return false;
}

// Step 32: today's date is not in the log.
ScanStop todayNotFound(RunContext& run) {
  passStep(32);
  Screen& screen = run.platform.screen;
  screen.setColour(BRIGHT_WHITE, BLUE);
  screen.locate(6, 25);
  screen.writeLine(SEARCHING_TODAY_LABEL);
  run.files.log.reset();
  run.stats.callCount = 0;
  return ScanStop::TodayNotFound;
}

// A local logon left out while includeLocal is "N": "locally" anywhere, or a
// header whose origin ends at " on ".
bool isExcludedLocal(std::string_view line, const Config& config) {
  if (config.includeLocal != "N") return false;
  return line.find("locally") != std::string_view::npos || hasLocalForm(line);
}

// Steps 25 to 29 for a header line as read. Returns the state that follows.
State headerWork(RunContext& run, std::string_view line) {
  Screen& screen = run.platform.screen;
  passStep(25);
  showCallStart(screen, run.scan.spinnerGlyph);
  if (isExcludedLocal(line, run.config)) {
    run.call.localCall = true;
    return State::BetweenCalls;
  }
  countOne(run.stats.callCount);
  // The caller number is turned into text by the shared routine of step 1950.
  passStep(1950);
  showCallerCount(screen, run.stats.callCount, run.platform.memory.freeBytes());
  if (!parseCallHeader(line, run.config.includeLocal, run.call, run.stats)) {
    return State::BetweenCalls;
  }
  showCaller(screen, run.call);
  classifySpeed(run.call, run.stats);
  return State::InCall;
}

}  // namespace

ScanStop scanLog(RunContext& run) {
  InputFile& log = *run.files.log;
  Screen& screen = run.platform.screen;
  ScanState& scan = run.scan;
  std::span<char> line;
  State state = State::BetweenCalls;
  switch (scan.phase) {
    case ScanPhase::DateSearch:
      if (!searchToday(run, line)) return todayNotFound(run);
      state = State::HeaderWork;
      break;
    case ScanPhase::FirstHeader:
      line = std::span<char>(run.firstHeaderLine.data(), run.firstHeaderLine.size());
      state = State::HeaderWork;
      break;
    case ScanPhase::BetweenCalls:
      break;
  }
  for (;;) {
    switch (state) {
      case State::HeaderWork:
        state = headerWork(run, viewOf(line));
        break;
      case State::InCall: {
        passStep(30);
        // The open call gets no row; its slot stays empty.
        if (log.atEnd()) return ScanStop::EndOfLog;
        log.readLine(line);
        upperCaseInPlace(line);
        advanceSpinner(screen, scan.spinnerGlyph, READ_SPINNER_ROW, READ_SPINNER_COLUMN);
        if (!classifyEventLine(viewOf(line), run.stats, run.call, scan)) break;
        const RowLimit limit = composeCallerRow(run, viewOf(line));
        if (limit == RowLimit::HandOverBatch) {
          scan.phase = ScanPhase::BetweenCalls;
          return ScanStop::BatchFull;
        }
        if (limit == RowLimit::StopReading) return ScanStop::RowLimit;
        state = State::BetweenCalls;
        break;
      }
      case State::BetweenCalls:
        passStep(31);
        if (log.atEnd()) {
          scan.logEndReached = true;
          return ScanStop::EndOfLog;
        }
        passStep(32);
        log.readLine(line);
        run.call.localCall = false;
        if (isCallHeader(viewOf(line), run.config.logScope, scan.todayKey)) {
          advanceSpinner(screen, scan.spinnerGlyph, READ_SPINNER_ROW, READ_SPINNER_COLUMN);
          state = State::HeaderWork;
        }
        break;
    }
  }
}

}  // namespace logtaly
