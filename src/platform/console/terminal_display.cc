// SPDX-License-Identifier: MIT
#include "platform/console/terminal_display.h"

#include <csignal>
#include <string>

#include "platform/console/console.h"
#include "platform/console/frame_timer.h"
#include "platform/console/terminal_mode.h"
#include "platform/console/terminal_signals.h"
#include "platform/posix/system_calls.h"

namespace logtaly {

namespace {

// For the exit signal handlers, which draw the final screen from scratch.
const Screen* g_screen = nullptr;
int g_fd = -1;
volatile std::sig_atomic_t g_anyFrameSent = 0;
volatile std::sig_atomic_t g_windowTooSmall = 0;
TerminalFrame g_finalFrame;
FixedBuffer g_finalOutput;

void appendEnding(TerminalFrame& frame, const Screen& screen, FixedBuffer& out) {
  out.append(RESET_STYLE);
  appendExitPosition(frame, screen, out);
  out.append(SHOW_CURSOR);
}

// Runs in a signal handler. The terminal may hold any part of the last frame,
// or a cut escape sequence (an ESC starts a new one, ending it), so every cell
// is sent again.
void drawFinalScreenFromSignal() {
  if (g_screen == nullptr) return;
  g_finalOutput.clear();
  if (g_windowTooSmall) {
    g_finalOutput.append(CLEAR_TERMINAL);
    appendPlainScreenText(*g_screen, g_finalOutput);
    writeQuietly(g_fd, g_finalOutput.view());
    return;
  }
  g_finalFrame.drawn = g_anyFrameSent != 0;
  appendAllCells(g_finalFrame, *g_screen, g_finalOutput);
  appendEnding(g_finalFrame, *g_screen, g_finalOutput);
  writeQuietly(g_fd, g_finalOutput.view());
}

}  // namespace

// Asked for while the window is below 80x24.
constexpr const char* WINDOW_TOO_SMALL = "logtaly: make the window at least 80x24 (it is ";

TerminalDisplay::TerminalDisplay(const Screen& screen, int fd, WindowSize windowSize)
    : screen_(screen), fd_(fd), windowSize_(windowSize) {
  g_screen = &screen;
  g_fd = fd;
  g_windowTooSmall = 0;
  if (const std::optional<TerminalSize> size = windowSize_(fd_)) shown_.rows = size->rows;
  setFinalDraw(drawFinalScreenFromSignal);
  startFrameTimer();
}

TerminalDisplay::~TerminalDisplay() {
  stopFrameTimer();
  setFinalDraw(nullptr);
  g_screen = nullptr;
}

void TerminalDisplay::screenChanged() {
  if (frameDue() && !finished_) {
    composeFrame();
    send();
    armFrameTimer();
  }
}

void TerminalDisplay::beeped() {
  bellPending_ = true;
  screenChanged();
}

void TerminalDisplay::composeFrame(bool everyCell) {
  out_.clear();
  // Typed characters echoed outside raw mode may have moved the cursor.
  shown_.row = 0;
  shown_.column = 0;
  if (cursorVisible_) out_.append(HIDE_CURSOR);
  const std::size_t before = out_.size();
  takeRedrawRequest();
  if (tooSmall_) {
    out_.clear();
    if (!shown_.drawn) {
      // The line asking for a larger window, once per change of size; the
      // model is not drawn until a redraw in a large enough window.
      shown_.drawn = true;
      const std::optional<TerminalSize> size = windowSize_(fd_);
      out_.append(CLEAR_TERMINAL);
      out_.append(WINDOW_TOO_SMALL);
      out_.appendNumber(size ? size->columns : 0);
      out_.append('x');
      out_.appendNumber(size ? size->rows : 0);
      out_.append(')');
      out_.append(SHOW_CURSOR);
      cursorVisible_ = true;
    }
  } else if (everyCell) {
    appendAllCells(shown_, screen_, out_);
  } else {
    appendChangedCells(shown_, screen_, out_);
  }
  if (tooSmall_) {
    // The cursor stays after the line.
  } else if (out_.size() == before) {
    out_.clear();  // nothing changed: leave the cursor alone
  } else {
    cursorVisible_ = false;
  }
  if (bellPending_) {
    out_.append(BELL);
    bellPending_ = false;
  }
}

void TerminalDisplay::takeRedrawRequest() {
  if (!g_redrawAll) return;
  g_redrawAll = 0;
  shown_.drawn = false;
  checkWindow();
}

void TerminalDisplay::checkWindow() {
  const std::optional<TerminalSize> size = windowSize_(fd_);
  tooSmall_ = size && !screenFits(*size);
  g_windowTooSmall = tooSmall_ ? 1 : 0;
  shown_.rows = size ? size->rows : Screen::ROWS;
}

void TerminalDisplay::send() {
  if (broken_ || out_.size() == 0) return;
  // A terminal that refuses output for good is not written again.
  if (writeQuietly(fd_, out_.view()) != 0) broken_ = true;
  g_anyFrameSent = 1;
}

void TerminalDisplay::present() {
  if (finished_) return;
  composeFrame();
  if (tooSmall_) {
    send();
    return;
  }
  appendCursorMove(shown_, screen_.cursorRow(), screen_.cursorColumn(), out_);
  out_.append(SHOW_CURSOR);
  cursorVisible_ = true;
  send();
  armFrameTimer();
}

void TerminalDisplay::finish(int /*exitStatus*/) {
  if (finished_) return;
  finished_ = true;
  holdExitSignals();
  stopFrameTimer();
  takeRedrawRequest();
  if (tooSmall_) {
    // The window cannot take the screen: its text, plainly, in place of the
    // line that asked for a larger window.
    out_.clear();
    out_.append(CLEAR_TERMINAL);
    appendPlainScreenText(screen_, out_);
    send();
    restoreTerminalMode();
    return;
  }
  // Every cell once more: whatever else reached the terminal (characters
  // echoed while a report ran, another program's message) is drawn over.
  composeFrame(true);
  appendEnding(shown_, screen_, out_);
  cursorVisible_ = true;
  send();
  restoreTerminalMode();
}

}  // namespace logtaly
