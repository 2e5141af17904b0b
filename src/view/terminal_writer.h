// SPDX-License-Identifier: MIT
// The view for a terminal: the files written as the BBS would show them, the
// CP437 bytes as their Unicode glyphs in UTF-8 (the control bytes as the PC's
// pictures of them, so no byte of a file reaches the terminal as a control
// character) and the colour codes as SGR escapes in the 16 ANSI colours (or
// no escape at all without colours).
//
// A background digit of 8 or more (the attribute's top bit) blinks, or with
// iCE colours is a bright background. Colours are reset at the end of every
// line and the attribute carries on to the next, as on the BBS. "@CLS@"
// clears the screen on a terminal; into a pager it only ends the line it
// stands in; elsewhere it is a form feed on a line of its own. "@PAUSE@" on
// a terminal, when keys can be read, shows "-- more --" and waits: Enter or
// space goes on, q stops; the prompt then erases itself. A pause that only
// colour codes follow in its line waits when the next line comes, so a file
// that ends with one ends without a prompt for nothing. Elsewhere a pause is
// left out and its line end kept.
//
// With a page size, the view pages: once a screenful (the window's rows less
// one, a line as many rows as it wraps to) has been shown since the screen
// was cleared or the last prompt, the next line waits at "-- more --": Space
// shows the next screenful, Enter the next line, q stops.
#pragma once

#include <string>

#include "platform/files.h"
#include "platform/keyboard.h"
#include "view/piece_writer.h"

namespace logtaly {

// Where the view goes.
enum class ViewTarget {
  Terminal,  // the terminal itself: the screen cleared, pauses and pages kept
  Pager,     // the user's pager, which does the paging
  Pipe,      // a pipe or a file
};

struct TerminalViewOptions {
  bool iceColours = false;
  ViewTarget target = ViewTarget::Pipe;
  // The colour codes as SGR escapes; without, no escape is written but the
  // screen clear and the prompt's erasing on a terminal.
  bool colours = true;
  // Keys for "-- more --"; null when no one can answer (pauses left out).
  Keyboard* pauseKeys = nullptr;
  // The window's rows and columns; with 0 rows (or no keys) it does not page.
  int pageRows = 0;
  int pageColumns = 80;
};

class TerminalWriter final : public PieceWriter {
 public:
  TerminalWriter(OutputFile& out, const TerminalViewOptions& options)
      : out_(out), options_(options) {}

  // A file starts in light grey on black.
  void startFile();
  // The summary waits at "-- more --" first when a screenful has been shown.
  // The first of a file is followed by a line that says how to see the
  // commands drawn (a row of its own for the pager).
  void ripCommands(const RipCommands& commands) override;
  // Leaves the terminal in its own colours, the cursor at the start of a line,
  // and hands everything to the OS. Also after a stop and after Ctrl-C.
  void finish();

 private:
  void putText(std::string_view text) override;
  void endLine() override;
  void clearScreen() override;
  // Waits at "-- more --" first when a screenful has been shown; false when
  // the user answered q there (or before a RIP summary).
  bool beginLine(std::string_view line) override;
  // False when the user answered q.
  bool pause() override;
  // Holds the pause (and the line end after it) until the next line.
  bool pauseAtLineEnd() override;
  // Shows the prompt of a pause held; false for q.
  bool showHeldPause();
  // Shows "-- more --" and waits for one of its keys; returns ' ', 'q' or
  // KEY_CR (for CR or LF).
  int morePrompt();
  // Waits at "-- more --" when a screenful has been shown; false for q.
  bool nextPageRow();
  bool pages() const;
  void resetColours();
  void send();

  OutputFile& out_;
  const TerminalViewOptions options_;
  std::string pending_;    // output not yet handed to `out_`
  bool coloured_ = false;  // the terminal is in `shownAttribute_`, not its own colours
  unsigned char shownAttribute_ = 0x07;
  bool lineOpen_ = false;       // text has been written since the last line end
  int lineColumns_ = 0;         // the columns of the line being written
  int pageRowsShown_ = 0;       // rows shown since the screen was cleared or a prompt
  bool stopped_ = false;        // q at a prompt before a RIP summary
  bool pictureHinted_ = false;  // the file's first RIP summary has been shown
  bool pauseHeld_ = false;      // a pause at a line's end waits for the next line
  bool lineEndHeld_ = false;    // that line's end, written after the prompt
};

}  // namespace logtaly
