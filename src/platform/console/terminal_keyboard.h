// SPDX-License-Identifier: MIT
// Keys from a real terminal. The terminal is put in raw mode when the first
// key is read and given its old mode back when the keyboard goes (and by the
// display's finish() and the exit handlers, whichever comes first).
//
// What the terminal sends becomes PC keys: UTF-8 characters their CP437 byte
// ("?" when CP437 has none), cursor and function keys (ESC sequences of the
// xterm, VT and Linux console kinds) 0 followed by the PC scan code, DEL and
// Ctrl-H Backspace (8). An ESC with nothing after it within a short wait is
// the Esc key (27). Ctrl-C ends the input (InputEnded, interrupted), as does
// the end of the terminal.
#pragma once

#include <cstddef>

#include "platform/console/display.h"
#include "platform/keyboard.h"

namespace logtaly {

// PC scan codes of the keys without a character.
constexpr int SCAN_HOME = 71;
constexpr int SCAN_UP = 72;
constexpr int SCAN_PAGE_UP = 73;
constexpr int SCAN_LEFT = 75;
constexpr int SCAN_RIGHT = 77;
constexpr int SCAN_END = 79;
constexpr int SCAN_DOWN = 80;
constexpr int SCAN_PAGE_DOWN = 81;
constexpr int SCAN_INSERT = 82;
constexpr int SCAN_DELETE = 83;
constexpr int SCAN_F1 = 59;  // F1 to F10 are 59 to 68
constexpr int SCAN_F11 = 133;
constexpr int SCAN_F12 = 134;

// How long the rest of an escape sequence may take to arrive.
constexpr int ESCAPE_WAIT_MS = 50;

class TerminalKeyboard : public Keyboard {
 public:
  // Reads the terminal `fd`; `display` is shown before every wait for a key.
  TerminalKeyboard(int fd, Display& display) : fd_(fd), display_(display) {}
  ~TerminalKeyboard() override;
  TerminalKeyboard(const TerminalKeyboard&) = delete;
  TerminalKeyboard& operator=(const TerminalKeyboard&) = delete;

  int readKey() override;
  // Enter is CR or LF; the cursor keys Left, Right, Home, End and Delete,
  // and Ctrl-A, Ctrl-E, Ctrl-U and Ctrl-K, are the editing keys; other keys
  // without a character, and Esc, are KEY_NONE; any other control byte
  // (Tab, Ctrl-D) is KEY_REFUSED.
  int readLineKey() override;

 private:
  // One key press: a CP437 code, or (special) a scan code.
  struct Key {
    int code = 0;
    bool special = false;
    bool typedAsUtf8 = false;  // a character, even where CP437 has a control byte
  };

  Key nextKey();
  // Returns false for a sequence that is no key we know (ignored).
  bool decodeEscape(Key& key);
  int decodeUtf8(int lead);
  // The next byte; with `waitMs` >= 0, -1 when none comes within that time.
  int nextByte(int waitMs);
  void unget() { --head_; }

  const int fd_;
  Display& display_;
  unsigned char buffer_[256];
  std::size_t head_ = 0;
  std::size_t tail_ = 0;
  int pendingScan_ = -1;  // the scan code after a 0 handed out by readKey
};

}  // namespace logtaly
