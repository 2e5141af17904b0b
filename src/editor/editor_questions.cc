// SPDX-License-Identifier: MIT
#include "editor/editor_questions.h"

#include "base/step.h"
#include "base/text.h"
#include "editor/prompts.h"

namespace logtaly {

namespace {
// Columns of the bracketed letters of LOG_SCOPE_LABEL at QUESTION_COLUMN.
constexpr int SCOPE_E_COLUMN = 29;
constexpr int SCOPE_D_COLUMN = 54;
}  // namespace

std::string normalisedPath(std::string_view answer) { return upperCase(trimBlanks(answer)); }

std::string normalisedName(std::string_view answer) { return trimBlanks(answer); }

std::string askRequired(Platform& platform, Step step, int row, std::string_view label,
                        std::string (*normalise)(std::string_view)) {
  for (;;) {
    passStep(step);
    std::string answer = normalise(askText(platform, row, QUESTION_COLUMN, label));
    if (!answer.empty()) return answer;
    platform.screen.beep();
  }
}

void writeLogScopeQuestion(Screen& screen, int row) {
  screen.locate(row, QUESTION_COLUMN);
  screen.write(LOG_SCOPE_LABEL);
  screen.setForeground(YELLOW);
  screen.locate(row, SCOPE_E_COLUMN);
  screen.writeLine("E");
  screen.locate(row, SCOPE_D_COLUMN);
  screen.writeLine("D");
  screen.setForeground(BRIGHT_WHITE);
}

void writeBbsErrorsNote(Screen& screen, int row) {
  screen.setColour(LIGHT_GREY, BLUE);
  screen.locate(row, QUESTION_COLUMN);
  screen.writeLine(BBS_ERRORS_NOTE);
  screen.setForeground(BRIGHT_WHITE);
}

}  // namespace logtaly
