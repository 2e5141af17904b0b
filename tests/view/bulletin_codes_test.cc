// SPDX-License-Identifier: MIT
// The code parser: which "@...@" texts are codes and what is left as text.
#include "view/bulletin_codes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace logtaly {
namespace {

// The pieces of a line written out: text as it is, a colour as {XX}, the
// screen clear as {CLS} and a pause as {PAUSE}.
std::string piecesOf(std::string_view line) {
  std::string out;
  LinePieces pieces(line);
  LinePiece piece;
  while (pieces.next(piece)) {
    switch (piece.kind) {
      case PieceKind::Text:
        EXPECT_FALSE(piece.text.empty());
        out += "[" + std::string(piece.text) + "]";
        break;
      case PieceKind::Colour: {
        char code[8];
        std::snprintf(code, sizeof code, "{%02X}", piece.attribute);
        out += code;
        break;
      }
      case PieceKind::ClearScreen:
        out += "{CLS}";
        break;
      case PieceKind::Pause:
        out += "{PAUSE}";
        break;
    }
  }
  return out;
}

TEST(BulletinCodes, EveryPairOfHexadecimalDigitsIsAColour) {
  const std::string digits = "0123456789ABCDEF";
  for (int attribute = 0; attribute < 256; ++attribute) {
    const std::string code = {'@', digits[attribute / 16], digits[attribute % 16], '@'};
    const std::string line = code + "x";
    LinePieces pieces(line);
    LinePiece piece;
    ASSERT_TRUE(pieces.next(piece)) << code;
    EXPECT_EQ(piece.kind, PieceKind::Colour) << code;
    EXPECT_EQ(piece.attribute, attribute) << code;
    ASSERT_TRUE(pieces.next(piece)) << code;
    EXPECT_EQ(piece.kind, PieceKind::Text) << code;
    EXPECT_EQ(piece.text, "x") << code;
    EXPECT_FALSE(pieces.next(piece)) << code;
  }
}

TEST(BulletinCodes, LinesAndTheirPieces) {
  struct Case {
    const char* line;
    const char* pieces;
  };
  for (const Case& c : {
           Case{"", ""},
           Case{"plain text", "[plain text]"},
           Case{"@0F@Hello", "{0F}[Hello]"},
           Case{"Hi @1E@there", "[Hi ]{1E}[there]"},
           // Codes at the end of a line, and codes one after the other.
           Case{"end@07@", "[end]{07}"},
           Case{"@0F@@09@Y", "{0F}{09}[Y]"},
           Case{"@CF@", "{CF}"},
           // Lower case is not a code.
           Case{"@0f@x", "[@0f@x]"},
           Case{"@cf@", "[@cf@]"},
           Case{"@cls@", "[@cls@]"},
           Case{"@Pause@", "[@Pause@]"},
           // Malformed codes are text; the next "@" may start a code.
           Case{"@0G@", "[@0G@]"},
           Case{"@0G@0F@x", "[@0G]{0F}[x]"},
           Case{"@0F", "[@0F]"},
           Case{"ab@0F", "[ab@0F]"},
           Case{"@@", "[@@]"},
           Case{"@@0F@x", "[@]{0F}[x]"},
           Case{"@0F@@", "{0F}[@]"},
           Case{"@", "[@]"},
           Case{"a@b", "[a@b]"},
           Case{"@0@", "[@0@]"},
           Case{"@0FF@", "[@0FF@]"},
           Case{"user@host.com", "[user@host.com]"},
           // The screen clear and the pause, anywhere in a line.
           Case{"@CLS@", "{CLS}"},
           Case{"@CLS@@0F@\xDA", "{CLS}{0F}[\xDA]"},
           Case{"one@CLS@two", "[one]{CLS}[two]"},
           Case{"@PAUSE@", "{PAUSE}"},
           Case{"more@PAUSE@", "[more]{PAUSE}"},
           Case{"a@PAUSE@b@CLS@c", "[a]{PAUSE}[b]{CLS}[c]"},
           Case{"@CLS", "[@CLS]"},
           Case{"@PAUSE", "[@PAUSE]"},
           Case{"@CLS@@", "{CLS}[@]"},
           // Codes found past whole words of text (the search looks at eight
           // bytes at a time): at a word's last byte, the next word's first,
           // after an "@" of no code in the same word, and in the last bytes.
           Case{"1234567@0F@x", "[1234567]{0F}[x]"},
           Case{"12345678@0F@x", "[12345678]{0F}[x]"},
           Case{"12345678abcdefg@0F@", "[12345678abcdefg]{0F}"},
           Case{"a@b@0F@ and more text", "[a@b]{0F}[ and more text]"},
           Case{"no code@here, none@there@", "[no code@here, none@there@]"},
           Case{"0123456789abcdef0@CLS@", "[0123456789abcdef0]{CLS}"},
           // Control bytes and high bytes are text like any other.
           Case{"\x1b[2J\x01\xFF", "[\x1b[2J\x01\xFF]"},
       }) {
    EXPECT_EQ(piecesOf(c.line), c.pieces) << c.line;
  }
}

TEST(BulletinCodes, TextPiecesPointIntoTheLine) {
  const std::string line = "ab@0F@cd";
  LinePieces pieces(line);
  LinePiece piece;
  ASSERT_TRUE(pieces.next(piece));
  EXPECT_EQ(piece.text.data(), line.data());
  ASSERT_TRUE(pieces.next(piece));
  ASSERT_TRUE(pieces.next(piece));
  EXPECT_EQ(piece.text.data(), line.data() + 6);
}

}  // namespace
}  // namespace logtaly
