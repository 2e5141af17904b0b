// SPDX-License-Identifier: MIT
#include "view/piece_writer.h"

namespace logtaly {

std::string lineCutMark(std::uint64_t leftOut) {
  return "[... " + std::to_string(leftOut) + " bytes left out ...]";
}

void PieceWriter::putGrey(std::string_view text) {
  const unsigned char attribute = attribute_;
  // putText() takes its colour from attribute_, so the grey has to be set there for the call and
  // the text's own colour put back after it.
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
  // The line's pieces as LinePieces gives them, found here without it: each
  // text between codes is handed over whole, each code acted on.
  std::size_t textStart = 0;
  for (std::size_t at = nextCodeMark(text, 0); at < text.size(); at = nextCodeMark(text, at)) {
    LinePiece code;
    std::size_t length = 0;
    if (!codeAt(text, at, code, length)) {
      ++at;  // an "@" that starts no code is text
      continue;
    }
    if (at > textStart) putText(text.substr(textStart, at - textStart));
    at += length;
    textStart = at;
    switch (code.kind) {
      case PieceKind::Text:
        break;
      case PieceKind::Colour:
        attribute_ = code.attribute;
        break;
      case PieceKind::ClearScreen:
        clearScreen();
        break;
      case PieceKind::Pause:
        if (!(!moreFollows && onlyColoursLeft(LinePieces(text.substr(at))) ? pauseAtLineEnd()
                                                                           : pause())) {
          return false;
        }
        break;
    }
  }
  if (textStart < text.size()) putText(text.substr(textStart));
  return true;
}

}  // namespace logtaly
