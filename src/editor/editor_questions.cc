// SPDX-License-Identifier: MIT
#include "editor/editor_questions.h"

#include "base/step.h"
#include "config/run_files.h"
#include "editor/line_input.h"
#include "editor/prompts.h"

namespace logtaly {

namespace {

// The column of the label's letter in brackets: `letter` in "[E]".
int bracketedLetterColumn(const KeyQuestion& question, char letter) {
  const char bracketed[] = {'[', letter, ']', '\0'};
  // find gives the index of "[", and adding 1 steps onto the letter. With the question at column
  // 10 and "[E]" at index 4 of the label, the letter is at column 15.
  return question.column + static_cast<int>(question.label.find(bracketed) + 1);
}

// The accepted letters, each where the label shows it in brackets.
void writeScopeLetters(Screen& screen, const KeyQuestion& question) {
  // Only the foreground changes here; the blue background set by askKeyQuestion stays in force.
  screen.setForeground(YELLOW);
  for (const char& key : question.keys) {
    screen.locate(question.row, bracketedLetterColumn(question, key));
    screen.writeLine(std::string_view(&key, 1));
  }
  screen.setForeground(BRIGHT_WHITE);
}

void writeErrorsNote(Screen& screen, const KeyQuestion& question) {
  screen.setColour(LIGHT_GREY, BLUE);
  screen.locate(question.row + 1, question.column);
  screen.writeLine(BBS_ERRORS_NOTE);
  screen.setForeground(BRIGHT_WHITE);
}

}  // namespace

// Each pass of the loop prints the question and reads afresh, and only a return leaves it.
// Normalising comes before the tests, so an answer that normalises to nothing counts as empty.
std::string askTyped(Platform& platform, const TypedQuestion& question) {
  for (;;) {
    passStep(question.step);
    std::string answer =
        question.normalise(askText(platform, question.row, question.column, question.label));
    if (answer.empty()) {
      // The continue statements go on with the outer loop and ask again. DefaultName returns at
      // once, without the extension test, and gives the bare name to which a caller adds ".CFG".
      switch (question.empty) {
        case EmptyAnswer::Refused:
          platform.screen.beep();
          continue;
        case EmptyAnswer::AskedAgain:
          continue;
        case EmptyAnswer::DefaultName:
          return std::string(DEFAULT_CFG_BASE_NAME);
      }
    }
    if (!question.refuseCfgExtension || !answer.ends_with(CFG_EXTENSION)) return answer;
    refuseAnswer(platform.screen, question);
  }
}

void showTypedAnswer(Screen& screen, const TypedQuestion& question, std::string_view answer) {
  passStep(question.step);
  screen.locate(question.row, question.column);
  screen.write(question.label);
  showAnswer(screen, answer);
}

// Only the answer is blanked; asking again is up to the caller, through askTyped's loop or the
// editor's resume.
void refuseAnswer(Screen& screen, const TypedQuestion& question) {
  screen.beep();
  blankAnswerField(screen, question.row, question.blankFrom);
}

std::string askKeyQuestion(Platform& platform, const KeyQuestion& question) {
  Screen& screen = platform.screen;
  passStep(question.step);
  screen.setColour(question.colour, BLUE);
  screen.locate(question.row, question.column);
  screen.write(question.label);
  switch (question.extra) {
    case KeyExtra::None:
      break;
    case KeyExtra::ScopeLetters:
      writeScopeLetters(screen, question);
      break;
    case KeyExtra::ErrorsNote:
      writeErrorsNote(screen, question);
      break;
  }
  // The key is read after the extras are drawn, so the letters or the note are on the screen while
  // the editor waits.
  std::string key = askKey(platform, question.keys);
  // Extras move the cursor away from the label, so this echo has to be placed anew: a label of 20
  // characters at column 5 puts the key at column 25. Otherwise the key appears wherever the
  // cursor was left.
  if (question.echo == KeyEcho::AfterLabel) {
    screen.locate(question.row, question.column + static_cast<int>(question.label.size()));
  }
  screen.writeLine(key);
  // Restores the frame's colours, which askTyped relies on because it sets none itself.
  screen.setColour(BRIGHT_WHITE, BLUE);
  return key;
}

void showHelpLine(Screen& screen, const HelpLine& help) {
  passStep(help.step);
  screen.setColour(YELLOW, BLUE);
  screen.locate(help.row, help.column);
  screen.writeLine(help.text);
  screen.setColour(BRIGHT_WHITE, BLUE);
}

}  // namespace logtaly
