// SPDX-License-Identifier: MIT
// A screen observer for tests that keeps every state one row of the screen
// passed through, and where the beeps fell among them, so a test can see a
// row as it was between two writes that a later one covers again.
#pragma once

#include <string>
#include <vector>

#include "platform/screen.h"

namespace logtaly::testing {

class RowRecorder : public ScreenObserver {
 public:
  RowRecorder(Screen& screen, int row) : screen_(screen), row_(row) { screen_.setObserver(this); }
  ~RowRecorder() override { screen_.setObserver(nullptr); }
  RowRecorder(const RowRecorder&) = delete;
  RowRecorder& operator=(const RowRecorder&) = delete;

  void screenChanged() override { states.push_back(screen_.rowText(row_)); }
  void beeped() override { beepsAt.push_back(states.size()); }

  // The row's 80 bytes after each change of the screen.
  std::vector<std::string> states;
  // For each beep, how many states came before it.
  std::vector<std::size_t> beepsAt;

 private:
  Screen& screen_;
  int row_;
};

}  // namespace logtaly::testing
