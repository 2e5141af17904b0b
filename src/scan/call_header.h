// A call's header line taken apart, the connect-speed counters, and the
// minutes on line taken from the line that ends a call.
#pragma once

#include <string>
#include <string_view>

#include "config/switches.h"
#include "scan/call_record.h"
#include "scan/log_statistics.h"

namespace logtaly {

// Steps 25 to 29: fills timeOn, callerName, callerFrom, connectSpeed and
// callDate of `call` from the header as read, and may set localCall. Returns
// false when the header is given up (no closing bracket found). Only
// LocalLogons::AsLocal turns "locally" into the speed L0CAL. A header whose
// origin or speed never ends fails with code 6 in step 28 or 29.
bool parseCallHeader(std::string_view line, LocalLogons localLogons, CallRecord& call);

// True iff the header's origin ends at " on " (the local form): the delimiter
// search of parseCallHeader run dry, so the scan can leave such a call out
// before counting it. Never fails; false when the search would give up or fail.
bool hasLocalForm(std::string_view line);

// Step 29: counts the speed in its counter, or replaces an unknown speed by
// "?????".
void classifySpeed(CallRecord& call, LogStatistics& stats);

// Steps 2000 to 2010: minutesOnline from an upper-cased end line (the text
// after "TIME LOGGED: " up to the next blank), or "???".
void lookUpMinutes(std::string_view line, CallRecord& call);

}  // namespace logtaly
