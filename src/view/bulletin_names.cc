// SPDX-License-Identifier: MIT
#include "view/bulletin_names.h"

#include "base/text.h"
#include "bulletin/header_layout.h"
#include "view/bulletin_codes.h"

namespace logtaly {

namespace {

using namespace header_layout;

// The name bar as read: the ends of its narrow form, which the wide form's
// blanks towards the name only add to.
const std::string BAR_START = NAME_BAR_COLOUR + NARROW_LEFT_END;
const std::string& BAR_END = NARROW_RIGHT_END;
const std::string SYSOP_LABEL = std::string(SYSOP_LINE_COLOUR) + SYSOP_LABEL_COLOURED;

// The text a caller sees of `raw`: its colour codes left out, blanks trimmed.
std::string shownText(std::string_view raw) {
  std::string text;
  LinePieces pieces(raw);
  LinePiece piece;
  while (pieces.next(piece)) {
    // "@0F@My@07@ BBS " becomes "My BBS": the runs on both sides of a code are joined.
    if (piece.kind == PieceKind::Text) text += piece.text;
  }
  return trimBlanks(text);
}

}  // namespace

void BulletinNamesReader::addLine(std::string_view line) {
  // The box top, the name bar, the box bottom and the sysop line.
  constexpr int HEADER_LINES = 4;
  if (!matching_ || linesSeen_ >= HEADER_LINES) return;
  switch (linesSeen_++) {
    case 0:
      matching_ = line.starts_with(BOX_TOP_START);
      break;
    case 1:
      matching_ = line.size() >= BAR_START.size() + BAR_END.size() && line.starts_with(BAR_START) &&
                  line.ends_with(BAR_END);
      if (matching_) {
        bbsName_ = shownText(
            line.substr(BAR_START.size(), line.size() - BAR_START.size() - BAR_END.size()));
      }
      break;
    case 2:
      matching_ = line.starts_with(BOX_BOTTOM_START);
      break;
    case 3: {
      const std::size_t label = line.find(SYSOP_LABEL);
      matching_ = label != std::string_view::npos;
      if (matching_) {
        names_.found = true;
        names_.bbsName = bbsName_;
        names_.sysopName = shownText(line.substr(label + SYSOP_LABEL.size()));
      }
      break;
    }
  }
}

}  // namespace logtaly
