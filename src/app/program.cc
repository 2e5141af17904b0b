// SPDX-License-Identifier: MIT
#include "app/program.h"

#include "app/command_line.h"
#include "app/report_run.h"
#include "base/step.h"
#include "editor/config_editor.h"

namespace logtaly {

// Parses the command text, then hands over to the editor or the report; the day is set after
// parsing because parseCommandLine never sees it, and editor runs leave summary untouched.
int runProgram(std::string_view commandTail, Platform& platform, const ReportDay& reportDay,
               RunSummary* summary) {
  passStep(Step::Start);
  RunOptions options = parseCommandLine(commandTail);
  options.reportDay = reportDay;
  if (options.editor) return runConfigEditor(platform, options.newConfig, options.cfgPath);
  return runReport(platform, options, summary);
}

}  // namespace logtaly
