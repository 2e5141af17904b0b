// SPDX-License-Identifier: MIT
// The line-mode display over a pipe: the rows that changed come out as lines
// before each key is awaited, the cursor's row as a prompt; echoes, typed
// lines, scrolls and the frame are handled as a user reading the lines
// expects.
#include "platform/console/line_display.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/screen.h"
#include "platform/screen_frame.h"
#include "support/capture_pipe.h"

namespace logtaly {
namespace {

class LineDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    display_ = std::make_unique<LineDisplay>(screen_, pipe_.writeEnd());
    screen_.setObserver(display_.get());
  }
  void TearDown() override {
    screen_.setObserver(nullptr);
    display_.reset();
  }
  std::string sent() { return pipe_.sent(); }
  // A question at (row, 3) as the editor writes it, its answer marker after.
  void ask(int row, const std::string& label) {
    screen_.locate(row, 3);
    screen_.write(label);
    screen_.write("? ");
  }
  // A line typed at the prompt: the keyboard has it echoed as it goes, and
  // at Enter the editor's line input shows it and ends the row.
  void typed(const std::string& line) {
    display_->typing(line, line.size());
    screen_.write(line);
    display_->lineEntered();
    screen_.writeLine();
  }

  testing::CapturePipe pipe_;
  Screen screen_;
  std::unique_ptr<LineDisplay> display_;
};

TEST_F(LineDisplayTest, FrameAndHelpLineThenThePrompt) {
  screen_.setColour(BRIGHT_WHITE, BLUE);
  drawScreenFrame(screen_, 22);
  screen_.locate(1, 27);
  screen_.write("[ Title ]");
  screen_.locate(3, 4);
  screen_.writeLine("A help line with \xFB.");
  ask(5, "Name: ");
  display_->present();
  // The frame's edges and bars are not text; the title on the top edge is.
  EXPECT_EQ(sent(), "[ Title ]\nA help line with √.\nName: ? ");
  display_->present();
  EXPECT_EQ(sent(), "") << "nothing changed";
}

TEST_F(LineDisplayTest, TypedLinesRefusalsAndRedo) {
  ask(5, "Name: ");
  display_->present();
  sent();
  typed("a,b");
  screen_.writeLine("Redo from start");
  screen_.write("? ");
  display_->present();
  EXPECT_EQ(sent(), "\rName: ? a,b\nRedo from start\n? ") << "the typed line is echoed once";
  typed("my.cfg");
  // Refused: beep, blanked, the same question again on the same row.
  screen_.beep();
  screen_.locate(7, 3);
  screen_.write(std::string(77, ' '));
  screen_.locate(7, 1);
  ask(7, "Name: ");
  display_->present();
  // "? " from column 1 stays on the row; the prompt is what was written from
  // where the question was put.
  EXPECT_EQ(sent(), "\r? my.cfg\n\aName: ? ");
  typed("ok");
  display_->finish(0);
  EXPECT_EQ(sent(), "\rName: ? ok\n");
}

TEST_F(LineDisplayTest, KeyEchoesFinishTheirPromptLine) {
  screen_.locate(16, 5);
  screen_.write("Create a .RIP file also? ");
  display_->present();
  EXPECT_EQ(sent(), "Create a .RIP file also? ");
  screen_.beep();
  EXPECT_EQ(sent(), "\a") << "a refused key rings at once";
  screen_.writeLine("Y");
  // A question whose key is awaited at the start of the next row: its line
  // stays open, and the echo written below goes on a line of its own.
  screen_.locate(20, 3);
  screen_.write("Errors? ");
  screen_.locate(21, 3);
  screen_.writeLine("  the note");
  display_->present();
  EXPECT_EQ(sent(), "Y\nErrors?\nthe note");
  screen_.writeLine("E");
  screen_.locate(23, 1);
  display_->finish(0);
  EXPECT_EQ(sent(), "\nE\n");
}

TEST_F(LineDisplayTest, RowsThatScrolledAreNotPrintedAgain) {
  for (int row = 20; row <= 25; ++row) {
    screen_.locate(row, 1);
    screen_.write("row " + std::to_string(row));
  }
  screen_.locate(25, 1);
  screen_.write("? ");
  display_->present();
  sent();
  typed("x");  // the line end on row 25 scrolls
  screen_.writeLine("Redo from start");
  screen_.write("? ");
  display_->present();
  EXPECT_EQ(sent(), "\r? x\nRedo from start\n? ");
}

// Editing a typed line moves the terminal's cursor with a carriage return,
// the prompt again, blanks and backspaces only, so a dumb terminal shows it
// right: a character put in before the end, one taken out, and a line wider
// than the window shown around the cursor (80 columns over a pipe).
TEST_F(LineDisplayTest, EditingATypedLineUsesOnlyCarriageReturnBlanksAndBackspaces) {
  ask(5, "Log: ");
  display_->present();
  EXPECT_EQ(sent(), "Log: ? ");
  display_->typing("ACTIVTY.LOG", 11);
  EXPECT_EQ(sent(), "\rLog: ? ACTIVTY.LOG");
  display_->typing("ACTIVITY.LOG", 6);  // Left five times, then I
  EXPECT_EQ(sent(), "\rLog: ? ACTIVITY.LOG\b\b\b\b\b\b");
  display_->typing("ACTIVITY.LO", 11);  // End, Backspace
  EXPECT_EQ(sent(), "\rLog: ? ACTIVITY.LO \b");
  const std::string wide(100, 'x');
  display_->typing(wide, 100);
  // 80 columns, the prompt's 7 and the last one kept free: 72 shown.
  EXPECT_EQ(sent(), "\rLog: ? " + std::string(72, 'x'));
  display_->typing(wide, 0);
  EXPECT_EQ(sent(), "\rLog: ? " + std::string(72, 'x') + std::string(72, '\b'));
  display_->lineEntered();
  EXPECT_EQ(sent(), "\n");
}

}  // namespace
}  // namespace logtaly
