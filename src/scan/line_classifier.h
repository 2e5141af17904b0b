// SPDX-License-Identifier: MIT
// The vocabulary of the ACTIVITY log: which line read during a call counts
// what, marks the call or ends it, and which line read between calls opens the
// next call. Both tests look at fixed columns and copy nothing.
#pragma once

#include <string>
#include <string_view>

#include "config/switches.h"
#include "scan/call_record.h"
#include "scan/log_statistics.h"

namespace logtaly {

// Applies the first matching test of the classification to `stats`
// and `call` and returns true iff the call has ended (an end line or a dash
// line). REQUIRES: `line` was read while a call is open and is upper-cased.
// An end line sets timeOff and looks the minutes up in itself: the one
// look-up of a call's minutes. A dash line presets the flag text, the time off
// and the minutes ("???").
bool classifyEventLine(std::string_view line, LogStatistics& stats, CallRecord& call);

// A call that ends without an end line (at a dash line, or at the
// next call's header): time off "??:??", minutes "???" and the grey flag
// cells preset.
void endWithoutEndLine(CallRecord& call);

// True iff `line`, read between calls and as read, opens the next
// call: ":" in column 3, none of the end words at column 7, and today's date
// at its end (Daily) or any date at its end (Entire). With TodaysFirstCall no
// line opens a call: only the one the date search found is reported. Never
// fails, and passes no step.
bool isCallHeader(std::string_view line, LogScope scope, std::string_view todayKey);

}  // namespace logtaly
