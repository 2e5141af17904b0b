// SPDX-License-Identifier: MIT
// logtaly: the executable. Builds the real platform and runs the program.
#include <unistd.h>

#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "app/leading_options.h"
#include "app/program.h"
#include "base/problem_line.h"
#include "errors/failure_hint.h"
#include "errors/notice_lines.h"
#include "platform/console/console.h"
#include "platform/console/terminal_signals.h"
#include "platform/held_lines.h"
#include "platform/keyboard.h"
#include "platform/posix/fd_line_output.h"
#include "platform/posix/os_error.h"
#include "platform/posix/out_of_memory.h"
#include "platform/posix/posix_files.h"
#include "platform/posix/system_clock.h"
#include "platform/posix/system_memory.h"
#include "platform/screen.h"

// Runs before every static initialiser of the program (priority 101 comes
// first): memory running out where no failure can be raised, even there,
// ends it with a line on standard error instead of an abort.
__attribute__((constructor(101))) static void endClearlyWhenMemoryRunsOut() {
  logtaly::installOutOfMemoryEnding("logtaly");
}

namespace logtaly {
namespace {

// A write to standard output that failed (osError not 0), on standard error.
void reportOutputFailure(int osError, LineOutput& errors) {
  if (osError != 0) errors.writeLine(problemLine("standard output", osErrorText(osError)));
}

}  // namespace
}  // namespace logtaly

int main(int argc, char** argv) {
  logtaly::FdLineOutput out(STDOUT_FILENO);
  logtaly::FdLineOutput standardError(STDERR_FILENO);
  logtaly::HeldLines errors(standardError);
  const logtaly::LeadingOptions options =
      logtaly::takeLeadingOptions(std::vector<std::string_view>(argv + 1, argv + argc));
  if (options.action != logtaly::OptionAction::Run) {
    const int status = logtaly::answerOption(options, out, errors);
    logtaly::reportOutputFailure(out.failure(), errors);
    return status;
  }
  logtaly::Screen screen;
  // The editor is drawn on a terminal even in a quiet run: it needs the user.
  const bool editor = logtaly::parseCommandLine(options.commandTail).editor;
  logtaly::Console console = logtaly::openConsole(screen, errors, {options.quiet, editor});
  if (console.drawnBesideStandardError) errors.hold();
  logtaly::SystemClock clock;
  logtaly::SystemMemory memory;
  logtaly::NoticeLines notices(errors);
  logtaly::PosixFileSystem files(logtaly::PosixFileSystem::LOCK_WAIT, &notices);
  logtaly::Platform platform{screen, *console.keyboard, clock, memory, files, errors};
  int status = 1;
  bool interrupted = false;
  logtaly::RunSummary summary;
  try {
    status = logtaly::runProgram(options.commandTail, platform, options.reportDay, &summary);
  } catch (const logtaly::InputEnded& ended) {
    // The input ended or the user pressed Ctrl-C: nothing more is written.
    status = 1;
    interrupted = ended.interrupted;
    // An editor session that ran out of keys says so, so a /C from cron (or
    // with a script cut short) is never a silent status 1.
    if (!interrupted) {
      errors.writeLine(
          "logtaly: the input ended before the form was complete; nothing was written");
      if (console.keysFromScript)
        errors.writeLine(logtaly::hintLine(logtaly::SCRIPTED_EDITOR_HINT));
    }
  }
  console.display->finish(status);
  if (console.summaryColumns > 0 && !interrupted) {
    // A terminal too narrow for the final screen: what the run did.
    for (const std::string& line : logtaly::runSummaryLines(summary, console.summaryColumns)) {
      out.writeLine(line);
    }
  }
  // The exit status still says whether the job was done.
  logtaly::reportOutputFailure(console.display->outputError(), errors);
  logtaly::reportOutputFailure(out.failure(), errors);
  errors.release();
  // Ctrl-C read as a key ends the program as the signal would have, so a
  // shell loop stops too.
  if (interrupted) logtaly::endByCtrlC();
  return status;
}
