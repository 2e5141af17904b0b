// SPDX-License-Identifier: MIT
#include "errors/failure_ending.h"

#include <optional>
#include <string>

#include "base/named_steps.h"
#include "base/problem_line.h"
#include "base/step.h"
#include "errors/error_line.h"
#include "errors/error_log.h"
#include "errors/failure_line.h"

namespace logtaly {

namespace {

// The program has no /R: standard error names what does the job, for the
// CFG file the editor was started on.
std::string noRebuildOption(std::string_view cfgPath) {
  return " (there is no /R: run " + editorCommand(cfgPath, HintedEditorStart::Afresh) +
         " to answer every question afresh)";
}

// Not every failure has a line about a file; without one, nothing is written, not even an empty
// line.
void writeFileProblem(LineOutput& errors, const Failure& failure) {
  if (const std::optional<std::string> line = fileProblemLine(failure)) errors.writeLine(*line);
}

void writeLines(LineOutput& errors, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) errors.writeLine(line);
}

void writeHint(Platform& platform, TrapAction action, const Failure& failure,
               const HintContext& context) {
  if (const std::optional<std::string> hint =
          failureHint(platform.files, action, failure, context)) {
    platform.errors.writeLine(hintLine(*hint));
  }
}

}  // namespace

void endOnErrorLine(Platform& platform, const Failure& failure,
                    const std::function<void()>& closeFiles, const HintContext& context,
                    const std::vector<std::string>& whereLines,
                    const std::vector<RunFile>& others) {
  // The line below takes its number from failure.step, so passing this step does not change what
  // is reported.
  passStep(Step::ErrorTrap);
  // Built once, so the screen, the log and standard error carry the same time.
  const std::string line =
      errorLine(failure.errorCode, stepNumber(failure.step), platform.clock.now());
  platform.screen.writeLine(line);
  // Closing comes before the append, so the log is opened when the run's own files no longer hold
  // descriptors.
  closeFiles();
  // A failed append comes back as a value and does not stop the ending; its line waits until the
  // original failure is explained.
  const std::optional<Failure> logFailure = appendToErrorLog(platform.files, line, others);
  platform.errors.writeLine(failureLineForStandardError(line));
  writeFileProblem(platform.errors, failure);
  writeLines(platform.errors, whereLines);
  if (logFailure) writeFileProblem(platform.errors, *logFailure);
  // For this action the hint depends on the failure alone: a full disk with a known path, for
  // instance, gives "free space on the file system of" that path.
  writeHint(platform, TrapAction::LogErrorLine, failure, context);
}

void writeFailureMessage(Platform& platform, TrapAction action, std::string_view message,
                         const Failure& failure, const HintContext& context,
                         const std::vector<std::string>& whereLines) {
  std::string line = failureLineForStandardError(message);
  // Added after the conversion to UTF-8, so cfgPath goes out as it was given; for NIGHT.CFG the
  // command reads "logtaly /C /N NIGHT.CFG".
  if (action == TrapAction::ExistingCfgErrors) line += noRebuildOption(context.cfgPath);
  platform.errors.writeLine(line);
  writeFileProblem(platform.errors, failure);
  writeLines(platform.errors, whereLines);
  writeHint(platform, action, failure, context);
}

void writeResumedFailure(Platform& platform, TrapAction action, const Failure& failure,
                         const HintContext& context) {
  // No message line comes first here, and both calls may find nothing to say, so standard error
  // can stay untouched.
  writeFileProblem(platform.errors, failure);
  writeHint(platform, action, failure, context);
}

}  // namespace logtaly
