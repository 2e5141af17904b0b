// SPDX-License-Identifier: MIT
#include "editor/prompts.h"

#include <gtest/gtest.h>

#include <vector>

#include "editor_test_util.h"

namespace logtaly::testing {
namespace {

TEST(AskKey, AcceptsOnlyItsLettersInEitherCaseAndBeepsAtTheRest) {
  struct Case {
    std::string accepted;
    std::string keys;
    std::string result;
    unsigned long beeps;
  };
  const std::vector<Case> cases = {
      {"YN", "y", "Y", 0},
      {"YN", "En", "N", 1},
      {"YNE", "e", "E", 0},
      {"ED", "y\rd", "D", 2},
      // An extended key is two codes: the 0 beeps, its scan code is judged on
      // its own (F10 sends 68, which is "D").
      {"ED", std::string("\0D", 2), "D", 1},
      {"YN", std::string("\0;y", 3), "Y", 2},
  };
  for (const Case& c : cases) {
    TestPlatform t;
    t.keyboard.append(c.keys);
    t.screen.locate(4, 4);
    EXPECT_EQ(askKey(t.platform, c.accepted), c.result) << c.accepted << " [" << c.keys << "]";
    EXPECT_EQ(t.screen.beepCount(), c.beeps) << c.accepted << " [" << c.keys << "]";
    // No echo: the caller prints the letter.
    EXPECT_EQ(trimmedRow(t.screen, 4), "");
    EXPECT_EQ(t.screen.cursorColumn(), 4);
  }
}

TEST(AskText, PrintsLabelInColoursInForceAndReturnsTheFieldUntrimmed) {
  TestPlatform t;
  t.screen.setColour(BRIGHT_WHITE, BLUE);
  t.keyboard.append("\"  the pit \"\n");
  EXPECT_EQ(askText(t.platform, 11, 3, "Name of your BBS: "), "  the pit ");
  EXPECT_EQ(textAt(t.screen, 11, 1, 34), "  Name of your BBS: ? \"  the pit \"");
  EXPECT_EQ(t.screen.cell(11, 3).attribute, WHITE_ON_BLUE);
  EXPECT_EQ(t.screen.cursorRow(), 12);
}

}  // namespace
}  // namespace logtaly::testing
