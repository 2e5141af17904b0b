// SPDX-License-Identifier: MIT
// logtaly-view as a whole: reads the command line, shows the files in the
// chosen form (or the usage, or the version) and returns the exit status: 0 when every file was
// shown (or the user stopped at a prompt), 1 when a file could not be read (the others are still
// shown) or the output failed or the keys ended at a prompt, 2 for a usage error. Each failure is
// one line on the error output. Ctrl-C at a prompt throws InputEnded (interrupted) once the output
// is closed, for the program to end by SIGINT.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/pager.h"

namespace logtaly {

struct ViewServices {
  FileSystem& files;
  OutputFile& output;
  OutputFile& errors;
  Clock& clock;  // the date of an ANSI art file
  bool outputIsTerminal = false;
  // Keys for "-- more --"; null when no one can answer.
  Keyboard* pauseKeys = nullptr;
  // The rows of the terminal's window: a screenful is one less. 0 when the
  // view does not page (not a terminal, or its size unknown).
  int windowRows = 0;
  int windowColumns = 0;
  // Standard input as a file, for the FILE "-"; may be opened once.
  std::function<std::unique_ptr<InputFile>()> standardInput;
  // The user's pager for the terminal view on a terminal; null when none
  // can be asked for.
  Pager* pager = nullptr;
  // NO_COLOR is set (and not empty): --color=auto gives no colours.
  bool noColour = false;
};

int runViewer(const std::vector<std::string>& arguments, ViewServices& services);

}  // namespace logtaly
