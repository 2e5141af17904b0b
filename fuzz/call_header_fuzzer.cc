// parseCallHeader and classifySpeed on an arbitrary line, with local logons
// included and excluded. The only defined failure is code 6 in step 28 or 29
// (an origin or speed that never ends); a parsed header has a speed that
// classifySpeed either counts or replaces by "?????".
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/error_codes.h"
#include "fuzz_support.h"
#include "scan/call_header.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace logtaly;
  const std::string_view line = fuzz::asText(data, size);
  for (const LocalLogons localLogons : {LocalLogons::AsLocal, LocalLogons::LeftOut}) {
    CallRecord call;
    LogStatistics stats;
    bool parsed = false;
    const bool localForm = hasLocalForm(line);
    try {
      parsed = parseCallHeader(line, localLogons, call);
    } catch (const Failure& failure) {
      if (failure.errorCode != ERR_OVERFLOW || (failure.step != 28 && failure.step != 29)) {
        fuzz::undefinedOutcome("parseCallHeader failed", &failure);
      }
      continue;
    }
    if (!parsed) {
      if (localForm) fuzz::undefinedOutcome("local form found in a header given up");
      continue;
    }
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
