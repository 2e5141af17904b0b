// SPDX-License-Identifier: MIT
// Bulletin lines into a RIPscrip screen's text window, as a caller's terminal
// shows the text the BBS sends: the colour codes as the text's colours (the
// background's top bit a bright background with iCE colours, otherwise the
// dim one: a picture cannot blink), "@CLS@" clearing the window, a pause
// showing nothing, a line cut at the line bound with a grey mark at its cut
// as in the other views.
#pragma once

#include "view/piece_writer.h"
#include "view/rip/rip_screen.h"

namespace logtaly {

class RipTextWriter final : public PieceWriter {
 public:
  RipTextWriter(RipScreen& screen, bool iceColours) : screen_(screen), iceColours_(iceColours) {}

  // The commands go to the screen on their own road.
  void ripCommands(const RipCommands&) override {}

 private:
  void putText(std::string_view text) override;
  void clearScreen() override { screen_.clearTextWindow(); }
  bool pause() override { return true; }
  void endLine() override { screen_.newLine(); }

  RipScreen& screen_;
  const bool iceColours_;
};

}  // namespace logtaly
