// SPDX-License-Identifier: MIT
#include "platform/console/terminal_keyboard.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "base/cp437.h"
#include "platform/console/frame_timer.h"
#include "platform/console/terminal_mode.h"

namespace logtaly {

namespace {

constexpr int CTRL_A = 1;
constexpr int CTRL_C = 3;
constexpr int CTRL_E = 5;
constexpr int CTRL_K = 11;
constexpr int CTRL_U = 21;
constexpr int BACKSPACE = 8;
constexpr int ENTER = 13;
constexpr int ESCAPE = 27;
constexpr int DEL = 127;
constexpr int SCAN_CTRL_AT = 3;  // Ctrl-@ sends a NUL; on a PC it is 0, 3

// Scan code of the final letter of "ESC [ x" or "ESC O x"; 0 if none.
int scanOfLetter(int letter) {
  switch (letter) {
    case 'A':
      return SCAN_UP;
    case 'B':
      return SCAN_DOWN;
    case 'C':
      return SCAN_RIGHT;
    case 'D':
      return SCAN_LEFT;
    case 'H':
      return SCAN_HOME;
    case 'F':
      return SCAN_END;
    case 'P':
      return SCAN_F1;
    case 'Q':
      return SCAN_F1 + 1;
    case 'R':
      return SCAN_F1 + 2;
    case 'S':
      return SCAN_F1 + 3;
    default:
      return 0;
  }
}

// Scan code of "ESC [ n ~"; 0 if none.
int scanOfNumber(int n) {
  switch (n) {
    case 1:
    case 7:
      return SCAN_HOME;
    case 2:
      return SCAN_INSERT;
    case 3:
      return SCAN_DELETE;
    case 4:
    case 8:
      return SCAN_END;
    case 5:
      return SCAN_PAGE_UP;
    case 6:
      return SCAN_PAGE_DOWN;
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
      return SCAN_F1 + (n - 11);
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
      return SCAN_F1 + 5 + (n - 17);
    case 23:
      return SCAN_F11;
    case 24:
      return SCAN_F12;
    default:
      return 0;
  }
}

}  // namespace

TerminalKeyboard::~TerminalKeyboard() { restoreTerminalMode(); }

int TerminalKeyboard::readKey() {
  // A special key takes two calls: Up returns 0 first, then 72 from here without touching the
  // terminal.
  if (pendingScan_ >= 0) {
    const int scan = pendingScan_;
    pendingScan_ = -1;
    return scan;
  }
  const Key key = nextKey();
  if (!key.special) return key.code;
  pendingScan_ = key.code;
  return 0;
}

int TerminalKeyboard::readLineKey() {
  pendingScan_ = -1;
  const Key key = nextKey();
  if (key.special) {
    switch (key.code) {
      case SCAN_LEFT:
        return KEY_LEFT;
      case SCAN_RIGHT:
        return KEY_RIGHT;
      case SCAN_HOME:
        return KEY_HOME;
      case SCAN_END:
        return KEY_END;
      case SCAN_DELETE:
        return KEY_DELETE;
      default:
        return KEY_NONE;
    }
  }
  // A glyph CP437 keeps at a control byte's place (U+263A is 0x01) is no
  // part of an answer, nor is a control byte below.
  if (key.typedAsUtf8 && (key.code < 0x20 || key.code == DEL)) return KEY_REFUSED;
  switch (key.code) {
    case ESCAPE:
      return KEY_NONE;
    case ENTER:
    case '\n':
      return KEY_ENTER;
    case BACKSPACE:
      return KEY_BACKSPACE;
    case CTRL_A:
      return KEY_HOME;
    case CTRL_E:
      return KEY_END;
    case CTRL_U:
      return KEY_ERASE_TO_START;
    case CTRL_K:
      return KEY_ERASE_TO_END;
    default:
      return key.code < 0x20 ? KEY_REFUSED : key.code;
  }
}

TerminalKeyboard::Key TerminalKeyboard::nextKey() {
  for (;;) {
    const int byte = nextByte(-1);
    if (byte == CTRL_C) throw InputEnded{.interrupted = true};
    if (byte == ESCAPE) {
      Key key;
      if (decodeEscape(key)) return key;
      continue;
    }
    if (byte == 0) return {SCAN_CTRL_AT, true};
    if (byte == DEL || byte == BACKSPACE) return {BACKSPACE, false};
    if (byte >= 0x80) return {decodeUtf8(byte), false, true};
    return {byte, false};
  }
}

bool TerminalKeyboard::decodeEscape(Key& key) {
  const int introducer = nextByte(ESCAPE_WAIT_MS);
  if (introducer != '[' && introducer != 'O') {
    // The Esc key alone, or Esc pressed before another key (Alt+key): the
    // other key comes next on its own.
    if (introducer >= 0) unget();
    key = {ESCAPE, false};
    return true;
  }
  int scan = 0;
  if (introducer == 'O') {
    const int letter = nextByte(ESCAPE_WAIT_MS);
    if (letter == 'M') {  // Enter on the keypad
      key = {ENTER, false};
      return true;
    }
    scan = scanOfLetter(letter);
  } else {
    // Parameters, intermediates, then one final byte 0x40-0x7E. Only the
    // first parameter matters; modifiers (";5" for Ctrl) are ignored.
    int first = -1;
    // For ESC [ 1 ; 5 C, first becomes 1, the semicolon clears inFirst, the 5 is skipped, and the
    // final C gives SCAN_RIGHT.
    bool inFirst = true;
    int byte = nextByte(ESCAPE_WAIT_MS);
    if (byte == '[') {  // Linux console F1-F5: ESC [ [ A to E
      const int letter = nextByte(ESCAPE_WAIT_MS);
      if (letter >= 'A' && letter <= 'E') scan = SCAN_F1 + (letter - 'A');
      key = {scan, true};
      return scan != 0;
    }
    while (byte >= 0x20 && byte < 0x40) {
      if (byte >= '0' && byte <= '9' && inFirst) {
        first = (first < 0 ? 0 : first * 10) + (byte - '0');
        // The cap keeps a long run of digits from overflowing int; no known key has a number near
        // it.
        if (first > 9999) first = 9999;
      } else {
        inFirst = false;
      }
      byte = nextByte(ESCAPE_WAIT_MS);
    }
    // A timeout lands here too, since -1 is below 0x40.
    if (byte < 0x40 || byte > 0x7E) return false;  // cut short
    scan = byte == '~' ? scanOfNumber(first) : scanOfLetter(byte);
  }
  key = {scan, true};
  return scan != 0;
}

int TerminalKeyboard::decodeUtf8(int lead) {
  const int length = utf8SequenceLength(static_cast<unsigned char>(lead));
  if (length < 2) return '?';
  // Keeps only the payload bits of the lead byte. For C3 A9 the length is 2, the mask 0x1F leaves
  // 3, and (3 << 6) | 0x29 is 0xE9.
  char32_t codePoint = static_cast<char32_t>(lead & (0x7F >> length));
  for (int i = 1; i < length; ++i) {
    const int next = nextByte(ESCAPE_WAIT_MS);
    if (next < 0x80 || next > 0xBF) {
      // A byte that does not continue the character starts the next key, so it goes back. Stepping
      // head_ back is valid because nextByte() has just advanced it, even after a refill.
      if (next >= 0) unget();
      return '?';
    }
    codePoint = (codePoint << 6) | static_cast<char32_t>(next & 0x3F);
  }
  const int byte = unicodeToCp437(codePoint);
  return byte < 0 ? '?' : byte;
}

int TerminalKeyboard::nextByte(int waitMs) {
  // Buffered bytes are returned before any drawing or waiting, so pasted text is consumed without
  // a new frame for each key.
  if (head_ < tail_) return buffer_[head_++];
  enterRawMode(fd_);
  if (waitMs >= 0) {
    pollfd ready{fd_, POLLIN, 0};
    int got;
    do {
      got = ::poll(&ready, 1, waitMs);
    } while (got < 0 && errno == EINTR);
    if (got <= 0) return -1;
  } else {
    // Only the open-ended wait for a new key shows the display; waits inside a sequence do not.
    display_.present();
    // A change of the window's size while the user thinks is drawn at once,
    // not at the next key.
    pollfd ready{fd_, POLLIN, 0};
    // Errors other than EINTR also end this loop and leave it to the read below to report them.
    while (::poll(&ready, 1, -1) < 0 && errno == EINTR) {
      if (redrawPending()) display_.present();
    }
  }
  for (;;) {
    const ssize_t got = ::read(fd_, buffer_, sizeof buffer_);
    if (got > 0) {
      head_ = 0;
      tail_ = static_cast<std::size_t>(got);
      return buffer_[head_++];
    }
    // End of file and read errors other than EINTR both end the input.
    if (got < 0 && errno == EINTR) continue;
    throw InputEnded{};
  }
}

}  // namespace logtaly
