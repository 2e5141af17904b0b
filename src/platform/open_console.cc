/*
 * Joins the plain display and the script keyboard into one console.
 */
#include <unistd.h>

#include "platform/console.h"

namespace logtaly {

std::unique_ptr<Display> makePlainDisplay(const Screen& screen);
std::unique_ptr<Keyboard> makeScriptKeyboardOnStdin();

Console openConsole(Screen& screen) {
  Console console;
  console.display = makePlainDisplay(screen);
  console.keyboard = makeScriptKeyboardOnStdin();
  // The console keeps ownership; the screen gets a plain pointer.
  screen.setObserver(console.display.get());
  return console;
}

}  // namespace logtaly
