// SPDX-License-Identifier: MIT
// The display of the line-mode editor, for a terminal too small for the
// screen or one that cannot draw it (TERM=dumb): no escapes, no colours; the
// screen's texts come out as lines, in the order of their rows, as the
// program goes on. Before each key is awaited, every row that changed since
// the last time is printed as one line (its text without the frame's edges
// and bars, without the blanks around it; a row left blank prints nothing),
// and the row of the cursor as a prompt, without a line end: what was written
// there since the cursor was put on it, up to the cursor, so the user types
// after it (a key awaited at the start of an empty row keeps the line above
// open instead). A row that only grew after the prompt (a key's echo) gets
// just the rest. The bell rings at once.
//
// A line typed at a prompt is echoed through typing() as it is edited, with
// only a carriage return, blanks and backspaces to move the terminal's cursor
// (so even a dumb terminal shows it right); lineEntered() ends its line, and
// that row counts as shown.
#pragma once

#include <array>
#include <string>

#include "platform/console/display.h"
#include "platform/typed_line.h"

namespace logtaly {

class LineDisplay : public Display {
 public:
  // Prints on the terminal `fd`; registers the final line end for the exit
  // signal handlers. Only one may exist at a time.
  LineDisplay(const Screen& screen, int fd);
  ~LineDisplay() override;
  LineDisplay(const LineDisplay&) = delete;
  LineDisplay& operator=(const LineDisplay&) = delete;

  void screenChanged() override {}
  void beeped() override;
  void present() override;
  // Prints what changed since the last prompt, every row as a whole line.
  void finish(int exitStatus) override;

  // Shows `line` (CP437), the line being typed at the prompt, with the
  // terminal's cursor before its character `cursor`. A line too wide for the
  // window shows the part around the cursor.
  void typing(std::string_view line, std::size_t cursor);
  // The line typed at the prompt has ended: prints its line end.
  void lineEntered();

 private:
  // Prints the changed rows; the cursor's row as a prompt when `prompt`.
  void printChanges(bool prompt);
  // The text of `row` from `start` to `end` (exclusive) without frame cells
  // or leading blanks, as UTF-8; trailing blanks dropped unless `keepTail`.
  std::string rowLine(int row, int start, int end, bool keepTail) const;
  // Moves what was shown up with the screen's scrolls since the last time.
  void followScrolls();
  void endLine(std::string& out);

  const Screen& screen_;
  const int fd_;
  std::array<std::string, Screen::ROWS + 1> shown_;  // the row texts shown, by row
  unsigned long scrolls_ = 0;
  bool midLine_ = false;  // a prompt stands on the terminal's line
  int promptRow_ = 0;
  std::string prompt_;
  // The line being typed: the part of it shown, and how many columns of it
  // the terminal shows.
  TypedWindow typed_;
  std::size_t typedShown_ = 0;
  bool finished_ = false;
};

}  // namespace logtaly
