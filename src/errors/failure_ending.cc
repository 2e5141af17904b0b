/*
 * Carries a decided failure to its outlets: the screen, the error log and standard error.
 */
#include "errors/failure_ending.h"

#include <string>

#include "base/named_steps.h"
#include "base/step.h"
#include "config/line_ends.h"
#include "errors/error_line.h"
#include "errors/error_log.h"
#include "errors/failure_line.h"

namespace logtaly {

void endOnErrorLine(Platform& platform, const Failure& failure,
                    const std::function<void()>& closeFiles) {
  passStep(STEP_ERROR_TRAP);
  // Built once, so all three outlets show the same time. The step comes from the failure itself,
  // so passing the trap's step just before does not change it.
  const std::string line = errorLine(failure.errorCode, failure.step, platform.clock.now());
  platform.screen.writeLine(line);
  closeFiles();
  appendToErrorLog(platform.files, line);
  platform.errors.writeLine(failureLineForStandardError(line));
}

void writeFailureMessage(Platform& platform, TrapAction action, std::string_view message,
                         std::string_view cfgPath) {
  platform.errors.writeLine(failureLineForStandardError(message));
  const bool cfgNotLoaded =
      action == TrapAction::ConfigProblems || action == TrapAction::ExistingCfgErrors;
  // The file is looked at again only for the two actions that blame its contents.
  if (cfgNotLoaded && hasBareLineFeeds(platform.files, cfgPath)) {
    platform.errors.writeLine(bareLineFeedsHint(cfgPath));
  }
}

}  // namespace logtaly
