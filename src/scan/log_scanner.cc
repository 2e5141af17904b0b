#include "scan/log_scanner.h"

namespace logtaly {

// Not built yet: the scan hands over at once.
ScanStop scanLog(RunContext&) { return ScanStop::EndOfLog; }

}  // namespace logtaly
