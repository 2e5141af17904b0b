// SPDX-License-Identifier: MIT
#include "view/bulletin_names.h"

#include "base/text.h"
#include "view/bulletin_codes.h"

namespace logtaly {

namespace {

constexpr std::string_view BOX_TOP_START = "@CLS@@0F@\xDA\xC4";
constexpr std::string_view BOX_BOTTOM_START = "@0F@\xC0\xC4";
// The name bar: a side of the box and ten shaded cells at each end.
constexpr std::string_view BAR_START = "@0F@\xB3\xB1\xB1\xB1\xB1\xB1\xB1\xB1\xB1\xB1\xB1";
constexpr std::string_view BAR_END = "\xB1\xB1\xB1\xB1\xB1\xB1\xB1\xB1\xB1\xB1\xB3";
constexpr std::string_view SYSOP_LABEL = "@0F@@09@Y@0B@0@07@U@08@R @09@S@0B@Y@07@S@08@0P: @09@";

// The text a caller sees of `raw`: its colour codes left out, blanks trimmed.
std::string shownText(std::string_view raw) {
  std::string text;
  LinePieces pieces(raw);
  LinePiece piece;
  while (pieces.next(piece)) {
    if (piece.kind == PieceKind::Text) text += piece.text;
  }
  return trimBlanks(text);
}

}  // namespace

void BulletinNamesReader::addLine(std::string_view line) {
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
