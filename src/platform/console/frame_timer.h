// SPDX-License-Identifier: MIT
// The pace of terminal frames. The screen changes on every write, up to once
// per log line, so the display must not look at the clock per change. A
// one-shot interval timer (SIGALRM) raises a flag when the next frame is due;
// a change reads the flag, which costs one memory load. The timer is armed
// after each frame, so an idle program gets no signals.
//
// A change of the terminal's size (SIGWINCH), or going on after being stopped
// (SIGCONT, when the shell may have written on the screen), asks for a frame
// at once and for a full redraw, since the terminal may have moved or lost
// what it showed.
#pragma once

#include <csignal>

namespace logtaly {

// At most this many frames a second.
constexpr int FRAMES_PER_SECOND = 30;

extern volatile std::sig_atomic_t g_frameDue;
extern volatile std::sig_atomic_t g_redrawAll;

// Installs the signal handlers; the first frame is due at once.
void startFrameTimer();
// Starts the wait for the next frame; the flag is lowered.
void armFrameTimer();
void stopFrameTimer();

inline bool frameDue() { return g_frameDue != 0; }
// A full redraw was asked for (the window changed) and not yet drawn.
inline bool redrawPending() { return g_redrawAll != 0; }

}  // namespace logtaly
