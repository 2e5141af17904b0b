// Chooses the console devices: a terminal display when standard output is a
// terminal that holds the whole screen, a terminal keyboard when standard
// input is one, and the plain display and script keyboard otherwise.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/console/console.h"
#include "platform/console/terminal_display.h"
#include "platform/console/terminal_keyboard.h"
#include "platform/console/terminal_signals.h"
#include "platform/console/terminal_size.h"

namespace logtaly {

std::unique_ptr<Display> makePlainDisplay(const Screen& screen, bool quiet);
std::unique_ptr<Keyboard> makeScriptKeyboardOnStdin(Display& display);

namespace {

// A program started with a standard stream closed would give its number to
// the first file it opens, and later write the screen into that file.
void keepStandardStreamsOpen() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (::fcntl(fd, F_GETFD) < 0 && errno == EBADF) ::open("/dev/null", O_RDWR);
  }
}

// Whether the screen can be drawn on standard output. A terminal smaller than
// the screen would show it cut and scrolled, so it gets the plain text too.
// A window of 24 rows gets a screen of 24 rows.
bool drawOnTerminal(Screen& screen, LineOutput& errors, const ConsoleOptions& options) {
  if (!::isatty(STDOUT_FILENO)) return false;
  if (options.quiet && !options.interactive) return false;
  const std::optional<TerminalSize> size = terminalSize(STDOUT_FILENO);
  if (!size) return true;
  if (screenFits(*size)) {
    screen.setRows(size->rows);
    return true;
  }
  errors.writeLine("logtaly: the terminal is " + std::to_string(size->columns) + "x" +
                   std::to_string(size->rows) + ", smaller than 80x24;" +
                   " the final screen is printed as plain text at exit");
  return false;
}

}  // namespace

Console openConsole(Screen& screen, LineOutput& errors, const ConsoleOptions& options) {
  keepStandardStreamsOpen();
  Console console;
  if (drawOnTerminal(screen, errors, options)) {
    console.display = std::make_unique<TerminalDisplay>(screen, STDOUT_FILENO);
    console.drawnBesideStandardError = ::isatty(STDERR_FILENO) != 0;
  } else {
    console.display = makePlainDisplay(screen, options.quiet);
  }
  if (::isatty(STDIN_FILENO)) {
    console.keyboard = std::make_unique<TerminalKeyboard>(STDIN_FILENO, *console.display);
  } else {
    console.keyboard = makeScriptKeyboardOnStdin(*console.display);
  }
  screen.setObserver(console.display.get());
  installExitHandlers();
  return console;
}

}  // namespace logtaly
