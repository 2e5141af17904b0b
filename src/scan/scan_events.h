// SPDX-License-Identifier: MIT
// What the scan tells the rest of the run while it reads: its progress, for
// the status screen, and each finished call, for the caller table. Both are
// template parameters of the scan, so the calls made for every line inline
// and cost no more than the work they do.
#pragma once

#include <concepts>
#include <cstddef>

#include "scan/call_record.h"

namespace logtaly {

// What the scan does after a call was handed over.
enum class AfterCall {
  Continue,       // back to reading, between calls
  HandOverBatch,  // "/O": a batch of rows is ready; the scan stops and resumes later
  StopReading,    // the row limit was reached without "/O"; the rest is not read
};

// The progress of the scan, in the order it happens.
template <typename P>
concept ScanProgress = requires(P& progress, const CallRecord& call, int callCount,
                                std::size_t lines) {
  progress.dateSearchPassed(lines);   // the DAILY search passed `lines` lines
  progress.dateNotFound();            // the DAILY search reached the log's end
  progress.lineRead();                // a line was read in a call, or a call was found
  progress.callStarted();             // a header line is being worked on
  progress.callerCounted(callCount);  // the header counted as call number `callCount`
  progress.callerShown(call);         // the header was taken apart
  progress.scanStopped();             // the scan hands over to the writing stage
};

// Where finished calls go: each with its call number, the callCount that
// counted its header.
template <typename S>
concept CallSink = requires(S& sink, const CallRecord& call, int callNumber) {
  { sink.callEnded(call, callNumber) } -> std::same_as<AfterCall>;
};

}  // namespace logtaly
