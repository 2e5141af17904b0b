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

#include "platform/files.h"
#include "view/bulletin_names.h"
#include "view/line_scan.h"
#include "view/output_block.h"
#include "view/piece_writer.h"
#include "view/sauce_record.h"

namespace logtaly {

class AnsiWriter final : public PieceWriter {
 public:
  explicit AnsiWriter(OutputFile& out) : out_(out), pending_(out) {}

  void ripCommands(const RipCommands&) override {}
  // Ends the art: the colours reset, 0x1A and the SAUCE record, whose file
  // size, lines and (for a Logtaly bulletin) author and group this fills in.
  void finish(SauceFields fields);

  // The line's pieces walked at once, its bytes copied sixteen at a time.
  bool textLine(std::string_view line) override;

 private:
  bool beginLine(std::string_view line) override;
  void putText(std::string_view text) override;
  void clearScreen() override;
  // Only marks the line: a line that holds nothing else to show is left out.
  bool pause() override;
  void endLine() override;
  // Everything written so far is kept: the line's end is left out only
  // after this.
  void keepAll();
  // Appends the escape from `from` to `to` (from the reset state when
  // `fromReset`), made once and kept: a bulletin's rows change between the
  // same few colours.
  void appendEscape(unsigned char from, unsigned char to, bool fromReset);
  // The same at `out`, in room reserved; returns its end.
  char* putEscape(char* out, unsigned char from, unsigned char to, bool fromReset);
  struct KeptEscape;
  // Makes the escape into `kept`, which another one held.
  static void makeEscape(KeptEscape& kept, std::uint32_t key, unsigned char from, unsigned char to,
                         bool fromReset);
  // Before a piece of text in `attribute_`: its escape, if any.
  void startText();
  // After a piece of text of `length` bytes, which ends at the cursor.
  void textWritten(std::size_t length);

  OutputFile& out_;
  // The line is written as it is read; its end is cut back to the last
  // cell that shows (blanks on black after it are left out) when it ends.
  OutputBlock pending_;         // output not yet handed to `out_`
  unsigned char shown_ = 0x07;  // what a renderer shows after the bytes so far
  bool resetFirst_ = false;     // the line's first colour escape starts with a reset
  bool paused_ = false;         // the line holds a pause
  std::size_t cells_ = 0;       // cells of the line so far (a clear is one)
  // What is kept of the line: the output up to `keptSize_`, the cells up
  // to `keptCells_`, and what a renderer shows after them.
  std::size_t keptSize_ = 0;
  std::size_t keptCells_ = 0;
  unsigned char keptShown_ = 0x07;
  // The line's rows so far: the cell after its last clear, and the wraps
  // at the last column before it.
  std::size_t rowStart_ = 0;
  long wraps_ = 0;
  long lines_ = 0;
  BulletinNamesReader names_;
  PaddedLine line_;  // the line being walked
  // The escapes made, by a hash of what they join; key 0 is no escape.
  static constexpr std::size_t ESCAPE_SLOT = 16;
  struct KeptEscape {
    std::uint32_t key = 0;
    std::uint32_t length = 0;
    char text[ESCAPE_SLOT] = {};
  };
  static constexpr unsigned KEPT_ESCAPES_BITS = 10;
  static constexpr std::size_t KEPT_ESCAPES = std::size_t{1} << KEPT_ESCAPES_BITS;
  std::array<KeptEscape, KEPT_ESCAPES> escapes_;
};

}  // namespace logtaly
