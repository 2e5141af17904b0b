// SPDX-License-Identifier: MIT
#include "platform/console/terminal_signals.h"

#include <signal.h>
#include <unistd.h>

#include <exception>

#include "base/cp437.h"
#include "platform/console/terminal_mode.h"
#include "platform/posix/pending_files.h"

namespace logtaly {

namespace {

constexpr int EXIT_SIGNALS[] = {SIGINT, SIGTERM, SIGHUP};

FinalDraw g_finalDraw = nullptr;
std::terminate_handler g_previousTerminate = nullptr;

void leaveTerminal() noexcept {
  removePendingTemporaryFiles();
  restoreTerminalMode();
  if (g_finalDraw != nullptr) g_finalDraw();
}

void onExitSignal(int) {
  leaveTerminal();
  ::_exit(1);
}

void onTerminate() {
  holdExitSignals();
  leaveTerminal();
  if (g_previousTerminate != nullptr) g_previousTerminate();
  ::_exit(1);
}

}  // namespace

void setFinalDraw(FinalDraw draw) { g_finalDraw = draw; }

void installExitHandlers() {
  // The glyph table is built on first use; build it now, not in a handler.
  cp437ToUtf8(0);
  struct sigaction action {};
  action.sa_handler = onExitSignal;
  sigemptyset(&action.sa_mask);
  for (int signal : EXIT_SIGNALS) sigaddset(&action.sa_mask, signal);
  for (int signal : EXIT_SIGNALS) {
    // A signal the caller chose to ignore (nohup, a scheduler) stays ignored.
    struct sigaction old {};
    ::sigaction(signal, nullptr, &old);
    if (old.sa_handler != SIG_IGN) ::sigaction(signal, &action, nullptr);
  }
  // A write to a pipe whose reader has gone, or past the file size limit,
  // fails as a write (and goes through the error trap) instead of killing
  // the program without a word.
  ::signal(SIGPIPE, SIG_IGN);
  ::signal(SIGXFSZ, SIG_IGN);
  g_previousTerminate = std::set_terminate(onTerminate);
}

void holdExitSignals() {
  sigset_t held;
  sigemptyset(&held);
  for (int signal : EXIT_SIGNALS) sigaddset(&held, signal);
  ::sigprocmask(SIG_BLOCK, &held, nullptr);
}

}  // namespace logtaly
