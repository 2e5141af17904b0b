// SPDX-License-Identifier: MIT
#include "errors/failure_ending.h"

#include <optional>
#include <string>

#include "base/named_steps.h"
#include "base/problem_line.h"
#include "base/step.h"
#include "config/cfg_layout.h"
#include "config/line_ends.h"
#include "errors/error_line.h"
#include "errors/error_log.h"
#include "errors/failure_line.h"

namespace logtaly {

namespace {

// The program has no /R: standard error names what does the job.
constexpr std::string_view NO_REBUILD_OPTION =
    " (there is no /R: run logtaly /C /N to answer every question afresh)";

void writeFileProblem(LineOutput& errors, const Failure& failure) {
  if (const std::optional<std::string> line = fileProblemLine(failure)) errors.writeLine(*line);
}

void writeLines(LineOutput& errors, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) errors.writeLine(line);
}

}  // namespace

void endOnErrorLine(Platform& platform, const Failure& failure,
                    const std::function<void()>& closeFiles,
                    const std::vector<std::string>& whereLines,
                    const std::vector<RunFile>& others) {
  passStep(Step::ErrorTrap);
  const std::string line =
      errorLine(failure.errorCode, stepNumber(failure.step), platform.clock.now());
  platform.screen.writeLine(line);
  closeFiles();
  const std::optional<Failure> logFailure = appendToErrorLog(platform.files, line, others);
  platform.errors.writeLine(failureLineForStandardError(line));
  writeFileProblem(platform.errors, failure);
  writeLines(platform.errors, whereLines);
  if (logFailure) writeFileProblem(platform.errors, *logFailure);
}

void writeFailureMessage(Platform& platform, TrapAction action, std::string_view message,
                         std::string_view cfgPath, const Failure& failure,
                         const std::vector<std::string>& whereLines) {
  std::string line = failureLineForStandardError(message);
  if (action == TrapAction::ExistingCfgErrors) line += NO_REBUILD_OPTION;
  platform.errors.writeLine(line);
  writeFileProblem(platform.errors, failure);
  writeLines(platform.errors, whereLines);
  if (action == TrapAction::BadInputFilename) {
    if (const std::optional<std::string> hint = optionsFirstHint(cfgPath)) {
      platform.errors.writeLine(*hint);
    }
  }
  const bool cfgNotLoaded =
      action == TrapAction::ConfigProblems || action == TrapAction::ExistingCfgErrors;
  if (!cfgNotLoaded) return;
  if (const std::optional<CfgLayoutProblem> problem = cfgLayoutProblem(platform.files, cfgPath)) {
    platform.errors.writeLine(cfgLayoutHint(cfgPath, *problem));
  }
  if (hasBareLineFeeds(platform.files, cfgPath)) {
    platform.errors.writeLine(bareLineFeedsHint(cfgPath));
  }
}

std::optional<std::string> optionsFirstHint(std::string_view cfgPath) {
  for (std::size_t at = 0; at < cfgPath.size(); ++at) {
    if (cfgPath[at] != '-' || (at > 0 && cfgPath[at - 1] != ' ')) continue;
    const std::size_t end = cfgPath.find(' ', at);
    const std::string_view word =
        cfgPath.substr(at, end == std::string_view::npos ? end : end - at);
    return "logtaly: \"" + std::string(word) +
           "\" was read as part of the CFG file's name: options come first, as in logtaly -q "
           "NIGHT.CFG /O";
  }
  return std::nullopt;
}

}  // namespace logtaly
