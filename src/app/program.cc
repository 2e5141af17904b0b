#include "app/program.h"

#include "app/command_line.h"
#include "app/report_run.h"
#include "editor/config_editor.h"
#include "base/step.h"

namespace logtaly {

int runProgram(std::string_view commandTail, Platform& platform) {
  passStep(0);
  const RunOptions options = parseCommandLine(commandTail);
  if (options.editor) return runConfigEditor(platform, options.newConfig);
  return runReport(platform, options);
}

}  // namespace logtaly
