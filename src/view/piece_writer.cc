#include "view/piece_writer.h"

namespace logtaly {

void PieceWriter::ripCommands(const RipCommands& commands) {
  const unsigned char attribute = attribute_;
  attribute_ = DEFAULT_ATTRIBUTE;
  putText(ripSummaryLine(commands));
  endLine();
  attribute_ = attribute;
}

bool PieceWriter::textLine(std::string_view line) {
  beginLine(line);
  LinePieces pieces(line);
  LinePiece piece;
  while (pieces.next(piece)) {
    switch (piece.kind) {
      case PieceKind::Text:
        putText(piece.text);
        break;
      case PieceKind::Colour:
        attribute_ = piece.attribute;
        break;
      case PieceKind::ClearScreen:
        clearScreen();
        break;
      case PieceKind::Pause:
        if (!pause()) return false;
        break;
    }
  }
  endTextLine();
  return true;
}

}  // namespace logtaly
