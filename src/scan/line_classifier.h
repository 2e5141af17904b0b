// SPDX-License-Identifier: MIT
// The vocabulary of the ACTIVITY log's event lines: which line read during a
// call counts what, marks the call or ends it. The tests look at fixed columns
// and copy nothing. (Which line opens a call is scan/log_format.h's.)
#pragma once

#include <string>
#include <string_view>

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

}  // namespace logtaly
