// SPDX-License-Identifier: MIT
// The scan: walks the ACTIVITY log line by line through the call state
// machine, counts every event into the statistics, hands each finished call
// to a sink and reports its progress as it goes.
//
// The scan is a template over its progress and its call sink, so the calls
// made for every line (the spinner) inline; the per-line path reads into the
// log's buffer, upper-cases in place and allocates nothing.
#pragma once

#include <cstring>
#include <optional>
#include <span>
#include <string_view>

#include "base/step.h"
#include "base/text.h"
#include "config/config.h"
#include "platform/files.h"
#include "scan/call_header.h"
#include "scan/call_record.h"
#include "scan/line_classifier.h"
#include "scan/line_end_search.h"
#include "scan/log_columns.h"
#include "scan/log_statistics.h"
#include "scan/scan_events.h"
#include "scan/scan_state.h"

namespace logtaly {

// Why the scan handed over to the writing stage.
enum class ScanStop {
  EndOfLog,       // the log ended (between calls, or inside a call)
  TodayNotFound,  // DAILY: today's date is not in the log
  RowLimit,       // without "/O": the sink stopped reading at the row limit
  BatchFull,      // with "/O": a batch of rows is ready; the scan resumes after it
};

// What the scan works on.
struct ScanInput {
  InputFile& log;
  const Config& config;  // its switches: local logons and the scope
  LogStatistics& stats;
  CallRecord& call;
  ScanState& state;
};

// Runs the scan from state.phase until the writing stage is due.
// DateSearch starts the DAILY date search at the log's second line and works
// the line it finds as the first header when it is one; FirstHeader does the
// same with state.firstHeaderLine (ENTIRE); BetweenCalls goes on after a batch
// was written, with header work on a header held over it.
template <ScanProgress Progress, CallSink Calls>
ScanStop scanLog(ScanInput& in, Progress& progress, Calls& calls);

// A local logon left out (LocalLogons::LeftOut): "locally" anywhere, or a
// header whose origin ends at " on ".
bool isExcludedLocal(std::string_view line, const Config& config);

// After a call's row was handed over: its flags start clear for the next call.
void clearCallFlags(CallRecord& call);

namespace scan_detail {

enum class State { HeaderWork, InCall, BetweenCalls };

inline std::string_view viewOf(std::span<char> line) { return {line.data(), line.size()}; }

// `line` is the log's next line, taken whole.
inline void lineTaken(ScanState& state, std::span<char> line) {
  ++state.lineNumber;
  state.lineText = line;
}

// Reads from the log's second line on until a line ends in today's
// date. False when the log ends first. The search looks at whole buffers of
// lines at once and reports the lines passed once per buffer.
template <ScanProgress Progress>
bool searchToday(InputFile& log, ScanState& state, Progress& progress, std::span<char>& line) {
  passStep(Step::DateSearch);
  const std::string_view todayKey = state.todayKey;
  state.lineText = {};
  for (;;) {
    const std::span<char> bytes = log.unreadBytes();
    if (bytes.empty()) break;
    const std::optional<KeyedLine> found = findLineEndingIn(bytes, todayKey);
    if (found) {
      const std::size_t passed = countLineEnds(bytes.first(found->start));
      progress.dateSearchPassed(passed);
      state.lineNumber += passed;
      line = bytes.subspan(found->start, found->length);
      log.take(found->next);
      lineTaken(state, line);
      return true;
    }
    const auto* lastEnd = static_cast<const char*>(memrchr(bytes.data(), '\n', bytes.size()));
    const std::size_t whole =
        lastEnd == nullptr ? 0 : static_cast<std::size_t>(lastEnd - bytes.data()) + 1;
    const std::size_t passed = countLineEnds(bytes.first(whole));
    progress.dateSearchPassed(passed);
    state.lineNumber += passed;
    log.take(whole);
    if (whole == bytes.size() || log.readMore()) continue;
    // The last line has no line end.
    const std::span<char> last = log.unreadBytes();
    log.take(last.size());
    if (last.size() >= todayKey.size() && lastChars(viewOf(last), todayKey.size()) == todayKey) {
      line = last;
      lineTaken(state, line);
      return true;
    }
    progress.dateSearchPassed(1);
    ++state.lineNumber;
  }
  return false;
}

// The work on a header line as read. Returns the state that follows.
template <ScanProgress Progress>
State headerWork(ScanInput& in, std::string_view line, Progress& progress) {
  passStep(Step::CallStart);
  progress.callStarted();
  in.state.headerLine = in.state.lineNumber;
  if (isExcludedLocal(line, in.config)) {
    in.call.localCall = true;
    return State::BetweenCalls;
  }
  countOne(in.stats.callCount);
  {
    const StepScope numberText(Step::CallerNumberText);
    progress.callerCounted(in.stats.callCount);
  }
  if (!parseCallHeader(line, in.config.switches.localLogons, in.call)) {
    in.state.withoutRow.note(in.state.headerLine, NoRowReason::HeaderGivenUp);
    return State::BetweenCalls;
  }
  progress.callerShown(in.call);
  classifySpeed(in.call, in.stats);
  return State::InCall;
}

// A call ended (the line that ended it gave its time off and minutes): its
// row goes to the sink with its call number. An excluded local logon gets
// none.
template <CallSink Calls>
AfterCall endCall(ScanInput& in, Calls& calls) {
  CallRecord& call = in.call;
  if (call.localCall && in.config.switches.localLogons == LocalLogons::LeftOut) {
    return AfterCall::Continue;
  }
  const AfterCall after = calls.callEnded(call, in.stats.callCount);
  clearCallFlags(call);
  return after;
}

}  // namespace scan_detail

template <ScanProgress Progress, CallSink Calls>
ScanStop scanLog(ScanInput& in, Progress& progress, Calls& calls) {
  using scan_detail::State;
  using scan_detail::viewOf;
  InputFile& log = in.log;
  ScanState& state = in.state;
  std::span<char> line;
  State next = State::BetweenCalls;
  switch (state.phase) {
    case ScanPhase::DateSearch:
      if (!scan_detail::searchToday(log, state, progress, line)) {
        passStep(Step::DateNotFound);
        progress.dateNotFound();
        in.stats.callCount = 0;
        return ScanStop::TodayNotFound;
      }
      // The line found opens the first call only if it is a header of
      // today's calls ("BBS up at 08:00 ... 12/25/95" is none); whatever the
      // scope, the search's test is DAILY's.
      if (isCallHeader(viewOf(line), LogScope::Daily, state.todayKey)) next = State::HeaderWork;
      break;
    case ScanPhase::FirstHeader:
      // The first dated line gave the first log date; it opens the first
      // call only if it is a header.
      line = std::span<char>(state.firstHeaderLine.data(), state.firstHeaderLine.size());
      state.lineText = line;
      if (isCallHeader(viewOf(line), LogScope::Entire, state.todayKey)) next = State::HeaderWork;
      break;
    case ScanPhase::BetweenCalls:
      if (state.headerHeld) {
        state.headerHeld = false;
        line = std::span<char>(state.heldHeaderLine.data(), state.heldHeaderLine.size());
        state.lineText = line;
        next = State::HeaderWork;
      }
      break;
  }
  for (;;) {
    switch (next) {
      case State::HeaderWork:
        next = scan_detail::headerWork(in, viewOf(line), progress);
        break;
      case State::InCall: {
        passStep(Step::ReadCallLine);
        state.lineText = {};
        // The open call gets no row; its slot stays empty.
        if (log.atEnd()) {
          state.withoutRow.note(state.headerLine, NoRowReason::LogEnded);
          return ScanStop::EndOfLog;
        }
        log.readLine(line);
        scan_detail::lineTaken(state, line);
        progress.lineRead();
        // The next call's header: this call lost its end line. It ends as at
        // a dash line, and the header is worked as read between calls (after
        // the batch its row may complete).
        const bool nextHeader =
            isCallHeader(viewOf(line), in.config.switches.scope, state.todayKey);
        if (nextHeader) {
          endWithoutEndLine(in.call);
        } else {
          upperCaseInPlace(line);
          if (!classifyEventLine(viewOf(line), in.stats, in.call)) break;
        }
        const AfterCall after = scan_detail::endCall(in, calls);
        if (nextHeader) in.call.localCall = false;
        switch (after) {
          case AfterCall::HandOverBatch:
            if (nextHeader) {
              state.heldHeaderLine.assign(line.data(), line.size());
              state.headerHeld = true;
            }
            state.phase = ScanPhase::BetweenCalls;
            return ScanStop::BatchFull;
          case AfterCall::StopReading:
            return ScanStop::RowLimit;
          case AfterCall::Continue:
            break;
        }
        next = nextHeader ? State::HeaderWork : State::BetweenCalls;
        break;
      }
      case State::BetweenCalls:
        passStep(Step::EndOfLogTest);
        state.lineText = {};
        if (log.atEnd()) return ScanStop::EndOfLog;
        passStep(Step::ReadBetweenCalls);
        log.readLine(line);
        scan_detail::lineTaken(state, line);
        in.call.localCall = false;
        if (isCallHeader(viewOf(line), in.config.switches.scope, state.todayKey)) {
          progress.lineRead();
          next = State::HeaderWork;
        }
        break;
    }
  }
}

}  // namespace logtaly
