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
#include "view/piece_writer.h"

namespace logtaly {

class HtmlWriter final : public PieceWriter {
 public:
  HtmlWriter(OutputFile& out, bool iceColours) : out_(out), iceColours_(iceColours) {}

  // The start of the page up to its body; `title` is UTF-8. With
  // `withPicture`, the page's style and policy make room for a picture.
  void begin(std::string_view title, bool withPicture = false);
  // Closes the last block and the page; `picture` (markup, an <svg> element)
  // goes in before the page's end.
  void finish(std::string_view picture = {});

 private:
  void putText(std::string_view text) override;
  // A new block.
  void clearScreen() override { closePage(); }
  // The "-- more --" line; never stops.
  bool pause() override;
  void endLine() override;
  // Unless the line ended with its "-- more --" line.
  void endTextLine() override;
  void openSpan();
  void closeSpan();
  void openPage();
  void closePage();
  void send();
  void sendAll();

  OutputFile& out_;
  const bool iceColours_;
  std::string pending_;     // output not yet handed to `out_`
  int spanAttribute_ = -1;  // the attribute of the open <span>, -1 for none
  bool pageOpen_ = false;
  int column_ = 0;  // cells written in the current row
  // The opening tag of each attribute's <span> (empty for the block's own
  // colours), made when first needed.
  std::array<std::string, 256> spanTags_;
  std::array<bool, 256> spanTagMade_{};
  bool afterMore_ = false;  // nothing written since a "-- more --" line
};

}  // namespace logtaly
