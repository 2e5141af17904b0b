// SPDX-License-Identifier: MIT
// The terminal keyboard on a pseudo-terminal: what the terminal sends and the
// PC keys that come out, raw mode, Ctrl-C.
#include "platform/console/terminal_keyboard.h"

#include <gtest/gtest.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/console/terminal_mode.h"

namespace logtaly {
namespace {

class CountingDisplay : public Display {
 public:
  void screenChanged() override {}
  void beeped() override {}
  void present() override { ++presented; }
  void finish(int) override {}
  int presented = 0;
};

class TerminalKeyboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(::openpty(&master_, &slave_, nullptr, nullptr, nullptr), 0);
    keyboard_ = std::make_unique<TerminalKeyboard>(slave_, display_);
  }
  void TearDown() override {
    keyboard_.reset();
    ::close(master_);
    ::close(slave_);
  }
  // Bytes the terminal sends once raw mode is on (so the line discipline
  // passes them as they are).
  void type(const std::string& bytes) {
    ASSERT_TRUE(enterRawMode(slave_));
    ASSERT_EQ(::write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  termios mode() const {
    termios t{};
    ::tcgetattr(slave_, &t);
    return t;
  }

  int master_ = -1;
  int slave_ = -1;
  CountingDisplay display_;
  std::unique_ptr<TerminalKeyboard> keyboard_;
};

TEST_F(TerminalKeyboardTest, KeysAsPcCodes) {
  struct Case {
    const char* sent;
    std::vector<int> keys;
  };
  const Case cases[] = {
      {"A", {'A'}},
      {"\xC3\xA9", {0x82}},         // é
      {"\xE2\x94\x80", {0xC4}},     // ─
      {"\xE2\x88\x9A", {0xFB}},     // √
      {"\xE2\x82\xAC", {'?'}},      // € has no CP437 byte
      {"\xF0\x9F\x98\x80", {'?'}},  // nor has an emoji
      {"\xFF", {'?'}},              // not UTF-8
      {"\x1b[A", {0, 72}},
      {"\x1b[B", {0, 80}},
      {"\x1b[D", {0, 75}},
      {"\x1b[C", {0, 77}},
      {"\x1bOA", {0, 72}},
      {"\x1b[1;5A", {0, 72}},  // Ctrl-Up: the modifier is dropped
      {"\x1b[H", {0, 71}},
      {"\x1b[F", {0, 79}},
      {"\x1b[1~", {0, 71}},
      {"\x1b[4~", {0, 79}},
      {"\x1b[5~", {0, 73}},
      {"\x1b[6~", {0, 81}},
      {"\x1b[2~", {0, 82}},
      {"\x1b[3~", {0, 83}},
      {"\x1bOP", {0, 59}},
      {"\x1bOS", {0, 62}},
      {"\x1b[[A", {0, 59}},  // Linux console F1
      {"\x1b[15~", {0, 63}},
      {"\x1b[17~", {0, 64}},
      {"\x1b[21~", {0, 68}},
      {"\r", {13}},
      {"\x7f", {8}},
      {"\x08", {8}},
      {"\x1bx", {27, 'x'}},  // Esc, then another key
      {"\x1b[I"
       "z",
       {'z'}},  // a focus report is no key
      {"\x1b[A\x1b[B", {0, 72, 0, 80}},
  };
  for (const Case& c : cases) {
    type(std::string(c.sent) + ".");
    std::vector<int> keys;
    for (std::size_t i = 0; i < c.keys.size(); ++i) keys.push_back(keyboard_->readKey());
    EXPECT_EQ(keys, c.keys) << "sent " << ::testing::PrintToString(std::string(c.sent));
    // Nothing of the sequence is left over.
    EXPECT_EQ(keyboard_->readKey(), '.') << ::testing::PrintToString(std::string(c.sent));
  }
}

TEST_F(TerminalKeyboardTest, LoneEscapeIsTheEscKey) {
  type("\x1b");
  EXPECT_EQ(keyboard_->readKey(), 27);
  type("[A");
  EXPECT_EQ(keyboard_->readKey(), '[');
  EXPECT_EQ(keyboard_->readKey(), 'A');
}

TEST_F(TerminalKeyboardTest, LineKeys) {
  struct Case {
    const char* sent;
    std::vector<int> keys;
  };
  const Case cases[] = {
      {"ab\r", {'a', 'b', KEY_ENTER}},
      {"\n", {KEY_ENTER}},
      {"\x7f\x08", {KEY_BACKSPACE, KEY_BACKSPACE}},
      {"\x1b[A", {KEY_NONE}},
      {"\x1b[B\x1b[6~\x1b[15~", {KEY_NONE, KEY_NONE, KEY_NONE}},
      // The editing keys, in their xterm, VT and Linux console forms.
      {"\x1b[D\x1bOD", {KEY_LEFT, KEY_LEFT}},
      {"\x1b[C\x1bOC", {KEY_RIGHT, KEY_RIGHT}},
      {"\x1b[H\x1b[1~\x1bOH\x01", {KEY_HOME, KEY_HOME, KEY_HOME, KEY_HOME}},
      {"\x1b[F\x1b[4~\x1bOF\x05", {KEY_END, KEY_END, KEY_END, KEY_END}},
      {"\x1b[3~", {KEY_DELETE}},
      {"\x15\x0b", {KEY_ERASE_TO_START, KEY_ERASE_TO_END}},
      {"\xC3\xA9", {0x82}},
      // A control byte is no part of an answer, nor is a glyph CP437 keeps
      // at a control byte's place (U+263A is 0x01).
      {"\t\x04\x1c", {KEY_REFUSED, KEY_REFUSED, KEY_REFUSED}},
      {"\xE2\x98\xBA", {KEY_REFUSED}},
  };
  for (const Case& c : cases) {
    type(std::string(c.sent) + ".");
    std::vector<int> keys;
    for (std::size_t i = 0; i < c.keys.size(); ++i) keys.push_back(keyboard_->readLineKey());
    EXPECT_EQ(keys, c.keys) << "sent " << ::testing::PrintToString(std::string(c.sent));
    EXPECT_EQ(keyboard_->readLineKey(), '.') << ::testing::PrintToString(std::string(c.sent));
  }
}

TEST_F(TerminalKeyboardTest, CtrlCEndsTheInput) {
  type("\x03");
  EXPECT_THROW(keyboard_->readKey(), InputEnded);
  type("x\x03");
  EXPECT_EQ(keyboard_->readLineKey(), 'x');
  EXPECT_THROW(keyboard_->readLineKey(), InputEnded);
}

TEST_F(TerminalKeyboardTest, RawModeFromTheFirstReadUntilTheKeyboardGoes) {
  const termios before = mode();
  ASSERT_TRUE(before.c_lflag & ECHO);
  ASSERT_TRUE(before.c_lflag & ICANON);
  // Enter comes once the keyboard's first read has put the terminal in raw
  // mode: it is a CR, not a translated LF held back in a canonical line.
  std::thread typist([this] {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while ((mode().c_lflag & ICANON) != 0 || (mode().c_iflag & ICRNL) != 0) {
      if (std::chrono::steady_clock::now() > deadline) {
        ADD_FAILURE() << "the terminal never went into raw mode";
        break;  // the CR still ends the read, so the test ends
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(::write(master_, "\r", 1), 1);
  });
  EXPECT_EQ(keyboard_->readKey(), 13);
  typist.join();
  EXPECT_GE(display_.presented, 1);
  const termios raw = mode();
  EXPECT_FALSE(raw.c_lflag & (ECHO | ICANON | ISIG));
  EXPECT_FALSE(raw.c_iflag & (ICRNL | IXON));
  keyboard_.reset();
  const termios after = mode();
  EXPECT_EQ(after.c_lflag, before.c_lflag);
  EXPECT_EQ(after.c_iflag, before.c_iflag);
}

TEST_F(TerminalKeyboardTest, HangupEndsTheInput) {
  ASSERT_TRUE(enterRawMode(slave_));
  ::close(master_);
  master_ = -1;
  EXPECT_THROW(keyboard_->readKey(), InputEnded);
}

}  // namespace
}  // namespace logtaly
