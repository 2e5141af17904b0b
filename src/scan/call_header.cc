#include "scan/call_header.h"

namespace logtaly {

// Not built yet.
bool parseCallHeader(std::string_view, const std::string&, CallRecord&, LogStatistics&) {
  return false;
}
void classifySpeed(CallRecord&, LogStatistics&) {}
void lookUpMinutes(std::string_view, CallRecord&, ScanState&) {}

}  // namespace logtaly
