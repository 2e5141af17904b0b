// The scan's own run-wide values: where it goes on when it is entered, the
// DAILY search key and the first dated line of an ENTIRE log.
#pragma once

#include <string>

namespace logtaly {

// Where the scan goes on when it is entered.
enum class ScanPhase {
  DateSearch,    // DAILY: search from the second line for today's date
  FirstHeader,   // ENTIRE: header work on the first dated line
  BetweenCalls,  // after a batch was written
};

struct ScanState {
  ScanPhase phase = ScanPhase::DateSearch;
  std::string todayKey;         // DAILY: MM/DD/YY
  std::string firstHeaderLine;  // ENTIRE: the first dated line, where the scan begins
};

}  // namespace logtaly
