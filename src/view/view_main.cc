// SPDX-License-Identifier: MIT
// logtaly-view: the executable. Builds the real platform and runs the viewer.
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/console/exit_text.h"
#include "platform/console/pager_process.h"
#include "platform/console/prompt_keyboard.h"
#include "platform/console/terminal_signals.h"
#include "platform/console/terminal_size.h"
#include "platform/posix/posix_files.h"
#include "platform/posix/standard_streams.h"
#include "platform/posix/system_clock.h"
#include "view/view_program.h"

namespace {

// Written when the viewer is stopped from outside: cancel an escape sequence
// cut short, reset the colours, end the line.
constexpr const char* EXIT_TEXT = "\x18\x1b[0m\n";

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  logtaly::PosixFileSystem files;
  logtaly::SystemClock clock;
  const std::unique_ptr<logtaly::OutputFile> output = logtaly::openStandardOutput();
  const std::unique_ptr<logtaly::OutputFile> errors = logtaly::openStandardError();
  const bool onTerminal = logtaly::standardOutputIsTerminal();
  logtaly::PromptKeyboard keys;
  if (onTerminal) logtaly::installExitText(EXIT_TEXT);
  // A "-- more --" prompt needs someone at a terminal to answer it.
  logtaly::Keyboard* pauseKeys = onTerminal && logtaly::standardInputIsTerminal() ? &keys : nullptr;
  logtaly::ViewServices services{
      files, *output, *errors, clock, onTerminal, pauseKeys, 0, 0, logtaly::openStandardInput};
  if (const auto size = logtaly::terminalSize(STDOUT_FILENO); size && onTerminal) {
    services.windowRows = size->rows;
    services.windowColumns = size->columns;
  }
  // The pager reads its keys from the terminal, whatever standard input is.
  logtaly::PagerProcess pager;
  if (onTerminal) services.pager = &pager;
  const char* noColour = std::getenv("NO_COLOR");
  services.noColour = noColour != nullptr && *noColour != '\0';
  try {
    return logtaly::runViewer(arguments, services);
  } catch (const logtaly::InputEnded&) {
    // Ctrl-C at a prompt, read as a key: the program ends as the signal
    // would have ended it, so a shell loop stops too.
    logtaly::endByCtrlC();
  }
}
