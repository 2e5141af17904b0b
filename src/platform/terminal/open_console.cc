// Chooses the console devices: a terminal display when standard output is a
// terminal, a terminal keyboard when standard input is one, and the plain
// display and script keyboard otherwise.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/terminal/console.h"
#include "platform/terminal/terminal_display.h"
#include "platform/terminal/terminal_keyboard.h"
#include "platform/terminal/terminal_signals.h"

namespace logtaly {

std::unique_ptr<Display> makePlainDisplay(const Screen& screen);
std::unique_ptr<Keyboard> makeScriptKeyboardOnStdin(Display& display);

namespace {

// A program started with a standard stream closed would give its number to
// the first file it opens, and later write the screen into that file.
void keepStandardStreamsOpen() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (::fcntl(fd, F_GETFD) < 0 && errno == EBADF) ::open("/dev/null", O_RDWR);
  }
}

}  // namespace

Console openConsole(Screen& screen) {
  keepStandardStreamsOpen();
  Console console;
  if (::isatty(STDOUT_FILENO)) {
    console.display = std::make_unique<TerminalDisplay>(screen, STDOUT_FILENO);
  } else {
    console.display = makePlainDisplay(screen);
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
