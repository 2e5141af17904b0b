// SPDX-License-Identifier: MIT
// Key input. A terminal delivers key presses; a script on standard input
// delivers bytes. Both end by throwing InputEnded (end of the script or of
// the terminal, Ctrl-C).
#pragma once

#include <cstddef>

namespace logtaly {

// Codes of readLineKey() that are not characters.
constexpr int KEY_ENTER = 0x100;
constexpr int KEY_BACKSPACE = 0x101;
constexpr int KEY_NONE = 0x102;  // a key without a character: line input ignores it
// The editing keys of a typed line, from a terminal only (a script's bytes
// stay bytes): Left, Right, Home or Ctrl-A, End or Ctrl-E, Delete, Ctrl-U
// (erase to the start) and Ctrl-K (erase to the end).
constexpr int KEY_LEFT = 0x103;
constexpr int KEY_RIGHT = 0x104;
constexpr int KEY_HOME = 0x105;
constexpr int KEY_END = 0x106;
constexpr int KEY_DELETE = 0x107;
constexpr int KEY_ERASE_TO_START = 0x108;
constexpr int KEY_ERASE_TO_END = 0x109;
// A control byte typed on a terminal (Tab, Ctrl-D, ...): it cannot be part of
// an answer, and line input beeps.
constexpr int KEY_REFUSED = 0x10A;

// The longest line a typed answer may be.
constexpr std::size_t MAX_TYPED_LINE = 255;

// Thrown when no more keys can come: the end of scripted input or of the
// terminal (the program then ends without writing anything, exit status 1),
// or Ctrl-C read as a key (the program then puts everything right as for the
// end of the input and ends by SIGINT, as if the terminal had sent it).
struct InputEnded {
  bool interrupted = false;  // Ctrl-C, not the end of the input
};

class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // One key press, without echo: a CP437 code 0-255. A key that produces no
  // character (cursor or function key) arrives as 0 followed by its scan code,
  // one code per call. Scripted input: one byte.
  virtual int readKey() = 0;
  // The next key of a typed line: a CP437 character 0-255, KEY_ENTER,
  // KEY_BACKSPACE, one of the editing keys above, KEY_NONE or (a terminal's
  // control byte) KEY_REFUSED. Scripted input: the bytes of one
  // input line up to its line feed (a CR before the LF is dropped), 0x08 and 0x7F as KEY_BACKSPACE,
  // then KEY_ENTER.
  virtual int readLineKey() = 0;
};

}  // namespace logtaly
