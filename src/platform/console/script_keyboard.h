// SPDX-License-Identifier: MIT
// Keys from a byte string, as scripted input gives them: a key is one byte; a
// typed line is the bytes up to a line feed (a CR before the LF is dropped),
// with 0x08 and 0x7F as Backspace. At the end of the script InputEnded is
// thrown. The console's standard-input keyboard and the tests both use it.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "platform/keyboard.h"

namespace logtaly {

class ScriptKeyboard : public Keyboard {
 public:
  // `more` is asked for further bytes when the script is used up; it returns
  // false at the end of the input.
  explicit ScriptKeyboard(std::string script = {}, std::function<bool(std::string&)> more = nullptr)
      : script_(std::move(script)), more_(std::move(more)) {}

  int readKey() override;
  int readLineKey() override;

  void append(const std::string& bytes) { script_ += bytes; }

 private:
  // The next byte, or -1 at the end of the input.
  int next();
  int peek();

  std::string script_;
  std::size_t position_ = 0;
  std::function<bool(std::string&)> more_;
};

}  // namespace logtaly
