// SPDX-License-Identifier: MIT
#include "platform/console/exit_text.h"

#include <unistd.h>

#include <cstring>

#include "platform/console/terminal_signals.h"

namespace logtaly {

namespace {

const char* g_exitText = "";

// Runs inside a signal handler: one write, nothing else.
void writeExitText() {
  const std::size_t size = std::strlen(g_exitText);
  if (::write(STDOUT_FILENO, g_exitText, size) < 0) { /* nothing more to do */
  }
}

}  // namespace

void installExitText(const char* text) {
  g_exitText = text;
  setFinalDraw(writeExitText);
  installExitHandlers();
}

}  // namespace logtaly
