// SPDX-License-Identifier: MIT
// classifyEventLine on the upper-cased input, as the scan gives it a line read
// during a call, then isCallHeader on the input as read, in every scope. On
// fresh counters neither may fail, and an ended call has its time off and
// minutes set.
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/text.h"
#include "fuzz_support.h"
#include "scan/line_classifier.h"
#include "scan/log_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace logtaly;
  const std::string_view line = fuzz::asText(data, size);
  const std::string upper = upperCase(line);
  LogStatistics stats;
  CallRecord call;
  try {
    const bool ended = classifyEventLine(upper, stats, call);
    if (ended && call.timeOff.size() != 5) fuzz::undefinedOutcome("ended without a time off");
    if (ended && call.minutesOnline.empty() && upper.find("TIME LOGGED: ") == std::string::npos) {
      fuzz::undefinedOutcome("ended without minutes");
    }
    isCallHeader(line, LogScope::Daily, "12/25/95");
    isCallHeader(line, LogScope::Entire, "12/25/95");
    isCallHeader(line, LogScope::TodaysFirstCall, "12/25/95");
  } catch (const Failure& failure) {
    fuzz::undefinedOutcome("classification failed", &failure);
  }
  return 0;
}
