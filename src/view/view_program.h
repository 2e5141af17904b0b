// logtaly-view as a whole: reads the command line, shows the files in the
// chosen form and returns the exit status: 0 when every file was shown (or
// the user stopped at a prompt), 1 when a file could not be read (the others
// are still shown) or the output failed or Ctrl-C ended a prompt, 2 for a
// usage error. Each failure is one line on the error output.
#pragma once

#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/keyboard.h"

namespace logtaly {

struct ViewServices {
  FileSystem& files;
  OutputFile& output;
  OutputFile& errors;
  Clock& clock;  // the date of an ANSI art file
  bool outputIsTerminal = false;
  // Keys for "-- more --"; null when no one can answer.
  Keyboard* pauseKeys = nullptr;
};

int runViewer(const std::vector<std::string>& arguments, ViewServices& services);

}  // namespace logtaly
