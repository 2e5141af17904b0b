// SPDX-License-Identifier: MIT
#include "platform/console/prompt_keyboard.h"

#include <unistd.h>

#include "platform/console/terminal_keyboard.h"

namespace logtaly {

namespace {

// The caller draws its prompt and hands it to the OS before asking for a key.
class NoDisplay : public Display {
 public:
  void screenChanged() override {}
  void beeped() override {}
  void present() override {}
  void finish(int) override {}
};

}  // namespace

int PromptKeyboard::readKey() {
  if (pendingScan_ >= 0) {
    const int scan = pendingScan_;
    pendingScan_ = -1;
    return scan;
  }
  NoDisplay display;
  // The keyboard gives the terminal its mode back when it goes.
  TerminalKeyboard keyboard(STDIN_FILENO, display);
  const int key = keyboard.readKey();
  if (key == 0) pendingScan_ = keyboard.readKey();
  return key;
}

int PromptKeyboard::readLineKey() {
  pendingScan_ = -1;
  NoDisplay display;
  TerminalKeyboard keyboard(STDIN_FILENO, display);
  return keyboard.readLineKey();
}

}  // namespace logtaly
