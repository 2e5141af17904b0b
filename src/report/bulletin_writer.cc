#include "report/bulletin_writer.h"

namespace logtaly {

// Not built yet: the writing stage ends the run at once.
WriterResult writeBulletin(RunContext& run, bool) {
  run.files.closeAll();
  run.platform.screen.locate(12, 1);
  return WriterResult::RunEnded;
}

}  // namespace logtaly
