// SPDX-License-Identifier: MIT
// Chooses the console devices: a terminal display when standard output is a
// terminal that holds the whole screen, a terminal keyboard when standard
// input is one, the line display and keyboard for the editor on a terminal
// that cannot hold the screen, and the plain display and script keyboard
// otherwise (printing nothing for a report run on a narrow terminal, whose
// program prints its outcome itself).
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/console/console.h"
#include "platform/console/line_display.h"
#include "platform/console/line_keyboard.h"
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

enum class ConsoleKind {
  Screen,   // the screen drawn on the terminal
  Lines,    // the editor's questions one per line on the terminal
  Plain,    // nothing drawn; the final screen printed as plain text at exit
  Summary,  // nothing drawn or printed; the program prints its own lines
};

// How standard output shows the program. A terminal smaller than 80x24 would
// show the screen cut and scrolled, and a dumb terminal cannot place text:
// the editor asks there line by line (when the keys come from the terminal),
// a report run prints its final screen as plain text at exit. A window of 24
// rows gets a screen of 24 rows.
ConsoleKind chooseConsole(Screen& screen, LineOutput& errors, const ConsoleOptions& options) {
  if (!::isatty(STDOUT_FILENO)) return ConsoleKind::Plain;
  if (options.quiet && !options.interactive) return ConsoleKind::Plain;
  const char* term = std::getenv("TERM");
  const bool dumb = term != nullptr && std::string_view(term) == "dumb";
  const std::optional<TerminalSize> size = terminalSize(STDOUT_FILENO);
  // Lines of 80 columns would wrap into a mess: a report run says what it
  // did in lines that fit.
  if (!options.interactive && size && size->columns < Screen::COLUMNS) return ConsoleKind::Summary;
  if (!dumb && (!size || screenFits(*size))) {
    if (size) screen.setRows(size->rows);
    return ConsoleKind::Screen;
  }
  const bool lines = options.interactive && ::isatty(STDIN_FILENO);
  std::string note = "logtaly: the terminal ";
  if (dumb) {
    note += "(TERM=dumb) cannot draw the screen;";
  } else {
    note += "is " + std::to_string(size->columns) + "x" + std::to_string(size->rows) +
            ", smaller than 80x24;";
  }
  note += lines ? " the questions are asked one per line"
                : " the final screen is printed as plain text at exit";
  errors.writeLine(note);
  return lines ? ConsoleKind::Lines : ConsoleKind::Plain;
}

}  // namespace

Console openConsole(Screen& screen, LineOutput& errors, const ConsoleOptions& options) {
  keepStandardStreamsOpen();
  Console console;
  const ConsoleKind kind = chooseConsole(screen, errors, options);
  switch (kind) {
    case ConsoleKind::Screen:
      console.display = std::make_unique<TerminalDisplay>(screen, STDOUT_FILENO);
      console.drawnBesideStandardError = ::isatty(STDERR_FILENO) != 0;
      break;
    case ConsoleKind::Lines: {
      auto display = std::make_unique<LineDisplay>(screen, STDOUT_FILENO);
      console.keyboard = std::make_unique<LineKeyboard>(STDIN_FILENO, *display);
      console.display = std::move(display);
      break;
    }
    case ConsoleKind::Plain:
      console.display = makePlainDisplay(screen, options.quiet);
      break;
    case ConsoleKind::Summary:
      console.display = makePlainDisplay(screen, true);
      console.summaryColumns = terminalSize(STDOUT_FILENO)->columns;
      break;
  }
  if (console.keyboard) {
    // The line keyboard, chosen with its display.
  } else if (::isatty(STDIN_FILENO)) {
    console.keyboard = std::make_unique<TerminalKeyboard>(STDIN_FILENO, *console.display);
  } else {
    console.keyboard = makeScriptKeyboardOnStdin(*console.display);
    console.keysFromScript = true;
  }
  // A plain display draws nothing before the end (its final screen, at exit
  // or from a signal, is read from the screen itself): the screen need not
  // tell it of every change.
  if (kind != ConsoleKind::Plain) screen.setObserver(console.display.get());
  installExitHandlers();
  return console;
}

}  // namespace logtaly
