// SPDX-License-Identifier: MIT
// A file drawn on the RIPscrip screen: command lines split, escaped and
// continued as a terminal reads them, bulletin lines in the text window in
// their colours, what a reset wipes out passed over, and the commands left
// out named with their lines.
#include "view/rip_picture_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/memory_files.h"
#include "view/rip/font8x8.h"
#include "view/rip_picture.h"
#include "view/view_file.h"

namespace logtaly {
namespace {

struct Drawn {
  long notDrawn = 0;
  std::vector<RipNotDrawn> list;
};

// Reads `file` into `screen` as the view does.
Drawn draw(RipScreen& screen, const std::string& file, bool ice = false) {
  MemoryFileSystem files;
  files.files["F"] = file;
  RipPictureWriter writer(screen, ice);
  viewFile(*files.openForReading("F"), writer);
  writer.finish();
  return {writer.notDrawn(), writer.notDrawnList()};
}

// The colour of the first set pixel of `byte`'s glyph in the 8x8 text cell
// at (column, row).
int glyphColour(RipScreen& screen, int column, int row, unsigned char byte) {
  const GlyphRows& glyph = glyphOf(byte);
  for (int y = 0; y < GLYPH_SIZE; ++y) {
    for (int x = 0; x < GLYPH_SIZE; ++x) {
      if (glyphPixel(glyph, x, y)) return screen.picture().at(column * 8 + x, row * 8 + y);
    }
  }
  return -1;
}

int backgroundColour(RipScreen& screen, int column, int row) {
  return screen.picture().at(column * 8 + 7, row * 8 + 7);
}

TEST(RipPictureWriter, CommandLinesAsATerminalReadsThem) {
  RipScreen screen;
  // A command continued on the next line, and an escaped "|" in a text.
  const Drawn drawn = draw(screen,
                           "!|c0E|L0000\\\r\n"
                           "0A00|@0A0Aa\\|b|X0000\r\n");
  EXPECT_EQ(drawn.notDrawn, 0);
  const RipRaster& picture = screen.picture();
  EXPECT_EQ(picture.at(10, 0), 14);   // the line (0, 0)-(10, 0)
  EXPECT_EQ(picture.at(0, 0), 14);    // the pixel, in the same colour
  EXPECT_EQ(picture.at(21, 10), 14);  // "|" is ..##.... in every row
  EXPECT_EQ(picture.at(26, 11), 14);  // "b" after it
}

TEST(RipPictureWriter, BulletinLinesInTheirColours) {
  for (const bool ice : {false, true}) {
    RipScreen screen;
    draw(screen, "@1E@Hi\r\n@CF@X@07@\r\n@PAUSE@\r\nlast", ice);
    EXPECT_EQ(glyphColour(screen, 0, 0, 'H'), 14);
    EXPECT_EQ(backgroundColour(screen, 0, 0), 1);
    EXPECT_EQ(glyphColour(screen, 0, 1, 'X'), 15);
    // The top bit: a bright background with iCE colours, else the dim one.
    EXPECT_EQ(backgroundColour(screen, 0, 1), ice ? 12 : 4);
    // A pause shows nothing; its line ends.
    EXPECT_EQ(glyphColour(screen, 0, 3, 'l'), 7);
  }
  RipScreen screen;
  draw(screen, "gone\r\n@CLS@kept");
  EXPECT_EQ(glyphColour(screen, 0, 0, 'k'), 7);
  EXPECT_EQ(glyphColour(screen, 0, 1, 'g'), 0);
}

TEST(RipPictureWriter, WhatAResetWipesOutKeepsItsState) {
  RipScreen screen;
  // The bar is wiped out; the colour set before the reset stays.
  const Drawn drawn = draw(screen, "!|S0104|B00000A0A|c0C|1Rx|*|L00140A14\r\n");
  const RipRaster& picture = screen.picture();
  EXPECT_EQ(picture.at(5, 5), 0);
  EXPECT_EQ(picture.at(5, 40), 12);
  // A command the picture does not draw is named, wiped out or not.
  ASSERT_EQ(drawn.list.size(), 1u);
  EXPECT_EQ(drawn.list[0].name, "1R");
}

// More than can be held since the last reset: drawn as it comes, all of it.
TEST(RipPictureWriter, MoreThanCanBeHeld) {
  std::string file = "!|c0E\r\n";
  for (int i = 0; i < 30'000; ++i) file += "line " + std::to_string(i) + "\r\n";
  file += "end\r\n!|X0000\r\n";
  ASSERT_GT(file.size(), RIP_HELD_BYTES);
  RipScreen screen;
  EXPECT_EQ(draw(screen, file).notDrawn, 0);
  EXPECT_EQ(screen.picture().at(0, 0), 14);
  // The full screen's 43 rows: the cursor in the last, "end" above it, then
  // line 29999.
  EXPECT_EQ(glyphColour(screen, 0, 41, 'e'), 7);
  EXPECT_EQ(glyphColour(screen, 9, 40, '9'), 7);
}

TEST(RipPictureWriter, CommandsLeftOutAreNamedWithTheirFirstLines) {
  std::string file = "text\r\n";
  file += "!|1R00000000SCENE.RIP|L00|c0E\r\n";
  file += "!|1Rx|\x01q\r\n";
  file += "!|T" + std::string(MOST_COMMAND_BYTES, 'x') + "|#\r\n";
  // A command line over the line bound: the command across its cut.
  file += "!|c01|T" + std::string(1'100'000, 'y') + "|c02\r\n";
  RipScreen screen;
  const Drawn drawn = draw(screen, file);
  EXPECT_EQ(drawn.notDrawn, 6);
  ASSERT_EQ(drawn.list.size(), 5u);
  const auto expect = [&](std::size_t i, const std::string& name, RipLeftOut why, long count,
                          long line) {
    EXPECT_EQ(drawn.list[i].name, name) << i;
    EXPECT_EQ(drawn.list[i].why, why) << i;
    EXPECT_EQ(drawn.list[i].count, count) << i;
    EXPECT_EQ(drawn.list[i].firstLine, line) << i;
  };
  expect(0, "1R", RipLeftOut::NotDrawn, 2, 2);
  expect(1, "L", RipLeftOut::Incomplete, 1, 2);
  expect(2, "\x01", RipLeftOut::NotDrawn, 1, 3);
  expect(3, "T", RipLeftOut::TooLong, 1, 4);
  expect(4, "T", RipLeftOut::Cut, 1, 5);
  // The commands on either side of the cut are drawn.
  EXPECT_EQ(screen.execute("X0000"), RipOutcome::Done);
  EXPECT_EQ(screen.picture().at(0, 0), 2);
}

TEST(RipPictureWriter, WhatTheErrorOutputSays) {
  MemoryFileSystem files;
  files.files["T.RIP"] = "!|1Rx|1Ry|1Rz|L00|\x1bZ\r\n";
  RipPicture picture(false);
  viewFile(*files.openForReading("T.RIP"), picture.writer());
  EXPECT_EQ(
      picture.notDrawnLines("T.RIP", false),
      std::vector<std::string>{"T.RIP: 5 RIPscrip commands not drawn (--verbose lists them)"});
  EXPECT_EQ(
      picture.notDrawnLines("T.RIP", true),
      (std::vector<std::string>{
          "T.RIP: line 1: 1R not drawn (3 times)", "T.RIP: line 1: L not drawn: arguments missing",
          "T.RIP: line 1: \\x1B not drawn", "T.RIP: 5 RIPscrip commands not drawn"}));
  RipPicture clean(false);
  files.files["C.RIP"] = "!|c01|#\r\n";
  viewFile(*files.openForReading("C.RIP"), clean.writer());
  EXPECT_TRUE(clean.notDrawnLines("C.RIP", true).empty());
}

}  // namespace
}  // namespace logtaly
