// SPDX-License-Identifier: MIT
// Every question the editor asks, in one table: for the first-time sequence
// and for the review menu's change screens, each question's step, place,
// label and answer rules, and the explanatory line shown before it. The
// sequences (first_time_questions.h, change_item.h) say only in which order
// the questions come and what is done with their answers; editor_questions.h
// asks them.
//
// The entries carry designated names, so two of them cannot change places
// without the compiler refusing the table.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "base/named_steps.h"
#include "editor/line_input.h"
#include "platform/screen.h"

namespace logtaly {

// A typed path: blanks trimmed at both ends, upper-cased.
std::string normalisedPath(std::string_view answer);
// A typed name: blanks trimmed at both ends, case kept.
std::string normalisedName(std::string_view answer);

// A line of help in yellow before a question, with a line end.
struct HelpLine {
  Step step;  // the step the line is shown in
  int row;
  int column;
  std::string_view text;
};

// What an empty answer (Enter alone, or only blanks) to a typed question gives.
enum class EmptyAnswer {
  Refused,      // a beep, and the question again
  AskedAgain,   // the question again, without a beep
  DefaultName,  // the default CFG file's name, without its extension
};

struct TypedQuestion {
  Step step;  // passed anew for every try
  int row;
  int column;
  std::string_view label;
  std::string (*normalise)(std::string_view);
  EmptyAnswer empty = EmptyAnswer::Refused;
  // An answer ending in ".CFG" is refused: a beep, the answer blanked and the
  // question again.
  bool refuseCfgExtension = false;
  // Where a refused answer (a ".CFG" ending, or a name the probe after the
  // question cannot create) is blanked from, to the frame's bar; 0 for a
  // question whose answer is never refused.
  int blankFrom = 0;
  HelpLine help = {};  // none when its text is empty
};

// Where a key question echoes the letter it took, with a line end.
enum class KeyEcho {
  AtCursor,    // where the label, or the lines printed after it, left the cursor
  AfterLabel,  // just after the label, though lines were printed since
};

// What a key question prints after its label, before the key is read.
enum class KeyExtra {
  None,
  ScopeLetters,  // each key where the label has it in brackets, in yellow, with a line end
  ErrorsNote,    // the note on "E", on the row below, in light grey with a line end
};

struct KeyQuestion {
  Step step;
  int row;
  int column;
  std::string_view label;
  std::string_view keys;      // the letters accepted, upper case
  int colour = BRIGHT_WHITE;  // of the label and the echo, on blue
  KeyEcho echo = KeyEcho::AtCursor;
  KeyExtra extra = KeyExtra::None;
};

// The questions of one sequence, in the order of the review menu's items.
struct EditorQuestions {
  TypedQuestion cfgName;
  TypedQuestion activityLog;
  TypedQuestion bbsName;
  TypedQuestion sysopName;
  TypedQuestion outputFile;
  KeyQuestion createRip;
  KeyQuestion includeLocal;
  KeyQuestion appendOutput;
  KeyQuestion logScope;
  KeyQuestion bbsErrors;
};

// Every question starts in this column, but the first-time RIP question.
inline constexpr int QUESTION_COLUMN = 3;

// The texts both sequences use.
inline constexpr std::string_view CFG_NAME_HELP =
    "This is the FULL path\\filename of the CFG file you wish to create.";
inline constexpr std::string_view ACTIVITY_LOG_HELP =
    "This is the FULL path\\filename of your ACTIVITY log to be read.";
inline constexpr std::string_view ACTIVITY_LOG_LABEL = "Full path\\filename of ACTIVITY log: ";
inline constexpr std::string_view BBS_NAME_LABEL = "Name of your BBS: ";
inline constexpr std::string_view SYSOP_NAME_LABEL = "Full Sysop name: ";
inline constexpr std::string_view OUTPUT_FILE_LABEL =
    "Full path\\filename to create containing data: ";
inline constexpr std::string_view CREATE_RIP_LABEL = "Create a .RIP file also? ";
inline constexpr std::string_view INCLUDE_LOCAL_LABEL = "Include local logons? ";
inline constexpr std::string_view APPEND_OUTPUT_LABEL = "Append information to an existing file? ";
inline constexpr std::string_view LOG_SCOPE_LABEL =
    "Create a bulletin of the [E]NTIRE log or just the [D]AILY log? ";
inline constexpr std::string_view BBS_ERRORS_NOTE =
    "  Enter \"E\" to exclude the BBS error line altogether.";
inline constexpr std::string_view YES_NO = "YN";

// The first column of the answer to a question whose label starts at
// `column`.
constexpr int answerColumn(int column, std::string_view label) {
  return column + static_cast<int>(label.size() + ANSWER_MARK.size());
}

inline constexpr std::string_view FIRST_CFG_NAME_LABEL =
    "Full path\\filename of CFG file (Don't add .CFG): ";

// The first-time sequence. A refused CFG name is blanked from its answer's
// first column; a bulletin name that cannot be created from inside its label,
// which is printed again in full with the question.
inline constexpr EditorQuestions FIRST_TIME_QUESTIONS{
    .cfgName =
        {.step = Step::AskCfgName,
         .row = 5,
         .column = QUESTION_COLUMN,
         .label = FIRST_CFG_NAME_LABEL,
         .normalise = normalisedPath,
         .empty = EmptyAnswer::DefaultName,
         .refuseCfgExtension = true,
         .blankFrom = answerColumn(QUESTION_COLUMN, FIRST_CFG_NAME_LABEL),
         .help = {.step = Step::FirstTimeScreen, .row = 3, .column = 4, .text = CFG_NAME_HELP}},
    .activityLog =
        {.step = Step::AskActivityLog,
         .row = 9,
         .column = QUESTION_COLUMN,
         .label = ACTIVITY_LOG_LABEL,
         .normalise = normalisedPath,
         .help = {.step = Step::ActivityLogHelp, .row = 7, .column = 4, .text = ACTIVITY_LOG_HELP}},
    .bbsName = {.step = Step::AskBbsName,
                .row = 11,
                .column = QUESTION_COLUMN,
                .label = BBS_NAME_LABEL,
                .normalise = normalisedName},
    .sysopName = {.step = Step::AskSysopName,
                  .row = 13,
                  .column = QUESTION_COLUMN,
                  .label = SYSOP_NAME_LABEL,
                  .normalise = normalisedName},
    .outputFile = {.step = Step::AskOutputFile,
                   .row = 15,
                   .column = QUESTION_COLUMN,
                   .label = OUTPUT_FILE_LABEL,
                   .normalise = normalisedPath,
                   .blankFrom = 43},
    .createRip = {.step = Step::AskSwitches,
                  .row = 16,
                  .column = 5,
                  .label = CREATE_RIP_LABEL,
                  .keys = YES_NO,
                  .colour = LIGHT_GREY},
    .includeLocal = {.step = Step::AskSwitches,
                     .row = 17,
                     .column = QUESTION_COLUMN,
                     .label = INCLUDE_LOCAL_LABEL,
                     .keys = YES_NO},
    .appendOutput = {.step = Step::AskSwitches,
                     .row = 18,
                     .column = QUESTION_COLUMN,
                     .label = APPEND_OUTPUT_LABEL,
                     .keys = YES_NO},
    .logScope = {.step = Step::AskSwitches,
                 .row = 19,
                 .column = QUESTION_COLUMN,
                 .label = LOG_SCOPE_LABEL,
                 .keys = "ED",
                 .echo = KeyEcho::AfterLabel,
                 .extra = KeyExtra::ScopeLetters},
    // Its echo falls where the note left the cursor: on the frame's bottom row.
    .bbsErrors = {.step = Step::AskSwitches,
                  .row = 20,
                  .column = QUESTION_COLUMN,
                  .label = "Include BBS Errors in the OUTFILE? ",
                  .keys = "YNE",
                  .extra = KeyExtra::ErrorsNote},
};

// The change screens of the review menu, drawn over rows 17 to 19: items 1
// and 2 ask below their explanatory line. A refused answer is blanked from
// inside the label, which is printed again in full with the question.
inline constexpr EditorQuestions CHANGE_QUESTIONS{
    .cfgName = {.step = Step::ReviewAskCfgName,
                .row = 19,
                .column = QUESTION_COLUMN,
                .label = "Full path\\filename of CFG file (don't include .CFG): ",
                .normalise = normalisedPath,
                .empty = EmptyAnswer::AskedAgain,
                .refuseCfgExtension = true,
                .blankFrom = 34,
                .help = {.step = Step::ReviewMenu, .row = 17, .column = 4, .text = CFG_NAME_HELP}},
    .activityLog = {.step = Step::ReviewAskActivityLog,
                    .row = 19,
                    .column = QUESTION_COLUMN,
                    .label = ACTIVITY_LOG_LABEL,
                    .normalise = normalisedPath,
                    .help = {.step = Step::ReviewActivityLogHelp,
                             .row = 17,
                             .column = 4,
                             .text = ACTIVITY_LOG_HELP}},
    .bbsName = {.step = Step::ReviewAskBbsName,
                .row = 17,
                .column = QUESTION_COLUMN,
                .label = BBS_NAME_LABEL,
                .normalise = normalisedName},
    .sysopName = {.step = Step::ReviewAskSysopName,
                  .row = 17,
                  .column = QUESTION_COLUMN,
                  .label = SYSOP_NAME_LABEL,
                  .normalise = normalisedName},
    .outputFile = {.step = Step::ReviewAskOutputFile,
                   .row = 17,
                   .column = QUESTION_COLUMN,
                   .label = OUTPUT_FILE_LABEL,
                   .normalise = normalisedPath,
                   .blankFrom = 48},
    .createRip = {.step = Step::ReviewSwitches,
                  .row = 17,
                  .column = QUESTION_COLUMN,
                  .label = CREATE_RIP_LABEL,
                  .keys = YES_NO},
    .includeLocal = {.step = Step::ReviewSwitches,
                     .row = 17,
                     .column = QUESTION_COLUMN,
                     .label = INCLUDE_LOCAL_LABEL,
                     .keys = YES_NO},
    .appendOutput = {.step = Step::ReviewSwitches,
                     .row = 17,
                     .column = QUESTION_COLUMN,
                     .label = APPEND_OUTPUT_LABEL,
                     .keys = YES_NO},
    // Its echo falls where the letters' line ends left the cursor.
    .logScope = {.step = Step::ReviewSwitches,
                 .row = 17,
                 .column = QUESTION_COLUMN,
                 .label = LOG_SCOPE_LABEL,
                 .keys = "ED",
                 .extra = KeyExtra::ScopeLetters},
    .bbsErrors = {.step = Step::ReviewSwitches,
                  .row = 17,
                  .column = QUESTION_COLUMN,
                  .label = "Include BBS Errors in OUTFILE? ",
                  .keys = "YNE",
                  .extra = KeyExtra::ErrorsNote},
};

namespace question_table_checks {

// A typed question's label and answer mark leave room on its row for an
// answer, and what is refused of it is blanked on the screen.
constexpr bool fits(const TypedQuestion& question) {
  const bool refused = question.refuseCfgExtension || question.blankFrom != 0;
  return answerColumn(question.column, question.label) < ANSWER_LAST_COLUMN &&
         (!refused || (question.blankFrom > question.column &&
                       question.blankFrom <= answerColumn(question.column, question.label)));
}

// A key question takes upper-case letters (askKey upper-cases the key), and
// a question that shows its letters shows each where its label has it in
// brackets.
constexpr bool takesItsLetters(const KeyQuestion& question) {
  for (const char key : question.keys) {
    if (key < 'A' || key > 'Z') return false;
    const char bracketed[] = {'[', key, ']', '\0'};
    if (question.extra == KeyExtra::ScopeLetters &&
        question.label.find(bracketed) == std::string_view::npos) {
      return false;
    }
  }
  return !question.keys.empty();
}

constexpr bool sound(const EditorQuestions& q) {
  for (const TypedQuestion* typed :
       {&q.cfgName, &q.activityLog, &q.bbsName, &q.sysopName, &q.outputFile}) {
    if (!fits(*typed)) return false;
  }
  for (const KeyQuestion* key :
       {&q.createRip, &q.includeLocal, &q.appendOutput, &q.logScope, &q.bbsErrors}) {
    if (!takesItsLetters(*key)) return false;
  }
  // The two names that are probed after their question have a place to blank
  // a refused name from.
  return q.cfgName.blankFrom != 0 && q.outputFile.blankFrom != 0;
}

static_assert(sound(FIRST_TIME_QUESTIONS));
static_assert(sound(CHANGE_QUESTIONS));

}  // namespace question_table_checks

}  // namespace logtaly
