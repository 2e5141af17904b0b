// SPDX-License-Identifier: MIT
// The walk over a text line that every form of the view shares: the line's
// pieces (view/bulletin_codes.h) left to right, a colour code setting the
// attribute of the text after it, and the text, "@CLS@", "@PAUSE@" and the
// line's end handed to the form's own steps. A run of RIPscrip command lines
// becomes its summary line in light grey, and a line cut at the line bound
// shows a mark in light grey where it was cut; the attribute of the text
// carries on after each.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "view/bulletin_codes.h"
#include "view/view_writer.h"

namespace logtaly {

// The mark where a line was cut: "[... 1234 bytes left out ...]".
std::string lineCutMark(std::uint64_t leftOut);

class PieceWriter : public ViewWriter {
 public:
  void ripCommands(const RipCommands& commands) override;
  // A form may walk a whole line its own way, with the same result.
  bool textLine(std::string_view line) override;
  bool cutLine(std::string_view line, std::size_t cutAt, std::uint64_t leftOut) final;

 protected:
  // Before the first piece of a text line; false when the view is to stop
  // before it (the user answered a pager's prompt with q).
  virtual bool beginLine(std::string_view line) {
    (void)line;
    return true;
  }
  // Text, never empty, in `attribute_`.
  virtual void putText(std::string_view text) = 0;
  virtual void clearScreen() = 0;
  // False when the view is to stop at the pause.
  virtual bool pause() = 0;
  // A pause that nothing to be seen follows in its line (at most colour
  // codes): a form may hold it until there is more to show.
  virtual bool pauseAtLineEnd() { return pause(); }
  // Ends a row of text: the RIPscrip summary's, and a text line's unless
  // endTextLine() says otherwise.
  virtual void endLine() = 0;
  // After the last piece of a text line.
  virtual void endTextLine() { endLine(); }

  // `text` in light grey, the attribute kept.
  void putGrey(std::string_view text);

  unsigned char attribute_ = DEFAULT_ATTRIBUTE;

 private:
  // The pieces of `text`; false when the view is to stop at a pause.
  // `moreFollows`: the line goes on after `text` (a cut line's mark).
  bool walk(std::string_view text, bool moreFollows = false);
};

}  // namespace logtaly
