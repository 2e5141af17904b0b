// The vocabulary of the ACTIVITY log: which line read during a call counts
// what, marks the call or ends it, and which line read between calls opens the
// next call. Both tests look at fixed columns and copy nothing.
#pragma once

#include <string>
#include <string_view>

#include "scan/call_record.h"
#include "scan/log_statistics.h"
#include "scan/scan_state.h"

namespace logtaly {

// Step 38: applies the first matching test of the classification to `stats`
// and `call` and returns true iff the call has ended (an end line or a dash
// line). REQUIRES: `line` was read while a call is open and is upper-cased.
// An end line sets timeOff and minutesOnline; a dash line presets the flag
// text and marks the next minutes look-up to be skipped.
bool classifyEventLine(std::string_view line, LogStatistics& stats, CallRecord& call,
                       ScanState& scan);

// Step 32: true iff `line`, read between calls and as read, opens the next
// call: ":" in column 3, none of the end words at column 7, and (`logScope`
// "D") today's date at its end or (`logScope` "E") any date at its end.
bool isCallHeader(std::string_view line, const std::string& logScope, std::string_view todayKey);

}  // namespace logtaly
