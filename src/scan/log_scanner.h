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
#include "scan/log_format.h"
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

// Where the scan begins when it is entered; the run says which.
enum class ScanEntry {
  DateSearch,   // DAILY: search from the second line for today's date
  FirstHeader,  // the line the run kept: ENTIRE's first dated line, or a
                // DAILY log's first line when it ends in the day's date
  AfterBatch,   // "/O": between calls after a batch was written
};

// What the scan works on.
struct ScanInput {
  InputFile& log;
  const Config& config;  // its switches: local logons and the scope
  LogStatistics& stats;
  CallRecord& call;
  ScanState& state;
};

// Runs the scan from `entry` until the writing stage is due. DateSearch
// starts the DAILY date search at the log's second line (the run has looked
// at the first) and works the line it finds as the first header when it is
// one; FirstHeader does the same with state.firstHeaderLine; AfterBatch goes
// on between calls after a batch was written, with header work on a header
// held over it.
//
// The scan is a state machine: date search, header work, in call (whose end
// hands the call over), between calls. Each state is one function of
// scan_detail::Scan below that reads until the state is left and returns the
// state that follows.
template <ScanProgress Progress, CallSink Calls>
ScanStop scanLog(ScanInput& in, ScanEntry entry, Progress& progress, Calls& calls);

// Where a DAILY scan begins, given the log's first line (which the run
// reads for its empty-log test, before the search key is known): FirstHeader,
// with the line kept in state.firstHeaderLine, when it ends in
// state.todayKey, since it is the line the search is after (a log rotated at
// midnight begins with the day's first call); otherwise DateSearch, from the
// second line.
ScanEntry dailyScanEntry(std::string_view firstLine, ScanState& state);

// A local logon left out (LocalLogons::LeftOut): "locally" anywhere, or a
// header whose origin ends at " on ".
bool isExcludedLocal(std::string_view line, const Config& config);

// After a call's row was handed over: its flags start clear for the next call.
void clearCallFlags(CallRecord& call);

namespace scan_detail {

enum class State { HeaderWork, InCall, BetweenCalls, Stopped };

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
    if (endsInDate(viewOf(last), todayKey)) {
      line = last;
      lineTaken(state, line);
      return true;
    }
    progress.dateSearchPassed(1);
    ++state.lineNumber;
  }
  return false;
}

// One scan, from its entry until the writing stage is due.
template <ScanProgress Progress, CallSink Calls>
class Scan {
 public:
  Scan(ScanInput& in, Progress& progress, Calls& calls)
      : in_(in), progress_(progress), calls_(calls) {}

  ScanStop run(ScanEntry entry) {
    State next = enter(entry);
    for (;;) {
      switch (next) {
        case State::HeaderWork:
          next = headerWork();
          break;
        case State::InCall:
          next = inCall();
          break;
        case State::BetweenCalls:
          next = betweenCalls();
          break;
        case State::Stopped:
          progress_.scanStopped();
          return stop_;
      }
    }
  }

 private:
  State stop(ScanStop why) {
    stop_ = why;
    return State::Stopped;
  }

  // The line `text`, kept outside the log's buffer, is the one worked next.
  State workKeptLine(std::string& text, State next) {
    line_ = std::span<char>(text.data(), text.size());
    in_.state.lineText = line_;
    return next;
  }

  State enter(ScanEntry entry) {
    switch (entry) {
      case ScanEntry::DateSearch:
        return dateSearch();
      case ScanEntry::FirstHeader: {
        // ENTIRE: the first dated line gave the first log date. DAILY: the
        // log's first line ends in the day's date, the line the search
        // would have found. Either opens the first call only if it is a
        // header, by the test of the run's search (DAILY's, whatever the
        // scope, when there is a search).
        std::string& first = in_.state.firstHeaderLine;
        const LogScope test =
            in_.config.switches.entireScope() ? LogScope::Entire : LogScope::Daily;
        const bool header = isCallHeader(first, test, in_.state.todayKey);
        return workKeptLine(first, header ? State::HeaderWork : State::BetweenCalls);
      }
      case ScanEntry::AfterBatch:
        // After a batch: first the header that ended the call of its last row.
        if (!in_.state.headerHeld) return State::BetweenCalls;
        in_.state.headerHeld = false;
        return workKeptLine(in_.state.heldHeaderLine, State::HeaderWork);
    }
    return State::BetweenCalls;
  }

  // Date search (DAILY), then Not found when the log ends first.
  State dateSearch() {
    if (!searchToday(in_.log, in_.state, progress_, line_)) {
      passStep(Step::DateNotFound);
      progress_.dateNotFound();
      in_.stats.callCount = 0;
      return stop(ScanStop::TodayNotFound);
    }
    // The line found opens the first call only if it is a header of today's
    // calls ("BBS up at 08:00 ... 12/25/95" is none); whatever the scope, the
    // search's test is DAILY's.
    if (isCallHeader(viewOf(line_), LogScope::Daily, in_.state.todayKey)) return State::HeaderWork;
    return State::BetweenCalls;
  }

  // Header work on the header line as read.
  State headerWork() {
    const std::string_view line = viewOf(line_);
    passStep(Step::CallStart);
    progress_.callStarted();
    in_.state.headerLine = in_.state.lineNumber;
    if (isExcludedLocal(line, in_.config)) {
      in_.call.localCall = true;
      return State::BetweenCalls;
    }
    countOne(in_.stats.callCount);
    // The caller number in its own step; a failure there keeps it.
    passStep(Step::CallerNumberText);
    progress_.callerCounted(in_.stats.callCount);
    passStep(Step::CallStart);
    if (!parseCallHeader(line, in_.config.switches.localLogons, in_.call)) {
      in_.state.withoutRow.note(in_.state.headerLine, NoRowReason::HeaderGivenUp);
      return State::BetweenCalls;
    }
    progress_.callerShown(in_.call);
    classifySpeed(in_.call, in_.stats);
    return State::InCall;
  }

  // In call: each line upper-cased and classified until one ends the call.
  // A call header of any date ends it too (the ENTIRE test, whatever the
  // scope): this call lost its end line, as at a crash, and ends as at a
  // dash line. A header of the run's calls is then worked as read; any
  // other (the next day's first call, after a crash before midnight) is
  // passed over as between calls, so its caller and events stay out of the
  // day.
  State inCall() {
    InputFile& log = in_.log;
    for (;;) {
      passStep(Step::ReadCallLine);
      in_.state.lineText = {};
      if (!log.readLine(line_)) {
        // The log ended: the open call gets no row and takes no line of the table.
        in_.state.withoutRow.note(in_.state.headerLine, NoRowReason::LogEnded);
        return stop(ScanStop::EndOfLog);
      }
      lineTaken(in_.state, line_);
      progress_.lineRead();
      if (isCallHeader(viewOf(line_), LogScope::Entire, in_.state.todayKey)) {
        endWithoutEndLine(in_.call);
        return callEnded(
            isCallHeader(viewOf(line_), in_.config.switches.scope, in_.state.todayKey));
      }
      upperCaseInPlace(line_);
      if (classifyEventLine(viewOf(line_), in_.stats, in_.call)) return callEnded(false);
    }
  }

  // The call ended (the line that ended it gave its time off and minutes):
  // its row goes to the sink with its call number, and the sink says how
  // the scan goes on. An excluded local logon gets no row. `atHeader`: the
  // next call's header ended it, a header of the run's calls, which is
  // worked next (after the batch, when this row completes one).
  State callEnded(bool atHeader) {
    CallRecord& call = in_.call;
    AfterCall after = AfterCall::Continue;
    if (!call.localCall || in_.config.switches.localLogons != LocalLogons::LeftOut) {
      after = calls_.callEnded(call, in_.stats.callCount);
      clearCallFlags(call);
    }
    if (atHeader) call.localCall = false;
    switch (after) {
      case AfterCall::HandOverBatch:
        if (atHeader) {
          in_.state.heldHeaderLine.assign(line_.data(), line_.size());
          in_.state.headerHeld = true;
        }
        return stop(ScanStop::BatchFull);
      case AfterCall::StopReading:
        return stop(ScanStop::RowLimit);
      case AfterCall::Continue:
        break;
    }
    return atHeader ? State::HeaderWork : State::BetweenCalls;
  }

  // Between calls: lines passed over, as read, until the
  // next header.
  State betweenCalls() {
    InputFile& log = in_.log;
    for (;;) {
      passStep(Step::EndOfLogTest);
      in_.state.lineText = {};
      if (log.atEnd()) return stop(ScanStop::EndOfLog);
      passStep(Step::ReadBetweenCalls);
      log.readLine(line_);
      lineTaken(in_.state, line_);
      in_.call.localCall = false;
      if (isCallHeader(viewOf(line_), in_.config.switches.scope, in_.state.todayKey)) {
        progress_.lineRead();
        return State::HeaderWork;
      }
    }
  }

  ScanInput& in_;
  Progress& progress_;
  Calls& calls_;
  std::span<char> line_;  // the line being worked, as read or upper-cased
  ScanStop stop_ = ScanStop::EndOfLog;
};

}  // namespace scan_detail

template <ScanProgress Progress, CallSink Calls>
ScanStop scanLog(ScanInput& in, ScanEntry entry, Progress& progress, Calls& calls) {
  return scan_detail::Scan<Progress, Calls>(in, progress, calls).run(entry);
}

}  // namespace logtaly
