// SPDX-License-Identifier: MIT
// The console when standard output is not a terminal (or one too small for
// the screen, or a quiet run): nothing is drawn while the program runs; the
// final screen is printed once at exit as plain text. A quiet run never
// prints it: its failures are on standard error.
#include <unistd.h>

#include <cerrno>

#include "base/cp437.h"
#include "platform/console/console.h"
#include "platform/console/fixed_buffer.h"
#include "platform/console/script_keyboard.h"
#include "platform/console/terminal_mode.h"
#include "platform/console/terminal_signals.h"
#include "platform/posix/system_calls.h"

namespace logtaly {

// The text of plainScreenText, built without allocating.
void appendPlainScreenText(const Screen& screen, FixedBuffer& out) {
  int lastUsed = 0;
  int used[Screen::ROWS];
  for (int row = 1; row <= screen.rows(); ++row) {
    int end = Screen::COLUMNS;
    while (end > 0) {
      const unsigned char c = screen.cell(row, end).ch;
      if (c != ' ' && c != '\0') break;
      --end;
    }
    used[row - 1] = end;
    if (end > 0) lastUsed = row;
  }
  for (int row = 1; row <= lastUsed; ++row) {
    for (int column = 1; column <= used[row - 1]; ++column) {
      out.append(cp437ToUtf8(screen.cell(row, column).ch));
    }
    out.append('\n');
  }
}

std::string plainScreenText(const Screen& screen) {
  static FixedBuffer buffer;  // one screen's text; too big for the stack
  buffer.clear();
  appendPlainScreenText(screen, buffer);
  return std::string(buffer.view());
}

namespace {

// For the exit signal handlers: the same text, from fixed storage.
const Screen* g_plainScreen = nullptr;
FixedBuffer g_plainOutput;

void drawPlainScreenFromSignal() {
  if (g_plainScreen == nullptr) return;
  g_plainOutput.clear();
  appendPlainScreenText(*g_plainScreen, g_plainOutput);
  writeQuietly(STDOUT_FILENO, g_plainOutput.view());
}

class PlainDisplay : public Display {
 public:
  PlainDisplay(const Screen& screen, bool quiet) : screen_(screen), quiet_(quiet) {
    g_plainScreen = &screen;
    if (!quiet_) setFinalDraw(drawPlainScreenFromSignal);
  }
  ~PlainDisplay() override {
    setFinalDraw(nullptr);
    g_plainScreen = nullptr;
  }
  void screenChanged() override {}
  void beeped() override {}
  void present() override {}
  void finish(int /*exitStatus*/) override {
    if (finished_) return;
    finished_ = true;
    holdExitSignals();
    restoreTerminalMode();  // a terminal keyboard may have made stdin raw
    if (quiet_) return;
    outputError_ = writeQuietly(STDOUT_FILENO, plainScreenText(screen_));
  }
  int outputError() const override { return outputError_; }

 private:
  const Screen& screen_;
  const bool quiet_;  // nothing on standard output, whatever the end
  bool finished_ = false;
  int outputError_ = 0;
};

bool readStdin(std::string& chunk) {
  char buffer[4096];
  for (;;) {
    const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (got > 0) {
      chunk.assign(buffer, static_cast<std::size_t>(got));
      return true;
    }
    if (got < 0 && errno == EINTR) continue;
    return false;
  }
}

}  // namespace

std::unique_ptr<Display> makePlainDisplay(const Screen& screen, bool quiet) {
  return std::make_unique<PlainDisplay>(screen, quiet);
}

std::unique_ptr<Keyboard> makeScriptKeyboardOnStdin(Display& display) {
  // A script may come from a pipe that is slow to fill: show the screen
  // before waiting for it, as a terminal keyboard does.
  return std::make_unique<ScriptKeyboard>(std::string(), [&display](std::string& chunk) {
    display.present();
    return readStdin(chunk);
  });
}

}  // namespace logtaly
