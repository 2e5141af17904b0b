// SPDX-License-Identifier: MIT
#include "view/piece_writer.h"

namespace logtaly {

std::string lineCutMark(std::uint64_t leftOut) {
  return "[... " + std::to_string(leftOut) + " bytes left out ...]";
}

void PieceWriter::putGrey(std::string_view text) {
  const unsigned char attribute = attribute_;
  attribute_ = DEFAULT_ATTRIBUTE;
  putText(text);
  attribute_ = attribute;
}

void PieceWriter::ripCommands(const RipCommands& commands) {
  putGrey(ripSummaryLine(commands));
  endLine();
}

bool PieceWriter::textLine(std::string_view line) {
  if (!beginLine(line)) return false;
  if (!walk(line)) return false;
  endTextLine();
  return true;
}

bool PieceWriter::cutLine(std::string_view line, std::size_t cutAt, std::uint64_t leftOut) {
  if (!beginLine(line)) return false;
  // A code is read on one side of the cut only.
  if (!walk(line.substr(0, cutAt), true)) return false;
  putGrey(lineCutMark(leftOut));
  if (!walk(line.substr(cutAt))) return false;
  endTextLine();
  return true;
}

namespace {

// True when nothing but colour codes is left in `rest`.
bool onlyColoursLeft(LinePieces rest) {
  LinePiece piece;
  while (rest.next(piece)) {
    if (piece.kind != PieceKind::Colour) return false;
  }
  return true;
}

}  // namespace

bool PieceWriter::walk(std::string_view text, bool moreFollows) {
  LinePieces pieces(text);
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
        if (!(!moreFollows && onlyColoursLeft(pieces) ? pauseAtLineEnd() : pause())) return false;
        break;
    }
  }
  return true;
}

}  // namespace logtaly
