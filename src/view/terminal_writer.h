// The view for a terminal: the files written as the BBS would show them, the
// CP437 bytes as their Unicode glyphs in UTF-8 (the control bytes as the PC's
// pictures of them, so no byte of a file reaches the terminal as a control
// character) and the colour codes as SGR escapes in the 16 ANSI colours.
//
// A background digit of 8 or more (the attribute's top bit) blinks, or with
// iCE colours is a bright background. Colours are reset at the end of every
// line and the attribute carries on to the next, as on the BBS. "@CLS@" clears
// the screen on a terminal; elsewhere it is a form feed on a line of its own.
// "@PAUSE@" on a terminal, when keys can be read, shows "-- more --" and
// waits: Enter or space goes on, q stops; the prompt then erases itself.
// Elsewhere a pause is left out and its line end kept.
//
// With a page size, the view pages: once a screenful (the window's rows less
// one, a line as many rows as it wraps to) has been shown since the screen
// was cleared or the last prompt, the next line waits at "-- more --": Space
// shows the next screenful, Enter the next line, q stops.
#pragma once

#include <string>

#include "platform/files.h"
#include "platform/keyboard.h"
#include "view/view_writer.h"

namespace logtaly {

struct TerminalViewOptions {
  bool iceColours = false;
  bool onTerminal = false;
  // Keys for "-- more --"; null when no one can answer (pauses left out).
  Keyboard* pauseKeys = nullptr;
  // The window's rows and columns; with 0 rows (or no keys) it does not page.
  int pageRows = 0;
  int pageColumns = 80;
};

class TerminalWriter : public ViewWriter {
 public:
  TerminalWriter(OutputFile& out, const TerminalViewOptions& options)
      : out_(out), options_(options) {}

  // A file starts in light grey on black.
  void startFile();
  // Shown in light grey, as it stands.
  void ripCommands(const RipCommands& commands) override;
  bool textLine(std::string_view line) override;
  // Leaves the terminal in its own colours, the cursor at the start of a line,
  // and hands everything to the OS. Also after a stop and after Ctrl-C.
  void finish();

 private:
  void putText(std::string_view text);
  void endLine();
  void resetColours();
  void clearScreen();
  // False when the user answered q.
  bool pause();
  // Shows "-- more --" and waits for one of its keys; returns the key (one
  // of Enter, space or q; Enter for CR or LF).
  int morePrompt();
  // Before a line: waits at "-- more --" when a screenful has been shown;
  // false when the user answered q.
  bool nextPageRow();
  bool pages() const;
  void send();

  OutputFile& out_;
  const TerminalViewOptions options_;
  std::string pending_;  // output not yet handed to `out_`
  unsigned char attribute_ = 0x07;
  bool coloured_ = false;  // the terminal is in `shownAttribute_`, not its own colours
  unsigned char shownAttribute_ = 0x07;
  bool lineOpen_ = false;  // text has been written since the last line end
  int lineColumns_ = 0;    // the columns of the line being written
  int pageRowsShown_ = 0;  // rows shown since the screen was cleared or a prompt
  bool stopped_ = false;   // q at a prompt before a RIP summary
};

}  // namespace logtaly
