// SPDX-License-Identifier: MIT
// The view as an ANSI art file (.ANS): the text bytes in CP437 as they are,
// the colour codes as ANSI.SYS escapes (view/ansi_sgr.h), one line per text
// line ending in CR LF, and a SAUCE record at the end. A line that fills the
// 80 columns exactly (or a multiple of them) ends without CR LF, as ANSI art
// does: the cursor has wrapped to the next row already.
//
// "@CLS@" becomes ESC[2J ESC[H. A line that holds "@PAUSE@" and nothing else
// to show is left out; elsewhere a pause is dropped. No control byte of the
// text reaches the file as itself: 0x00-0x1F and 0x7F are written as "?", so
// an ESC or an end-of-file byte 0x1A in a name cannot break the file. Blanks
// on black at the end of a line show nothing and are left out: a line of 80
// columns and CR LF would take two rows in most renderers. Every line starts
// from the reset state, its first colour escape beginning with a reset, so a
// line shows right on its own. RIPscrip command lines are not part of it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/files.h"
#include "view/bulletin_names.h"
#include "view/piece_writer.h"
#include "view/sauce_record.h"

namespace logtaly {

class AnsiWriter final : public PieceWriter {
 public:
  explicit AnsiWriter(OutputFile& out) : out_(out) {}

  void ripCommands(const RipCommands&) override {}
  // Ends the art: the colours reset, 0x1A and the SAUCE record, whose file
  // size, lines and (for a Logtaly bulletin) author and group this fills in.
  void finish(SauceFields fields);

 private:
  bool beginLine(std::string_view line) override;
  void putText(std::string_view text) override;
  void clearScreen() override;
  // Only marks the line: a line that holds nothing else to show is left out.
  bool pause() override;
  void endLine() override;
  void writeCells(std::size_t count);
  // Appends the escape from `from` to `to` (from the reset state when
  // `fromReset`), made once and kept: a bulletin's rows change between the
  // same few colours.
  void appendEscape(unsigned char from, unsigned char to, bool fromReset);
  void send();

  OutputFile& out_;
  // The cells of the line being read: their bytes, and their colours as runs
  // of cells in one attribute. A cell that clears the screen (before the next
  // one) is a run of its own.
  struct Run {
    std::size_t start;
    unsigned char attribute;
    bool clear;
  };
  std::string bytes_;
  std::vector<Run> runs_;
  bool paused_ = false;         // it holds a pause
  std::string pending_;         // output not yet handed to `out_`
  unsigned char shown_ = 0x07;  // what a renderer shows after the bytes so far
  std::uint64_t written_ = 0;
  long lines_ = 0;
  BulletinNamesReader names_;
  // The escapes made, by a hash of what they join; key 0 is no escape.
  struct KeptEscape {
    std::uint32_t key = 0;
    std::string text;
  };
  static constexpr std::size_t KEPT_ESCAPES = 256;
  std::array<KeptEscape, KEPT_ESCAPES> escapes_;
};

}  // namespace logtaly
