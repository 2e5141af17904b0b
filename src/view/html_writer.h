// SPDX-License-Identifier: MIT
// The view as one self-contained HTML5 page: no file beside it and no script.
// Each screen of the bulletin ("@CLS@" starts a new one) is an 80-column
// block of monospace text on black, in the VGA palette; rows are exactly one
// glyph cell high, so box-drawing characters join. The attribute's top bit
// blinks by a CSS animation, or with iCE colours is a bright background.
// "@PAUSE@" shows as a "-- more --" line. Every text of the file is escaped,
// and a line longer than 80 columns goes on in the next row, as on the screen.
//
// A page with a picture (of a RIP file) shows it above the blocks: the
// picture is written last, so the text goes out as it is read, and the
// page's style puts it first.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "view/line_scan.h"
#include "view/output_block.h"
#include "view/piece_writer.h"

namespace logtaly {

class HtmlWriter final : public PieceWriter {
 public:
  HtmlWriter(OutputFile& out, bool iceColours)
      : out_(out), iceColours_(iceColours), pending_(out) {}

  // The start of the page up to its body; `title` is UTF-8. With
  // `withPicture`, the page's style and policy make room for a picture.
  void begin(std::string_view title, bool withPicture = false);
  // Closes the last block and the page; `picture` (markup, an <svg> element)
  // goes in before the page's end.
  void finish(std::string_view picture = {});

  // The line's pieces walked at once, plain bytes sixteen at a time.
  bool textLine(std::string_view line) override;

 private:
  void putText(std::string_view text) override;
  // Before a piece of text: the block open, the attribute's <span>; at
  // `out` with the row's `column` (reserved room), or at the cursor.
  char* startText(char* out, int& column);
  void startText();
  // A new block.
  void clearScreen() override { closePage(); }
  // The "-- more --" line; never stops.
  bool pause() override;
  void endLine() override;
  // Unless the line ended with its "-- more --" line.
  void endTextLine() override;
  // From the open <span> to `attribute_`'s (none for the block's own
  // colours).
  char* switchSpan(char* out);
  void closeSpan();
  void openPage();
  void closePage();
  void send();
  void sendAll();

  OutputFile& out_;
  const bool iceColours_;
  OutputBlock pending_;     // output not yet handed to `out_`
  int spanAttribute_ = -1;  // the attribute of the open <span>, -1 for none
  bool pageOpen_ = false;
  int column_ = 0;  // cells written in the current row
  // The opening tag of each attribute's <span> (empty for the block's own
  // colours), made when first needed.
  // Each in a slot written whole and counted by its length.
  static constexpr std::size_t TAG_SLOT = 32;
  struct SpanTag {
    char text[TAG_SLOT] = {};
    std::size_t length = 0;
    int attribute = -1;  // the open <span>'s after it: -1 for none
    bool made = false;
  };
  std::array<SpanTag, 256> spanTags_;
  SpanTag& spanTag(unsigned char attribute);
  bool afterMore_ = false;  // nothing written since a "-- more --" line
  PaddedLine line_;         // the line being walked
};

}  // namespace logtaly
