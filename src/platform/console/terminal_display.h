// SPDX-License-Identifier: MIT
// The display on a real terminal: the screen model drawn with ANSI escapes on
// the terminal's normal screen, 80x25 at the top left.
//
// Frames are paced by the frame timer: a change only reads a flag, and when a
// frame is due the cells that changed since the last one are sent in one
// write. present() and finish() always send a frame. Between frames the
// terminal cursor is hidden; present() shows it where the model's cursor is,
// for the user typing an answer. finish() sends every cell once more, so the
// final screen is the model even if something else wrote on the terminal,
// and leaves the cursor under the screen's lowest text (the model's own
// cursor is not moved). A change of the window's size redraws every cell.
//
// A window shrunk below 80x24 while the program runs shows one line that asks
// for a larger window, and nothing else, until it is large enough again: then
// the whole screen is drawn anew. The model goes on changing meanwhile, so
// nothing typed is lost. A program that ends while the window is too small
// prints its final screen as plain text.
#pragma once

#include <optional>

#include "platform/console/display.h"
#include "platform/console/fixed_buffer.h"
#include "platform/console/terminal_renderer.h"
#include "platform/console/terminal_size.h"

namespace logtaly {

class TerminalDisplay : public Display {
 public:
  using WindowSize = std::optional<TerminalSize> (*)(int fd);

  // Draws on the terminal `fd` and registers the final screen for the exit
  // signal handlers. Only one may exist at a time. `windowSize` tells the
  // window's size, at the start and after each change of it.
  TerminalDisplay(const Screen& screen, int fd, WindowSize windowSize = terminalSize);
  ~TerminalDisplay() override;
  TerminalDisplay(const TerminalDisplay&) = delete;
  TerminalDisplay& operator=(const TerminalDisplay&) = delete;

  void screenChanged() override;
  // The bell goes out with the next frame, once however many beeps came.
  void beeped() override;
  void present() override;
  void finish(int exitStatus) override;

 private:
  // Starts a frame in out_: the changed cells (or all of them) and the bell.
  void composeFrame(bool everyCell = false);
  void send();
  // After a change of the window's size: whether the screen fits (the rows
  // it draws set to the window's), or the line asking for a larger window.
  void checkWindow();
  // After a resize or a return from a stop: the whole frame is to be drawn
  // anew, for the window's size as it is now.
  void takeRedrawRequest();

  const Screen& screen_;
  const int fd_;
  const WindowSize windowSize_;
  bool tooSmall_ = false;  // the window is below 80x24: nothing is drawn
  TerminalFrame shown_;
  FixedBuffer out_;
  bool cursorVisible_ = true;
  bool bellPending_ = false;
  bool finished_ = false;
  bool broken_ = false;  // the terminal refused output; stop drawing
};

}  // namespace logtaly
