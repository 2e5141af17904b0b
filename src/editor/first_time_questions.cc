// SPDX-License-Identifier: MIT
#include "editor/first_time_questions.h"

#include "base/named_steps.h"
#include "base/step.h"
#include "base/text.h"
#include "config/run_files.h"
#include "editor/editor_frame.h"
#include "editor/editor_questions.h"
#include "editor/line_input.h"
#include "editor/output_file_check.h"
#include "editor/probe_file.h"
#include "editor/prompts.h"

namespace logtaly {

namespace {

const std::string_view CFG_NAME_LABEL = "Full path\\filename of CFG file (Don't add .CFG): ";
const std::string_view BBS_ERRORS_LABEL = "Include BBS Errors in the OUTFILE? ";

// Where a refused CFG name is blanked: its answer area after "? ".
constexpr int CFG_ANSWER_COLUMN = 54;
// Column of the scope letter's echo, just after the scope label.
constexpr int SCOPE_ECHO_COLUMN = 66;

void showFirstTimeScreen(Screen& screen) {
  passStep(Step::FirstTimeScreen);
  screen.clear();
  drawEditorFrame(screen);
  screen.setColour(YELLOW, BLUE);
  screen.locate(3, 4);
  screen.writeLine(CFG_NAME_HELP);
  screen.setColour(BRIGHT_WHITE, BLUE);
}

// The CFG file name, with ".CFG" added, and the test that it can be created.
void askCfgName(EditorSession& session) {
  Screen& screen = session.platform.screen;
  std::string name;
  for (;;) {
    passStep(Step::AskCfgName);
    name = normalisedPath(askText(session.platform, 5, QUESTION_COLUMN, CFG_NAME_LABEL));
    if (name.empty()) {
      name = DEFAULT_CFG_BASE_NAME;
      break;
    }
    if (!name.ends_with(CFG_EXTENSION)) break;
    screen.beep();
    blankAnswerField(screen, 5, CFG_ANSWER_COLUMN);
  }
  passStep(Step::AddCfgExtension);
  session.values.cfgFileName = name + std::string(CFG_EXTENSION);
  passStep(Step::ProbeCfgName);
  probeFile(session.platform.files, session.values.cfgFileName);
}

// The ACTIVITY log and the two names.
void askLogAndNames(EditorSession& session) {
  Screen& screen = session.platform.screen;
  EditorValues& values = session.values;
  passStep(Step::ActivityLogHelp);
  screen.setColour(YELLOW, BLUE);
  screen.locate(7, 4);
  screen.writeLine(ACTIVITY_LOG_HELP);
  screen.setColour(BRIGHT_WHITE, BLUE);
  values.activityLogPath =
      askRequired(session.platform, Step::AskActivityLog, 9, ACTIVITY_LOG_LABEL, normalisedPath);
  values.bbsName =
      askRequired(session.platform, Step::AskBbsName, 11, BBS_NAME_LABEL, normalisedName);
  values.sysopName =
      askRequired(session.platform, Step::AskSysopName, 13, SYSOP_NAME_LABEL, normalisedName);
}

// The bulletin name and the test that it can be created.
void askOutputFile(EditorSession& session) {
  EditorValues& values = session.values;
  values.outputPath =
      askRequired(session.platform, Step::AskOutputFile, 15, OUTPUT_FILE_LABEL, normalisedPath);
  passStep(Step::ProbeOutputFile);
  checkOutputFile(session);
}

// The yes/no and letter questions: each label, the key, and the key's echo
// with a line end.
void askSwitches(EditorSession& session) {
  Platform& platform = session.platform;
  Screen& screen = platform.screen;
  EditorValues& values = session.values;
  passStep(Step::AskSwitches);
  screen.setColour(LIGHT_GREY, BLUE);
  screen.locate(16, 5);
  screen.write(CREATE_RIP_LABEL);
  values.createRip = askKey(platform, "YN");
  screen.writeLine(values.createRip);

  screen.setColour(BRIGHT_WHITE, BLUE);
  screen.locate(17, QUESTION_COLUMN);
  screen.write(INCLUDE_LOCAL_LABEL);
  values.includeLocal = askKey(platform, "YN");
  screen.writeLine(values.includeLocal);

  screen.locate(18, QUESTION_COLUMN);
  screen.write(APPEND_OUTPUT_LABEL);
  values.appendOutput = askKey(platform, "YN");
  screen.writeLine(values.appendOutput);

  writeLogScopeQuestion(screen, 19);
  values.logScope = askKey(platform, "ED");
  screen.locate(19, SCOPE_ECHO_COLUMN);
  screen.writeLine(values.logScope);
  updateLogScopeWord(values);

  screen.locate(20, QUESTION_COLUMN);
  screen.write(BBS_ERRORS_LABEL);
  writeBbsErrorsNote(screen, 21);
  // The echo falls where the note left the cursor: on the frame's bottom row.
  values.bbsErrors = askKey(platform, "YNE");
  screen.writeLine(values.bbsErrors);
}

}  // namespace

void askFirstTimeQuestions(EditorSession& session, FirstTimeEntry from) {
  if (from == FirstTimeEntry::Start) showFirstTimeScreen(session.platform.screen);
  if (from != FirstTimeEntry::OutputFile) {
    askCfgName(session);
    askLogAndNames(session);
  }
  askOutputFile(session);
  askSwitches(session);
}

}  // namespace logtaly
