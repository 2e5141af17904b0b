// SPDX-License-Identifier: MIT
// parseCallHeader and classifySpeed on an arbitrary line, with local logons
// included and excluded. Neither ever fails (a header that cannot be
// finished is given up); a parsed header has a speed that classifySpeed
// counts, keeps as an unlisted modem speed or replaces by "?????".
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "scan/call_header.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace logtaly;
  const std::string_view line = fuzz::asText(data, size);
  for (const LocalLogons localLogons : {LocalLogons::AsLocal, LocalLogons::LeftOut}) {
    CallRecord call;
    LogStatistics stats;
    bool parsed = false;
    try {
      parsed = parseCallHeader(line, localLogons, call);
    } catch (const Failure& failure) {
      fuzz::undefinedOutcome("parseCallHeader failed", &failure);
    }
    if (!parsed) continue;
    if (call.timeOn.size() > 5 || call.callDate.size() > 5 || call.callerName.empty()) {
      fuzz::undefinedOutcome("header fields out of shape");
    }
    if (call.callerName.size() + call.callerFrom.size() + call.connectSpeed.size() > size + 18) {
      fuzz::undefinedOutcome("header fields longer than the line");
    }
    const std::string speed = call.connectSpeed;
    try {
      classifySpeed(call, stats);
    } catch (const Failure& failure) {
      fuzz::undefinedOutcome("classifySpeed failed on fresh counters", &failure);
    }
    if (call.connectSpeed != speed && call.connectSpeed != "?????") {
      fuzz::undefinedOutcome("speed changed to something other than ?????");
    }
  }
  return 0;
}
