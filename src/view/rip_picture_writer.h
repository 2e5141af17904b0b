// SPDX-License-Identifier: MIT
// The view that draws a file on the RIPscrip screen, as a caller's terminal
// does while the BBS sends it: each command of the command lines (after the
// "!", parted by "|", "\" escaping the character after it and continuing the
// line when last) carried out in turn, every other line written in the text
// window (view/rip_text_writer.h). The command across the cut of a line cut
// at the line bound is left out.
//
// What a reset ("*") wipes out is not drawn at all: the commands and lines
// since the last reset are held (up to RIP_HELD_BYTES) and, when another
// reset comes, passed over for the graphics state they set only. So a RIP
// file that a year of runs has appended to, each run with a reset first,
// costs no more drawing than its last run. Past that much, what is held is
// drawn and the rest drawn as it comes, up to the next reset.
//
// Commands the screen does not draw are counted by name (a level digit and
// a letter), with the line each was first met on.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "view/rip/rip_screen.h"
#include "view/rip_text_writer.h"
#include "view/view_writer.h"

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
// How much is held since the last reset (commands and lines, with a few
// bytes each of bookkeeping).
constexpr std::size_t RIP_HELD_BYTES = 256 * 1024;

// The commands of one name left out for one reason.
struct RipNotDrawn {
  std::string name;  // its level digit and letter, as in the file (CP437)
  RipLeftOut why = RipLeftOut::NotDrawn;
  long count = 0;
  long firstLine = 0;
};

class RipPictureWriter final : public ViewWriter {
 public:
  RipPictureWriter(RipScreen& screen, bool iceColours)
      : screen_(screen), textWriter_(screen, iceColours) {}

  void ripLine(std::string_view line, std::size_t cutAt, std::uint64_t leftOut) override;
  // The picture shows the commands themselves.
  void ripCommands(const RipCommands&) override {}
  bool textLine(std::string_view line) override;
  bool cutLine(std::string_view line, std::size_t cutAt, std::uint64_t leftOut) override;

  // Draws what is held: before the picture is taken.
  void finish();

  // How many commands were left out, and which, in the order first met.
  long notDrawn() const { return notDrawn_; }
  std::vector<RipNotDrawn> notDrawnList() const;

 private:
  enum class Kind : char { Command, Text, CutText };
  // What is held of each command or line, before its bytes.
  struct Held {
    Kind kind;
    long line;
    std::size_t cutAt;
    std::uint64_t leftOut;
    std::size_t size;
  };

  // The commands of `text`; with `lineEnds`, the last one ends with it.
  void readCommands(std::string_view text, bool lineEnds);
  void addCharacter(char c);
  void endCommand();
  // A command or a line: held, or carried out now.
  void take(const Held& held, std::string_view bytes);
  void carryOut(const Held& held, std::string_view bytes);
  // Carries out what is held, drawing or for the state only, and drops it.
  void replay(bool drawing);
  void count(std::string_view command, RipLeftOut why, long line);

  RipScreen& screen_;
  RipTextWriter textWriter_;
  long line_ = 0;
  std::string command_;     // the command being read, escapes resolved
  bool tooLong_ = false;    // it passed MOST_COMMAND_BYTES
  bool dropped_ = false;    // it lies across a cut
  bool continued_ = false;  // the last line ended in a "\"
  // Since the last reset: held (true) or drawn as it comes.
  bool holding_ = true;
  std::string held_;  // each a Held, then its bytes
  long notDrawn_ = 0;
  // Each name and reason once, in the order first counted.
  std::vector<RipNotDrawn> notDrawnList_;
  std::map<std::pair<std::string, RipLeftOut>, std::size_t> notDrawnIndex_;
};

}  // namespace logtaly
