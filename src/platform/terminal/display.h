// A display shows the screen model to the user: a real terminal, or plain text
// printed once at exit when standard output is not a terminal.
#pragma once

#include "platform/screen.h"

namespace logtaly {

class Display : public ScreenObserver {
 public:
  // Shows the screen as it is now; called before waiting for a key.
  virtual void present() = 0;
  // Shows the final screen, leaves the cursor where the screen's cursor is and
  // gives the terminal back as it was. Called once, on every way out.
  virtual void finish() = 0;
};

}  // namespace logtaly
