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
#pragma once

#include "platform/console/display.h"
#include "platform/console/fixed_buffer.h"
#include "platform/console/terminal_renderer.h"

namespace logtaly {

class TerminalDisplay : public Display {
 public:
  // Draws on the terminal `fd` and registers the final screen for the exit
  // signal handlers. Only one may exist at a time.
  TerminalDisplay(const Screen& screen, int fd);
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

  const Screen& screen_;
  const int fd_;
  TerminalFrame shown_;
  FixedBuffer out_;
  bool cursorVisible_ = true;
  bool bellPending_ = false;
  bool finished_ = false;
  bool broken_ = false;  // the terminal refused output; stop drawing
};

}  // namespace logtaly
