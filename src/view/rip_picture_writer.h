// SPDX-License-Identifier: MIT
// The view that draws a file on the RIPscrip screen, as a caller's terminal
// does while the BBS sends it: each command of the command lines (after the
// "!", parted by "|", "\" escaping the character after it and continuing the
// line when last) carried out in turn, every other line written in the text
// window, its colour codes as the text's colours (the background's top bit
// a bright background with iCE colours, otherwise the dim one: a picture
// cannot blink), "@CLS@" clearing the window; a pause shows nothing. A line
// cut at the line bound shows a grey mark at its cut, as in the other views,
// and the command across the cut is left out.
//
// Commands the screen does not draw are counted by name (a level digit and
// a letter), with the line each was first met on.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "view/piece_writer.h"
#include "view/rip/rip_screen.h"

namespace logtaly {

// Why a command is left out.
enum class RipLeftOut {
  NotDrawn,    // the picture does not draw such a command
  Incomplete,  // its arguments are not all there
  OverLimit,   // the limit of drawing work was spent
  TooLong,     // longer than any command needs (MOST_COMMAND_BYTES)
  Cut,         // it lay across the cut of a line over the line bound
};

// Commands longer than this are left out whole.
constexpr std::size_t MOST_COMMAND_BYTES = 8192;

// The commands of one name left out for one reason.
struct RipNotDrawn {
  std::string name;  // its level digit and letter, as in the file (CP437)
  RipLeftOut why = RipLeftOut::NotDrawn;
  long count = 0;
  long firstLine = 0;
};

class RipPictureWriter final : public PieceWriter {
 public:
  RipPictureWriter(RipScreen& screen, bool iceColours) : screen_(screen), iceColours_(iceColours) {}

  void ripLine(std::string_view line, std::size_t cutAt, std::uint64_t leftOut) override;
  // The picture shows the commands themselves.
  void ripCommands(const RipCommands&) override {}

  // How many commands were left out, and which, in the order first met.
  long notDrawn() const { return notDrawn_; }
  std::vector<RipNotDrawn> notDrawnList() const;

 private:
  bool beginLine(std::string_view line) override;
  void putText(std::string_view text) override;
  void clearScreen() override { screen_.clearTextWindow(); }
  bool pause() override { return true; }
  void endLine() override { screen_.newLine(); }

  // The commands of `text`; with `lineEnds`, the last one ends with it.
  void readCommands(std::string_view text, bool lineEnds);
  void addCharacter(char c);
  void endCommand();
  void count(std::string_view command, RipLeftOut why);

  RipScreen& screen_;
  const bool iceColours_;
  long line_ = 0;
  std::string command_;     // the command being read, escapes resolved
  bool tooLong_ = false;    // it passed MOST_COMMAND_BYTES
  bool dropped_ = false;    // it lies across a cut
  bool continued_ = false;  // the last line ended in a "\"
  long notDrawn_ = 0;
  std::map<std::pair<std::string, RipLeftOut>, RipNotDrawn> notDrawnByName_;
};

}  // namespace logtaly
