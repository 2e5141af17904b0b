// SPDX-License-Identifier: MIT
// A display shows the screen model to the user: a real terminal, or plain text
// printed once at exit when standard output is not a terminal.
#pragma once

#include "platform/screen.h"

namespace logtaly {

class Display : public ScreenObserver {
 public:
  // Shows the screen as it is now; called before waiting for a key.
  virtual void present() = 0;
  // Shows the final screen and gives the terminal back as it was, its cursor
  // on the row below the screen's lowest text, so what the shell prints next
  // comes under it. Called once, on every way out, with the exit status.
  virtual void finish(int exitStatus) = 0;
  // The errno of a write to standard output that failed (the final screen
  // into a full disk, say), or 0; known after finish.
  virtual int outputError() const { return 0; }
};

}  // namespace logtaly
