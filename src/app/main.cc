// logtaly: the executable. Builds the real platform and runs the program.
#include <string>

#include "app/program.h"
#include "platform/posix/system_clock.h"
#include "platform/terminal/console.h"
#include "platform/keyboard.h"
#include "platform/posix/system_memory.h"
#include "platform/posix/posix_files.h"
#include "platform/screen.h"

int main(int argc, char** argv) {
  std::string commandTail;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) commandTail += ' ';
    commandTail += argv[i];
  }
  logtaly::Screen screen;
  logtaly::Console console = logtaly::openConsole(screen);
  logtaly::SystemClock clock;
  logtaly::SystemMemory memory;
  logtaly::PosixFileSystem files;
  logtaly::Platform platform{screen, *console.keyboard, clock, memory, files};
  int status = 1;
  try {
    status = logtaly::runProgram(commandTail, platform);
  } catch (const logtaly::InputEnded&) {
    // The input ended or the user pressed Ctrl-C: nothing more is written.
    status = 1;
  }
  console.display->finish();
  return status;
}
