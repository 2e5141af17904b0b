// SPDX-License-Identifier: MIT
// Helpers for the editor's tests: running a scripted editor session on the
// in-memory platform and reading its screens back.
#pragma once

#include <string>
#include <vector>

#include "base/step.h"
#include "editor/config_editor.h"
#include "platform/keyboard.h"
#include "support/bulletin_lines.h"
#include "support/cfg_builder.h"
#include "support/test_support.h"

namespace logtaly::testing {

// The status of a session whose script ran out before the editor ended.
constexpr int INPUT_ENDED = -1;

inline int runEditor(TestPlatform& t, const std::string& script, bool newConfig = false) {
  passStep(Step::Start);
  t.keyboard.append(script);
  try {
    return runConfigEditor(t.platform, newConfig);
  } catch (const InputEnded&) {
    return INPUT_ENDED;
  }
}

// The text of a framed row from `column` up to column 79, trailing blanks
// removed (column 80 holds the frame's side bar).
inline std::string textFrom(const Screen& screen, int row, int column) {
  std::string text = textAt(screen, row, column, 80 - column);
  text.resize(text.find_last_not_of(' ') + 1);
  return text;
}

// PC attributes of the editor's colours on blue.
constexpr unsigned char WHITE_ON_BLUE = 0x1F;
constexpr unsigned char YELLOW_ON_BLUE = 0x1E;
constexpr unsigned char GREY_ON_BLUE = 0x17;

}  // namespace logtaly::testing
