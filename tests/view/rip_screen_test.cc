// SPDX-License-Identifier: MIT
// The RIPscrip screen, command by command: what each draws where, clipped to
// the viewport and the screen, the state commands, and the limit of work.
#include "view/rip/rip_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "view/rip/ega_palette.h"
#include "view/rip/font8x8.h"
#include "view/rip_test_util.h"

namespace logtaly {
namespace {

using testing::mega;
using testing::rip;

// A point of the whole screen, whatever the viewport, and the number of the colour expected there,
// not its RGB value.
struct Pixel {
  int x;
  int y;
  int colour;
};

// Commands run in their order, written without the "!|" of a file. Many of the pixels lie just
// outside the shape and expect 0, so that a shape drawn too large fails as well.
struct Case {
  const char* what;
  std::vector<std::string> commands;
  std::vector<Pixel> pixels;
};

void expectPixels(RipScreen& screen, const Case& c) {
  const RipRaster& picture = screen.picture();
  for (const Pixel& pixel : c.pixels) {
    EXPECT_EQ(picture.at(pixel.x, pixel.y), pixel.colour)
        << c.what << " at (" << pixel.x << ", " << pixel.y << ")";
  }
}

// A new screen for each case keeps pen, fill and viewport from leaking into the next one; where a
// case sets no colour, pen and fill are 15. An outcome other than Done fails here, so a command
// left out cannot pass for one that drew nothing.
void runCase(const Case& c) {
  RipScreen screen;
  for (const std::string& command : c.commands) {
    EXPECT_EQ(screen.execute(command), RipOutcome::Done) << c.what << ": " << command;
  }
  expectPixels(screen, c);
}

// Eight bytes of a fill pattern and its colour, for "s".
std::string pattern(std::initializer_list<int> rows, int colour) {
  // Two base-36 digits a row: 0xAA is 170 = 4 * 36 + 26, "4Q". The top bit is the leftmost column,
  // so 0xAA sets columns 0, 2, 4 and 6.
  std::string command = "s";
  for (const int row : rows) command += mega(row);
  return command + mega(colour);
}

// "=" takes a style (2 digits), a pattern (4) and a thickness (2); style 4 reads the pattern, from
// its top bit on, so F0F0 gives four pixels on and four off. In the xor case the pen 15 meets a
// bar of 1: 15 ^ 1 = 14. For the triangle, (5, 5) lies on the side from the last point back to the
// first, which "P" draws and "l" does not.
TEST(RipScreen, LinesInTheirStyles) {
  for (const Case& c : {
           Case{"a line ends where it says",
                {"c0E", rip("L", {10, 20, 30, 20})},
                {{10, 20, 14}, {30, 20, 14}, {31, 20, 0}, {20, 21, 0}}},
           Case{"a steep line, a pixel a row",
                {rip("L", {5, 0, 7, 20})},
                {{5, 0, 15}, {7, 20, 15}, {6, 10, 15}, {5, 20, 0}}},
           Case{"dotted: two on, two off",
                {"=01000001", rip("L", {0, 0, 15, 0})},
                {{0, 0, 15}, {1, 0, 15}, {2, 0, 0}, {3, 0, 0}, {4, 0, 15}}},
           Case{"the file's own pattern, F0F0",
                {"=04" + mega(0xF0F0, 4) + "01", rip("L", {0, 0, 15, 0})},
                {{3, 0, 15}, {4, 0, 0}, {7, 0, 0}, {8, 0, 15}}},
           Case{"thick: three pixels across",
                {"=00000003", rip("L", {10, 10, 20, 10})},
                {{15, 9, 15}, {15, 10, 15}, {15, 11, 15}, {15, 12, 0}, {15, 8, 0}}},
           Case{"xor over a bar",
                {"S0101", rip("B", {0, 0, 9, 9}), "W01", rip("L", {0, 5, 9, 5})},
                {{5, 5, 14}, {5, 4, 1}}},
           Case{"a rectangle is an outline",
                {"c0C", rip("R", {10, 10, 20, 15})},
                {{10, 12, 12}, {20, 12, 12}, {15, 10, 12}, {15, 15, 12}, {15, 12, 0}}},
           Case{"a polygon closes, a polyline does not",
                {"c02", rip("P", {3, 0, 0, 10, 0, 10, 10}), "c04",
                 rip("l", {3, 100, 0, 110, 0, 110, 10})},
                {{5, 5, 2}, {10, 5, 2}, {105, 5, 0}, {110, 5, 4}}},
           Case{"a curve through its end points",
                {rip("Z", {0, 0, 0, 0, 20, 0, 20, 0, 4})},
                {{0, 0, 15}, {10, 0, 15}, {20, 0, 15}, {10, 1, 0}}},
           Case{"a pixel", {"c03", rip("X", {5, 5})}, {{5, 5, 3}, {6, 5, 0}}},
       }) {
    runCase(c);
  }
}

// Angles run counter-clockwise from the right while rows count downwards, so 90 degrees from (100,
// 100) with radius 20 is (100, 80). An arc whose start is the larger angle passes through 0: from
// 270 to 90 it takes in (120, 100) and leaves out (80, 100). A pie slice also has its two straight
// sides in the pen, which is why (115, 100) is 15 and not the fill's 2.
TEST(RipScreen, CirclesAndArcs) {
  for (const Case& c : {
           Case{"a circle's four ends, its middle left",
                {rip("C", {100, 100, 20})},
                {{120, 100, 15}, {80, 100, 15}, {100, 80, 15}, {100, 120, 15}, {100, 100, 0}}},
           Case{"an arc counter-clockwise from 0 to 90",
                {rip("A", {100, 100, 0, 90, 20})},
                {{120, 100, 15}, {100, 80, 15}, {80, 100, 0}, {100, 120, 0}}},
           Case{"an arc through 0, from 270 to 90",
                {rip("A", {100, 100, 270, 90, 20})},
                {{120, 100, 15}, {100, 80, 15}, {100, 120, 15}, {80, 100, 0}}},
           Case{"an oval all round",
                {rip("O", {100, 100, 0, 360, 30, 10})},
                {{130, 100, 15}, {70, 100, 15}, {100, 90, 15}, {100, 110, 15}, {100, 95, 0}}},
           Case{"an oval arc's lower half",
                {rip("V", {100, 100, 180, 360, 30, 10})},
                {{70, 100, 15}, {100, 110, 15}, {130, 100, 15}, {100, 90, 0}}},
           Case{"a filled oval: the fill inside, the outline around",
                {"S0104", rip("o", {100, 100, 30, 10})},
                {{100, 100, 4}, {128, 100, 4}, {130, 100, 15}, {100, 110, 15}, {131, 100, 0}}},
           Case{"a pie slice from 0 to 90",
                {"S0102", rip("I", {100, 100, 0, 90, 20})},
                {{110, 95, 2}, {90, 105, 0}, {110, 105, 0}, {115, 100, 15}, {100, 85, 15}}},
           Case{"an oval pie slice",
                {"S0102", rip("i", {100, 100, 90, 180, 30, 10})},
                {{90, 97, 2}, {110, 97, 0}, {70, 100, 15}}},
       }) {
    runCase(c);
  }
}

// "S" gives a style and a colour. Pixels that a pattern leaves off are painted 0, not skipped:
// style 0 cuts a black hole into the white bar. The pattern set by "s" outlives a change to
// another style, and "S0C0A" brings it back in colour 10. A flood fill stops at the border colour
// alone, so it paints over a line of colour 2 inside a border of 12.
TEST(RipScreen, FillsAndPatterns) {
  for (const Case& c : {
           Case{"lines pattern: two rows on, two off",
                {"S0204", rip("B", {0, 0, 15, 7})},
                {{3, 0, 4}, {3, 1, 4}, {3, 2, 0}, {3, 4, 4}, {16, 0, 0}}},
           Case{"the empty fill is the background",
                {rip("B", {0, 0, 9, 9}), "S0003", rip("B", {2, 2, 5, 5})},
                {{3, 3, 0}, {7, 7, 15}}},
           Case{"the file's own pattern, on the screen's grid",
                {pattern({0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}, 14),
                 rip("B", {0, 0, 7, 7})},
                {{0, 0, 14}, {1, 0, 0}, {0, 1, 0}, {1, 1, 14}}},
           Case{"fill style 12 takes the file's pattern in a new colour",
                {pattern({0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0}, 14), "S0002", "S0C0A",
                 rip("B", {0, 0, 7, 7})},
                {{3, 0, 10}, {3, 1, 0}}},
           Case{"a polygon filled, its outline in the pen",
                {"S0102", rip("p", {3, 10, 10, 50, 10, 30, 40})},
                {{30, 20, 2}, {30, 40, 15}, {10, 10, 15}, {12, 30, 0}}},
           Case{"a flood fill up to the border colour",
                {"c0C", rip("C", {100, 100, 20}), "S010A", rip("F", {100, 100, 12})},
                {{100, 100, 10}, {119, 100, 10}, {120, 100, 12}, {121, 100, 0}, {100, 79, 0}}},
           Case{"a flood fill crosses other colours",
                {"c0C", rip("R", {0, 0, 40, 40}), "c02", rip("L", {10, 20, 30, 20}), "S010A",
                 rip("F", {5, 5, 12})},
                {{20, 20, 10}, {20, 30, 10}, {41, 41, 0}}},
           Case{"a flood fill from the border colour does nothing",
                {"c0C", rip("R", {0, 0, 40, 40}), rip("F", {0, 0, 12})},
                {{0, 0, 12}, {5, 5, 0}}},
       }) {
    runCase(c);
  }
}

// Set pixels of the first row show where a glyph starts: "A" at x 10 begins at 10 + 2 = 12, at
// twice the size at 10 + 4 = 14. The stroked font's size 4 is 4 * 4 = 16 pixels, also twice the
// cell. Text moves the pen 8 pixels a glyph, so after "AB" from 10 the "C" has its cell at 26 and
// its first pixel at 27. Turned upwards, glyph pixel (column, row) lands at (10 + row, 30 -
// column): the bar of the "A", row 4, becomes x 14, y 30 up to 25.
TEST(RipScreen, Text) {
  // The glyphs' first rows: "A" is ..##...., "B" #####..., "C" .####....
  for (const Case& c : {
           Case{"at a point, in the 8x8 font",
                {"c0F", "Y00000100", rip("@", {10, 10}, "A")},
                {{12, 10, 15}, {10, 10, 0}, {10, 14, 15}, {15, 14, 15}, {16, 14, 0}}},
           Case{"twice the size",
                {"Y00000200", rip("@", {10, 10}, "A")},
                {{14, 10, 15}, {14, 11, 15}, {13, 10, 0}, {10, 18, 15}, {21, 18, 15}}},
           Case{"a stroked font as the 8x8 one, 4 pixels a size",
                {"Y01000400", rip("@", {10, 10}, "A")},
                {{14, 10, 15}, {13, 10, 0}}},
           Case{"on from where the last text ended",
                {rip("m", {10, 10}), "TAB", "TC"},
                {{18, 10, 15}, {26, 10, 0}, {27, 10, 15}}},
           Case{"after text at a point",
                {rip("@", {10, 10}, "A"), "TB"},
                {{18, 10, 15}, {22, 10, 15}, {23, 10, 0}}},
           Case{"upwards, turned a quarter left",
                {"Y00010100", rip("@", {10, 30}, "A")},
                {{14, 30, 15}, {14, 25, 15}, {14, 24, 0}, {10, 28, 15}, {10, 30, 0}}},
       }) {
    runCase(c);
  }
}

// The viewport's corners belong to it: with (10, 10) to (50, 50), the line in its row 5 is drawn
// in screen row 15, and x 50 is set while 51 is not. The flood fill's border colour 12 is nowhere
// on the screen, so only the viewport's edge can stop it. After the reset, (0, 0) is the screen's
// own corner again.
TEST(RipScreen, ViewportAndErasing) {
  for (const Case& c : {
           Case{"coordinates count from the viewport, drawing stops at its edge",
                {rip("v", {10, 10, 50, 50}), rip("X", {0, 0}), rip("L", {0, 5, 100, 5})},
                {{10, 10, 15}, {50, 15, 15}, {51, 15, 0}, {0, 0, 0}}},
           Case{"a fill stays in the viewport",
                {rip("v", {10, 10, 50, 50}), rip("F", {5, 5, 12})},
                {{10, 10, 15}, {50, 50, 15}, {9, 9, 0}, {51, 51, 0}}},
           Case{"the erase clears the viewport only",
                {"S010E", rip("B", {0, 0, 100, 100}), rip("v", {0, 0, 10, 10}), "E"},
                {{5, 5, 0}, {10, 10, 0}, {11, 5, 14}}},
           Case{"a reset clears the screen and the viewport",
                {rip("v", {10, 10, 50, 50}), rip("B", {0, 0, 40, 40}), "*", rip("X", {0, 0})},
                {{20, 20, 0}, {0, 0, 15}}},
       }) {
    runCase(c);
  }
}

TEST(RipScreen, Palette) {
  RipScreen screen;
  EXPECT_EQ(screen.palette(), EGA_DEFAULT_PALETTE);
  EXPECT_EQ(screen.execute("a03" + mega(36)), RipOutcome::Done);
  EXPECT_EQ(screen.palette()[3], 36);
  // "Q" takes sixteen values with no count before them. They fall from 63, the largest EGA colour,
  // to 48, so entries put in the wrong order would show.
  std::string all = "Q";
  for (int value = 0; value < 16; ++value) all += mega(63 - value);
  EXPECT_EQ(screen.execute(all), RipOutcome::Done);
  EXPECT_EQ(screen.palette()[0], 63);
  EXPECT_EQ(screen.palette()[15], 48);
  // The reset has to undo the whole palette here, not just one entry.
  EXPECT_EQ(screen.execute("*"), RipOutcome::Done);
  EXPECT_EQ(screen.palette(), EGA_DEFAULT_PALETTE);
  EXPECT_EQ(egaColour(36), 0xFF0000u);
}

// The built-in preamble's Continue button: a grey face, a bevel two pixels
// wide, a black line (recessed) and a frame set into the screen (sunken),
// a white label with its hot key underlined in red.
TEST(RipScreen, AButtonAndItsEffects) {
  // In "1U" the corners are 2X = 2 * 36 + 33 = 105, 8A = 298, 6T = 245 and 8U = 318, and 1V = 67
  // is the hot key "C". The face is 141 pixels wide and 21 high, so the 64 by 8 label starts at
  // 105 + 38 = 143 and 298 + 6 = 304. Outside the face come two pixels of bevel, one of black line
  // and one of sunken frame: upwards, rows 297 and 296, then 295, then 294.
  RipScreen screen;
  for (const char* command :
       {"Y00000100", "1B0000020S9I020F000F080700020407000000", "1U2X8A6T8U1V00<>Continue<>C^M"}) {
    ASSERT_EQ(screen.execute(command), RipOutcome::Done) << command;
  }
  // The face is (105, 298)-(245, 318); the label "Continue" is centred on
  // it, 64 pixels wide from (143, 304).
  const Case c{"the Continue button",
               {},
               {{110, 302, 7},   // face
                {245, 318, 7},   // its last pixel
                {150, 296, 15},  // bevel, top and left bright
                {103, 310, 15},
                {150, 320, 8},  // bottom and right dark
                {247, 310, 8},
                {247, 296, 7},  // the corner colour where they meet
                {103, 320, 7},
                {150, 295, 0},  // recessed: a black line
                {150, 294, 8},  // sunken: dark above, bright below
                {150, 322, 15},
                {144, 304, 15},  // "C" starts .####...
                {143, 304, 7},
                {146, 312, 4},  // its hot key underlined
                {151, 312, 7}}};
  // The underline is in row 304 + 8 = 312, just below the label's cell, and only as wide as the
  // hot key's, so x 151 already shows the face.
  expectPixels(screen, c);
  ASSERT_EQ(screen.mouseFields().size(), 1u);
  const RipMouseField& field = screen.mouseFields()[0];
  EXPECT_EQ(field.label, "Continue");
  // The host command is kept as written, "^M" as two characters.
  EXPECT_EQ(field.host, "C^M");
  EXPECT_EQ(field.hotKey, 'C');
  // The field covers the face without the bevel around it.
  EXPECT_EQ(field.area.left, 105);
  EXPECT_EQ(field.area.bottom, 318);
  EXPECT_EQ(screen.execute("1K"), RipOutcome::Done);
  EXPECT_TRUE(screen.mouseFields().empty());
}

TEST(RipScreen, LabelsBesideAndGroovesAndShadows) {
  // Plain buttons (256), their faces (40,40)-(79,59), in grey with a white
  // label "X", the 8x8 "X" starting ##..##.. in its first row. The style:
  // label place, flags, bevel, label and shadow colours, bright, dark,
  // surface, group, second flags, underline and corner colours.
  const auto styled = [](int place, int flags, int shadow = 0) {
    // The flags are four digits wide and the other numbers two. With an empty name, rip() writes
    // just the numbers.
    return "1B0000" + mega(place) + mega(flags, 4) +
           rip("", {0, 15, shadow, 15, 8, 7, 0, 0, 15, 7}) + "000000";
  };
  // On the 40 by 20 face the 8 by 8 label is centred at 40 + 16 = 56 and 40 + 6 = 46. Beside the
  // face it keeps two pixels clear: on the right 79 + 3 = 82, on the left 40 - 2 - 8 = 30, and
  // above and below likewise.
  struct Place {
    int place;
    int x;
    int y;  // where the label's first pixel lands
  };
  for (const Place& p :
       {Place{0, 56, 30}, Place{1, 30, 46}, Place{2, 56, 46}, Place{3, 82, 46}, Place{4, 56, 62}}) {
    RipScreen screen;
    ASSERT_EQ(screen.execute(styled(p.place, 256)), RipOutcome::Done);
    ASSERT_EQ(screen.execute("1U" + mega(40) + mega(40) + mega(79) + mega(59) + "0000<>X<>"),
              RipOutcome::Done);
    EXPECT_EQ(screen.picture().at(p.x, p.y), 15) << "label place " << p.place;
    // The third pixel of the "X" is off and lets through what is behind it: the grey face for
    // place 2, the black screen for the other places.
    EXPECT_EQ(screen.picture().at(p.x + 2, p.y), p.place == 2 ? 7 : 0) << "label place " << p.place;
    EXPECT_TRUE(screen.mouseFields().empty()) << "no host command, no mouse field";
  }
  // Chiselled (8) with a drop shadow (32): a groove three pixels in, the
  // label drawn first in the shadow colour a pixel down and right.
  RipScreen screen;
  ASSERT_EQ(screen.execute(styled(2, 256 + 8 + 32, 4)), RipOutcome::Done);
  ASSERT_EQ(screen.execute("1U" + mega(40) + mega(40) + mega(79) + mega(59) + "0000<>X<>"),
            RipOutcome::Done);
  // The groove is a dark line with a bright one to its right or below: columns 43 and 44 on the
  // left, 75 and 76 on the right. The shadow starts at (57, 47), so its second pixel shows at (58,
  // 47), where the label itself has a gap.
  const Case c{"a chiselled face and a shadowed label",
               {},
               {{50, 43, 8},
                {50, 44, 15},
                {43, 50, 8},
                {44, 50, 15},
                {75, 50, 8},
                {76, 50, 15},
                {58, 47, 4},
                {56, 46, 15}}};
  expectPixels(screen, c);
  // An icon button has no face here: left out, nothing drawn.
  ASSERT_EQ(screen.execute(styled(2, 128)), RipOutcome::Done);
  EXPECT_EQ(
      screen.execute("1U" + mega(100) + mega(100) + mega(120) + mega(120) + "0000A.ICN<>I<>I"),
      RipOutcome::Unknown);
  EXPECT_EQ(screen.picture().at(110, 110), 0);
}

TEST(RipScreen, MouseFieldsAreBounded) {
  RipScreen screen;
  // Commands past the bound still return Done; their fields are just not kept, so a file with too
  // many is not reported as having commands left out.
  for (int i = 0; i < 200; ++i) {
    ASSERT_EQ(screen.execute("1M00" + mega(i) + "000A0A0000000<script>x"), RipOutcome::Done);
  }
  EXPECT_EQ(screen.mouseFields().size(), MOST_MOUSE_FIELDS);
  EXPECT_EQ(screen.mouseFields()[0].host, "<script>x");
  EXPECT_EQ(screen.mouseFields()[0].area.right, 10);
  // Off the screen there is nothing to click.
  RipScreen other;
  // ZZ is 35 * 36 + 35 = 1295, far beyond the 640 by 350 pixels.
  ASSERT_EQ(other.execute("1M00ZZZZZZZZ0000000x"), RipOutcome::Done);
  EXPECT_TRUE(other.mouseFields().empty());
}

// "1C" and "1P" end in a single digit, which rip() cannot write, so it is added by hand; the
// substr keeps the "1C" and its four corner numbers. The copy serves both pastes. The second, in
// mode 1, is an xor over the bar of colour 1: 15 ^ 1 = 14.
TEST(RipScreen, Clipboard) {
  RipScreen screen;
  for (const std::string& command :
       {rip("B", {0, 0, 9, 9}), rip("1C", {0, 0, 9, 9, 0}).substr(0, 10) + "0",
        rip("1P", {100, 100, 0}) + "0", std::string("S0101"), rip("B", {200, 200, 209, 209}),
        rip("1P", {200, 200, 1}) + "0"}) {
    ASSERT_EQ(screen.execute(command), RipOutcome::Done) << command;
  }
  const Case c{"copied, pasted and xored",
               {},
               {{105, 105, 15}, {109, 109, 15}, {110, 110, 0}, {205, 205, 14}}};
  expectPixels(screen, c);
}

TEST(RipScreen, OutcomesOfOtherCommands) {
  RipScreen screen;
  // Unknown covers a command the picture does not draw as well as letters and levels it does not
  // know.
  EXPECT_EQ(screen.execute("1R00000000SCENE.RIP"), RipOutcome::Unknown);
  EXPECT_EQ(screen.execute("2A"), RipOutcome::Unknown);
  EXPECT_EQ(screen.execute("q"), RipOutcome::Unknown);
  // Incomplete covers digits that are missing, characters that are no digits, a level without a
  // letter, and a point count larger than the points that follow.
  EXPECT_EQ(screen.execute("L0000"), RipOutcome::Incomplete);
  EXPECT_EQ(screen.execute("L0000!!!!"), RipOutcome::Incomplete);
  EXPECT_EQ(screen.execute("1"), RipOutcome::Incomplete);
  EXPECT_EQ(screen.execute("p05000000"), RipOutcome::Incomplete);
  EXPECT_EQ(screen.execute("#"), RipOutcome::Done);
  // The count comes first: 0a promises ten points and only one follows.
  EXPECT_EQ(screen.execute("l0a0a0a"), RipOutcome::Incomplete);
  // Digits a-z count as A-Z.
  EXPECT_EQ(screen.execute("l010a0a"), RipOutcome::Done);
  // A polyline of one point still draws that point.
  EXPECT_EQ(screen.picture().at(10, 10), 15);
}

// Every command with its largest numbers, in a small viewport: nothing is
// drawn outside it, and nothing goes wrong.
TEST(RipScreen, LargestNumbersAreClipped) {
  // The viewport is set first and no command here resets it. Its corner is the origin, so "0000"
  // means (100, 100) and ZZ lies 1295 pixels further on.
  RipScreen screen;
  ASSERT_EQ(screen.execute(rip("v", {100, 100, 200, 200})), RipOutcome::Done);
  const std::string ZZ = "ZZ";
  const std::string Z4 = ZZ + ZZ;
  // The order matters: line style, fill and pen come first and hold for the shapes after them,
  // "1B" sets the style for "1U", and "1C" fills the clipboard that "1P" pastes.
  for (const std::string& command :
       std::vector<std::string>{"=04ZZZZZZ",
                                "SZZZZ",
                                "cZZ",
                                "L" + Z4 + "0000",
                                "R0000" + Z4,
                                "B0000" + Z4,
                                "C" + ZZ + Z4,
                                "O" + Z4 + Z4 + Z4,
                                "o" + Z4 + Z4,
                                "A" + Z4 + Z4 + ZZ,
                                "V" + Z4 + Z4 + Z4,
                                "I0000" + Z4 + ZZ,
                                "i0000" + Z4 + Z4,
                                "Z" + Z4 + Z4 + Z4 + Z4 + ZZ,
                                "PZZ" + Z4 + Z4,
                                "p040000" + Z4 + "ZZ0000ZZ",
                                "l02" + Z4 + "0000",
                                "F0000ZZ",
                                "X" + Z4,
                                "YZZZZZZZZ",
                                "@0000" + std::string(300, '\xDB'),
                                "T" + std::string(300, '\xDB'),
                                "1B" + Z4 + "ZZ0PVOZZZZZZZZZZZZZZZZZZZZZZZZ",
                                "1U" + Z4 + Z4 + "ZZ00<>" + std::string(200, 'W') + "<>x",
                                "1C" + Z4 + Z4 + "0",
                                "1P" + Z4 + "ZZ0",
                                "wZZZZZZZZ11"}) {
    const RipOutcome outcome = screen.execute(command);
    // The other outcomes are allowed, but past the limit of work later commands would not draw,
    // and the check for stray pixels would prove nothing.
    EXPECT_NE(outcome, RipOutcome::OverLimit) << command;
  }
  const RipRaster& picture = screen.picture();
  for (int y = 0; y < RIP_SCREEN_HEIGHT; ++y) {
    for (int x = 0; x < RIP_SCREEN_WIDTH; ++x) {
      const bool inViewport = x >= 100 && x <= 200 && y >= 100 && y <= 200;
      if (!inViewport) {
        ASSERT_EQ(picture.at(x, y), 0) << x << ", " << y;
      }
    }
  }
}

// A fill bounded by one wall that winds all over the screen: every pixel
// but the wall's is filled, with no recursion to run out of.
TEST(RipScreen, AFloodFillOfAComb) {
  // The gaps between the teeth meet only in the bottom row, so the fill has to go down and up
  // again 320 times.
  RipScreen screen;
  ASSERT_EQ(screen.execute("c0C"), RipOutcome::Done);
  // Teeth every other column from the top, leaving the bottom row open.
  for (int x = 1; x < RIP_SCREEN_WIDTH; x += 2) {
    ASSERT_EQ(screen.execute(rip("L", {x, 0, x, RIP_SCREEN_HEIGHT - 2})), RipOutcome::Done);
  }
  ASSERT_EQ(screen.execute("S010A"), RipOutcome::Done);
  ASSERT_EQ(screen.execute(rip("F", {0, 0, 12})), RipOutcome::Done);
  long filled = 0;
  const RipRaster& picture = screen.picture();
  for (int y = 0; y < RIP_SCREEN_HEIGHT; ++y) {
    for (int x = 0; x < RIP_SCREEN_WIDTH; ++x) filled += picture.at(x, y) == 10 ? 1 : 0;
  }
  // 320 teeth of 349 pixels are 111,680, which leaves 224,000 - 111,680 = 112,320 to fill.
  const long wall = static_cast<long>(RIP_SCREEN_WIDTH / 2) * (RIP_SCREEN_HEIGHT - 1);
  EXPECT_EQ(filled, static_cast<long>(RIP_SCREEN_WIDTH) * RIP_SCREEN_HEIGHT - wall);
}

// The limit is 2.5 * 224,000 = 560,000 pixels. Two bars take 448,000; the third starts below the
// limit and is finished although it goes past it, and the fourth is refused.
TEST(RipScreen, TheLimitOfWork) {
  // Two and a half screens' worth: the fourth full-screen bar is not drawn,
  // nor is a reset; the text window still takes text.
  RipScreen screen(5L * RIP_SCREEN_WIDTH * RIP_SCREEN_HEIGHT / 2);
  // Two outcomes a round, the fill style's and then the bar's, so the third, fourth and fifth bars
  // are at 5, 7 and 9.
  std::vector<RipOutcome> outcomes;
  for (int colour = 1; colour <= 5; ++colour) {
    outcomes.push_back(screen.execute("S01" + mega(colour)));
    outcomes.push_back(screen.execute(rip("B", {0, 0, 639, 349})));
  }
  EXPECT_EQ(outcomes[5], RipOutcome::Done);
  EXPECT_EQ(outcomes[7], RipOutcome::OverLimit);
  EXPECT_EQ(outcomes[9], RipOutcome::OverLimit);
  // A reset clears the screen, which counts as work, while setting the pen draws nothing and still
  // passes.
  EXPECT_EQ(screen.execute("*"), RipOutcome::OverLimit);
  EXPECT_EQ(screen.execute("c0F"), RipOutcome::Done);
  // The third bar's colour is still there: neither the later bars nor the reset touched it.
  EXPECT_EQ(screen.picture().at(320, 200), 3);
  // Colour 14 on 0 at the window's first cell; the first set pixel of the "A" is in column 2.
  screen.putText("A", 14, 0);
  EXPECT_EQ(screen.picture().at(2, 0), 14);
}

}  // namespace
}  // namespace logtaly
