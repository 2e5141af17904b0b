// SPDX-License-Identifier: MIT
#include "editor/editor_frame.h"

#include <gtest/gtest.h>

#include "editor_test_util.h"

namespace logtaly::testing {
namespace {

// Draws the editor's frame on a cleared screen and checks its characters and colours cell by cell,
// then the rows below it and the colours left set for later writes.
TEST(EditorFrame, DoubleBordersSideBarsTitleOnBlueRowsOneToTwentyTwo) {
  Screen screen;
  screen.clear();
  drawEditorFrame(screen);
  // The top row must fill 80 columns: 2 corners, 25 and 30 border cells and the 23-character
  // title, whose bracket therefore lands in column 27.
  const std::string top = "\xD5" + std::string(25, '\xCD') + "[ Logtaly v2.0 Config ]" +
                          std::string(30, '\xCD') + "\xB8";
  EXPECT_EQ(screen.rowText(1), top);
  for (int row = 2; row <= 21; ++row) {
    EXPECT_EQ(screen.rowText(row), "\xB3" + std::string(78, ' ') + "\xB3") << "row " << row;
  }
  EXPECT_EQ(screen.rowText(22), "\xD4" + std::string(78, '\xCD') + "\xBE");
  for (int row = 1; row <= 22; ++row) {
    for (int column = 1; column <= 80; ++column) {
      ASSERT_EQ(screen.cell(row, column).attribute, WHITE_ON_BLUE) << row << "," << column;
    }
  }
  // Rows below the frame keep the clear's colours (light grey on black).
  EXPECT_EQ(screen.cell(23, 1).attribute, 0x07);
  EXPECT_EQ(screen.cell(25, 80).attribute, 0x07);
  EXPECT_EQ(screen.foreground(), BRIGHT_WHITE);
  EXPECT_EQ(screen.background(), BLUE);
}

}  // namespace
}  // namespace logtaly::testing
