// SPDX-License-Identifier: MIT
// A call's header line taken apart, the connect-speed counters, and the
// minutes on line taken from the line that ends a call.
#pragma once

#include <string>
#include <string_view>

#include "config/switches.h"
#include "scan/call_record.h"
#include "scan/log_statistics.h"

namespace logtaly {

// Fills timeOn, callerName, callerFrom, connectSpeed and
// callDate of `call` from the header as read, and may set localCall. Returns
// false when the header is given up: no closing bracket found, or an origin
// or a speed that never ends (no " at " or " on " after the origin, no blank
// after the speed, or one only past column 32767). Only LocalLogons::AsLocal
// turns "locally" into the speed L0CAL. Never fails.
bool parseCallHeader(std::string_view line, LocalLogons localLogons, CallRecord& call);

// True iff the header's origin ends at " on " (the local form): the delimiter
// search of parseCallHeader run dry, so the scan can leave such a call out
// before counting it. Never fails; false when the search gives up.
bool hasLocalForm(std::string_view line);

// Counts the speed in its counter, or replaces an unknown speed by
// "?????".
void classifySpeed(CallRecord& call, LogStatistics& stats);

// minutesOnline from an upper-cased end line (the text
// after "TIME LOGGED: " up to the next blank), or "???".
void lookUpMinutes(std::string_view line, CallRecord& call);

}  // namespace logtaly
