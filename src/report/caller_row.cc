#include "report/caller_row.h"

namespace logtaly {

// Not built yet.
RowLimit composeCallerRow(RunContext&, std::string_view) { return RowLimit::Continue; }

}  // namespace logtaly
