// SPDX-License-Identifier: MIT
#include "editor/change_item.h"

#include <string>

#include "base/named_steps.h"
#include "base/step.h"
#include "base/text.h"
#include "config/run_files.h"
#include "editor/editor_questions.h"
#include "editor/line_input.h"
#include "editor/output_file_check.h"
#include "editor/probe_file.h"
#include "editor/prompts.h"

namespace logtaly {

namespace {

const std::string_view CFG_NAME_LABEL = "Full path\\filename of CFG file (don't include .CFG): ";
const std::string_view BBS_ERRORS_LABEL = "Include BBS Errors in OUTFILE? ";

constexpr int HELP_ROW = 17;
constexpr int HELP_COLUMN = 4;
constexpr int QUESTION_ROW = 17;
// Keys 1 and 2 ask below their explanatory line.
constexpr int LOWER_QUESTION_ROW = 19;
// Where a refused CFG name is blanked.
constexpr int CFG_ANSWER_COLUMN = 34;

void showHelpLine(Screen& screen, std::string_view help) {
  screen.setColour(YELLOW, BLUE);
  screen.locate(HELP_ROW, HELP_COLUMN);
  screen.writeLine(help);
  screen.setColour(BRIGHT_WHITE, BLUE);
}

// Keys 6, 7 and 8: a label, the key, its echo just after the label.
void askSwitch(Platform& platform, std::string_view label, std::string& value) {
  platform.screen.locate(QUESTION_ROW, QUESTION_COLUMN);
  platform.screen.write(label);
  value = askKey(platform, "YN");
  platform.screen.writeLine(value);
}

void changeActivityLog(EditorSession& session) {
  passStep(Step::ReviewActivityLogHelp);
  showHelpLine(session.platform.screen, ACTIVITY_LOG_HELP);
  session.values.activityLogPath =
      askRequired(session.platform, Step::ReviewAskActivityLog, LOWER_QUESTION_ROW,
                  ACTIVITY_LOG_LABEL, normalisedPath);
}

// Key 9: the echo falls where the letters' line ends left the cursor.
void changeLogScope(EditorSession& session) {
  Screen& screen = session.platform.screen;
  writeLogScopeQuestion(screen, QUESTION_ROW);
  session.values.logScope = askKey(session.platform, "ED");
  screen.writeLine(session.values.logScope);
  updateLogScopeWord(session.values);
}

// Key 0: the echo falls where the note left the cursor.
void changeBbsErrors(EditorSession& session) {
  Screen& screen = session.platform.screen;
  screen.locate(QUESTION_ROW, QUESTION_COLUMN);
  screen.write(BBS_ERRORS_LABEL);
  writeBbsErrorsNote(screen, QUESTION_ROW + 1);
  session.values.bbsErrors = askKey(session.platform, "YNE");
  screen.writeLine(session.values.bbsErrors);
}

}  // namespace

void askReviewCfgName(EditorSession& session) {
  Screen& screen = session.platform.screen;
  std::string name;
  for (;;) {
    passStep(Step::ReviewAskCfgName);
    name = normalisedPath(
        askText(session.platform, LOWER_QUESTION_ROW, QUESTION_COLUMN, CFG_NAME_LABEL));
    // Unlike the first-time question there is no default: Enter asks again.
    if (name.empty()) continue;
    if (!name.ends_with(CFG_EXTENSION)) break;
    screen.beep();
    blankAnswerField(screen, LOWER_QUESTION_ROW, CFG_ANSWER_COLUMN);
  }
  session.values.cfgFileName = name + std::string(CFG_EXTENSION);
  passStep(Step::ReviewProbeCfgName);
  probeFile(session.platform.files, session.values.cfgFileName);
}

void askReviewOutput(EditorSession& session) {
  session.values.outputPath = askRequired(session.platform, Step::ReviewAskOutputFile, QUESTION_ROW,
                                          OUTPUT_FILE_LABEL, normalisedPath);
  passStep(Step::ReviewProbeOutputFile);
  checkOutputFile(session);
}

void changeItem(EditorSession& session, char key) {
  Platform& platform = session.platform;
  EditorValues& values = session.values;
  switch (key) {
    case '1':
      showHelpLine(platform.screen, CFG_NAME_HELP);
      askReviewCfgName(session);
      return;
    case '2':
      changeActivityLog(session);
      return;
    case '3':
      values.bbsName = askRequired(platform, Step::ReviewAskBbsName, QUESTION_ROW, BBS_NAME_LABEL,
                                   normalisedName);
      return;
    case '4':
      values.sysopName = askRequired(platform, Step::ReviewAskSysopName, QUESTION_ROW,
                                     SYSOP_NAME_LABEL, normalisedName);
      return;
    case '5':
      askReviewOutput(session);
      return;
    default:
      break;
  }
  passStep(Step::ReviewSwitches);
  switch (key) {
    case '6':
      askSwitch(platform, CREATE_RIP_LABEL, values.createRip);
      return;
    case '7':
      askSwitch(platform, INCLUDE_LOCAL_LABEL, values.includeLocal);
      return;
    case '8':
      askSwitch(platform, APPEND_OUTPUT_LABEL, values.appendOutput);
      return;
    case '9':
      changeLogScope(session);
      return;
    case '0':
      changeBbsErrors(session);
      return;
    default:
      return;
  }
}

}  // namespace logtaly
