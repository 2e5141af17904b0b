// SPDX-License-Identifier: MIT
#include "platform/console/terminal_signals.h"

#include <signal.h>
#include <unistd.h>

#include <exception>

#include "base/cp437.h"
#include "platform/console/terminal_mode.h"
#include "platform/posix/out_of_memory.h"
#include "platform/posix/pending_files.h"

namespace logtaly {

namespace {

constexpr int EXIT_SIGNALS[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

FinalDraw g_finalDraw = nullptr;

void leaveTerminal() noexcept {
  removePendingTemporaryFiles();
  restoreTerminalMode();
  if (g_finalDraw != nullptr) g_finalDraw();
}

void onExitSignal(int signal) {
  leaveTerminal();
  endBySignal(signal);
}

// In place of the runtime's own handler, which would abort (SIGABRT, and a
// core file) after its message: the same cleaning up as for a signal, then
// one line on standard error and status 1.
void onTerminate() {
  holdExitSignals();
  leaveTerminal();
  endOnTerminate();
}

}  // namespace

FinalDraw setFinalDraw(FinalDraw draw) {
  const FinalDraw before = g_finalDraw;
  g_finalDraw = draw;
  return before;
}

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
  std::set_terminate(onTerminate);
}

void holdExitSignals() {
  sigset_t held;
  sigemptyset(&held);
  for (int signal : EXIT_SIGNALS) sigaddset(&held, signal);
  ::sigprocmask(SIG_BLOCK, &held, nullptr);
}

namespace {

// The signal's default action, and the signal no longer blocked.
void defaultActionFor(int signal) {
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  ::sigaction(signal, &fallback, nullptr);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal);
  ::sigprocmask(SIG_UNBLOCK, &only, nullptr);
}

}  // namespace

void endBySignal(int signal) {
  defaultActionFor(signal);
  ::raise(signal);
  // Only a signal whose default is to go on would come back (none of ours).
  ::_exit(128 + signal);
}

void endByCtrlC() {
  defaultActionFor(SIGINT);
  // A signal sent to a group the sender is in reaches the sender before
  // kill returns.
  ::kill(0, SIGINT);
  endBySignal(SIGINT);
}

}  // namespace logtaly
