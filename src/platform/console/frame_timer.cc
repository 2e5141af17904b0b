// SPDX-License-Identifier: MIT
#include "platform/console/frame_timer.h"

#include <sys/time.h>

namespace logtaly {

volatile std::sig_atomic_t g_frameDue = 1;
volatile std::sig_atomic_t g_redrawAll = 0;

namespace {

void onAlarm(int) { g_frameDue = 1; }

void onResize(int) {
  g_redrawAll = 1;
  g_frameDue = 1;
}

void setTimer(long microseconds) {
  itimerval timer{};
  // The interval stays zero, so 33333 microseconds (1000000 / 30) gives one alarm, and 0 cancels a
  // pending one.
  timer.it_value.tv_usec = microseconds;
  ::setitimer(ITIMER_REAL, &timer, nullptr);
}

void install(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  // Restarted, so a frame signal never fails a read or write of a file.
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  ::sigaction(signal, &action, nullptr);
}

}  // namespace

void startFrameTimer() {
  install(SIGALRM, onAlarm);
  install(SIGWINCH, onResize);
  install(SIGCONT, onResize);
  g_frameDue = 1;
}

void armFrameTimer() {
  // Lowered before arming, or an alarm arriving in between would be erased and its frame lost.
  g_frameDue = 0;
  setTimer(1000000 / FRAMES_PER_SECOND);
}

void stopFrameTimer() { setTimer(0); }

}  // namespace logtaly
