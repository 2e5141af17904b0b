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
#pragma once

#include <string>

#include "platform/files.h"
#include "platform/keyboard.h"
#include "view/piece_writer.h"

namespace logtaly {

struct TerminalViewOptions {
  bool iceColours = false;
  bool onTerminal = false;
  // Keys for "-- more --"; null when no one can answer (pauses left out).
  Keyboard* pauseKeys = nullptr;
};

class TerminalWriter final : public PieceWriter {
 public:
  TerminalWriter(OutputFile& out, const TerminalViewOptions& options)
      : out_(out), options_(options) {}

  // A file starts in light grey on black.
  void startFile();
  // Leaves the terminal in its own colours, the cursor at the start of a line,
  // and hands everything to the OS. Also after a stop and after Ctrl-C.
  void finish();

 private:
  void putText(std::string_view text) override;
  void endLine() override;
  void clearScreen() override;
  // False when the user answered q.
  bool pause() override;
  void resetColours();
  void send();

  OutputFile& out_;
  const TerminalViewOptions options_;
  std::string pending_;  // output not yet handed to `out_`
  bool coloured_ = false;  // the terminal is in `shownAttribute_`, not its own colours
  unsigned char shownAttribute_ = 0x07;
  bool lineOpen_ = false;  // text has been written since the last line end
};

}  // namespace logtaly
