// SPDX-License-Identifier: MIT
// The terminal display over a pipe: frames wait for the frame timer, present()
// and finish() always draw, the bell is rung once per frame.
#include "platform/console/terminal_display.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/console/frame_timer.h"
#include "platform/console/terminal_renderer.h"
#include "platform/console/terminal_size.h"
#include "platform/screen.h"
#include "support/capture_pipe.h"

namespace logtaly {
namespace {

class TerminalDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override { start(); }
  // A display on the pipe, with `windowSize` for the window's size; the test
  // decides when a frame is due.
  void start(TerminalDisplay::WindowSize windowSize = terminalSize) {
    display_ = std::make_unique<TerminalDisplay>(screen_, pipe_.writeEnd(), windowSize);
    screen_.setObserver(display_.get());
    stopFrameTimer();
  }
  void TearDown() override {
    screen_.setObserver(nullptr);
    display_.reset();
  }
  std::string sent() { return pipe_.sent(); }
  // Draws the first frame (clear and every cell) and shows the cursor.
  void drawFirstFrame() {
    display_->present();
    g_frameDue = 0;
    sent();
  }

  testing::CapturePipe pipe_;
  Screen screen_;
  std::unique_ptr<TerminalDisplay> display_;
};

TEST_F(TerminalDisplayTest, ChangesWaitForTheFrame) {
  drawFirstFrame();
  for (int i = 0; i < 1000; ++i) {
    screen_.locate(8, 51);
    screen_.writeLine(i % 2 ? "|" : "/");
  }
  EXPECT_EQ(sent(), "");
  g_frameDue = 1;
  screen_.locate(8, 51);
  screen_.writeLine("-");
  EXPECT_EQ(sent(), "\x1b[?25l\x1b[8;51H-");
  EXPECT_FALSE(frameDue());
  stopFrameTimer();
}

TEST_F(TerminalDisplayTest, PresentDrawsAndShowsTheCursor) {
  drawFirstFrame();
  screen_.locate(4, 29);
  screen_.write("Hi");
  display_->present();
  // The style of the first frame is still in force, and the cursor already
  // stands after "Hi", where the model has it.
  EXPECT_EQ(sent(), "\x1b[?25l\x1b[4;29HHi\x1b[?25h");
  screen_.locate(10, 3);
  display_->present();
  EXPECT_EQ(sent(), "\x1b[10;3H\x1b[?25h");
  stopFrameTimer();
}

TEST_F(TerminalDisplayTest, BeepsRingOncePerFrame) {
  drawFirstFrame();
  screen_.beep();
  screen_.beep();
  EXPECT_EQ(sent(), "");
  display_->present();
  EXPECT_EQ(sent(), "\a\x1b[1;1H\x1b[?25h");
  stopFrameTimer();
}

TEST_F(TerminalDisplayTest, FinishDrawsAndGivesTheTerminalBack) {
  drawFirstFrame();
  screen_.setColour(YELLOW, BLUE);
  screen_.locate(5, 1);
  screen_.writeLine("Bad");
  display_->finish(1);
  // Every cell again, row by row, the default colours of the first frame
  // still in force; then the cursor goes to the row below "Bad", the lowest
  // text, by a line feed from its first column.
  std::string expected = "\x1b[?25l";
  for (int row = 1; row <= Screen::ROWS; ++row) {
    expected += "\x1b[" + std::to_string(row) + ";1H";
    if (row == 5) {
      expected += "\x1b[0;93;44mBad\x1b[0;39;49m" + std::string(77, ' ');
    } else {
      expected += std::string(80, ' ');
    }
  }
  expected += "\x1b[0m\x1b[5;1H\n\x1b[?25h";
  EXPECT_EQ(sent(), expected);
  g_frameDue = 1;
  screen_.write("late");
  display_->present();
  EXPECT_EQ(sent(), "");
}

// The window's size as the tests set it.
std::optional<TerminalSize> g_windowSize;
std::optional<TerminalSize> windowSize(int) { return g_windowSize; }

class ResizedDisplayTest : public TerminalDisplayTest {
 protected:
  void SetUp() override {
    g_windowSize = TerminalSize{80, 25};
    start(windowSize);
  }
  void resize(int columns, int rows) {
    g_windowSize = TerminalSize{columns, rows};
    g_redrawAll = 1;
    g_frameDue = 1;
  }
};

// Shrunk below 80x24, the window shows one line asking for more room, and
// nothing of the screen while it stays so; the screen goes on changing, and
// is drawn whole once the window is large enough again.
TEST_F(ResizedDisplayTest, TooSmallAWindowAsksForALargerOneThenRedrawsAll) {
  drawFirstFrame();
  resize(60, 20);
  display_->present();
  EXPECT_EQ(sent(), std::string(CLEAR_TERMINAL) +
                        "logtaly: make the window at least 80x24 (it is 60x20)\x1b[?25h");
  screen_.setColour(YELLOW, BLUE);
  screen_.locate(5, 3);
  screen_.write("typed meanwhile");
  screen_.beep();
  display_->present();
  EXPECT_EQ(sent(), "\a") << "only the bell";
  g_frameDue = 1;
  screen_.write("!");
  EXPECT_EQ(sent(), "");

  // 80x24 is enough: the screen is drawn anew, its 24 rows that fit.
  resize(80, 24);
  display_->present();
  const std::string frame = sent();
  EXPECT_EQ(frame.find(std::string(HIDE_CURSOR) + CLEAR_TERMINAL), 0u)
      << "no part of the line stays";
  EXPECT_NE(frame.find("\x1b[5;1H  \x1b[0;93;44mtyped meanwhile!"), std::string::npos);
  EXPECT_NE(frame.find("\x1b[24;1H"), std::string::npos);
  EXPECT_EQ(frame.find("\x1b[25;1H"), std::string::npos);
  EXPECT_NE(frame.find("\x1b[5;19H\x1b[?25h"), std::string::npos) << "the cursor where typing goes";
  stopFrameTimer();
}

// A program that ends while the window is too small prints its final screen
// as plain text over the line.
TEST_F(ResizedDisplayTest, FinishInATooSmallWindowPrintsThePlainScreen) {
  drawFirstFrame();
  screen_.setColour(YELLOW, BLUE);
  screen_.locate(2, 4);
  screen_.writeLine("Writing File.");
  resize(60, 20);
  display_->finish(0);
  EXPECT_EQ(sent(), std::string(CLEAR_TERMINAL) + "\n   Writing File.\n");
}

TEST(FrameTimer, RaisesTheFlagAfterAFrame) {
  startFrameTimer();
  armFrameTimer();
  EXPECT_FALSE(frameDue());
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (!frameDue() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_TRUE(frameDue());
}

}  // namespace
}  // namespace logtaly
