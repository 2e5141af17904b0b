#include "config/editor/config_editor.h"

namespace logtaly {

// Not built yet.
int runConfigEditor(Platform&, bool) { return 1; }

}  // namespace logtaly
