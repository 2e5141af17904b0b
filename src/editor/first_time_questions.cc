// SPDX-License-Identifier: MIT
#include "editor/first_time_questions.h"

#include <string_view>
#include <utility>

#include "base/named_steps.h"
#include "base/step.h"
#include "config/run_files.h"
#include "editor/editor_frame.h"
#include "editor/editor_questions.h"
#include "editor/output_file_check.h"
#include "editor/probe_file.h"

namespace logtaly {

namespace {

constexpr const EditorQuestions& QUESTIONS = FIRST_TIME_QUESTIONS;

void showFirstTimeScreen(Screen& screen) {
  passStep(Step::FirstTimeScreen);
  screen.clear();
  drawEditorFrame(screen);
  showHelpLine(screen, QUESTIONS.cfgName.help);
}

// The CFG file name, with ".CFG" added, and the test that it can be created.
// A name given beside "/C" is the answer, shown as if typed; when it cannot
// be created, the question is asked.
void askCfgName(EditorSession& session) {
  if (!session.givenCfgName.empty()) {
    session.values.cfgFileName = std::exchange(session.givenCfgName, {});
    std::string_view shown = session.values.cfgFileName;
    if (shown.ends_with(CFG_EXTENSION)) shown.remove_suffix(CFG_EXTENSION.size());
    showTypedAnswer(session.platform.screen, QUESTIONS.cfgName, shown);
  } else {
    const std::string name = askTyped(session.platform, QUESTIONS.cfgName);
    passStep(Step::AddCfgExtension);
    session.values.cfgFileName = name + std::string(CFG_EXTENSION);
  }
  passStep(Step::ProbeCfgName);
  probeFile(session.platform.files, session.values.cfgFileName);
}

// The ACTIVITY log and the two names.
void askLogAndNames(EditorSession& session) {
  Platform& platform = session.platform;
  EditorValues& values = session.values;
  showHelpLine(platform.screen, QUESTIONS.activityLog.help);
  values.activityLogPath = askTyped(platform, QUESTIONS.activityLog);
  values.bbsName = askTyped(platform, QUESTIONS.bbsName);
  values.sysopName = askTyped(platform, QUESTIONS.sysopName);
}

// The bulletin name and the test that it can be created.
void askOutputFile(EditorSession& session) {
  session.values.outputPath = askTyped(session.platform, QUESTIONS.outputFile);
  passStep(Step::ProbeOutputFile);
  checkOutputFile(session);
}

// The yes/no and letter questions.
void askSwitches(EditorSession& session) {
  Platform& platform = session.platform;
  EditorValues& values = session.values;
  values.createRip = askKeyQuestion(platform, QUESTIONS.createRip);
  values.includeLocal = askKeyQuestion(platform, QUESTIONS.includeLocal);
  values.appendOutput = askKeyQuestion(platform, QUESTIONS.appendOutput);
  values.logScope = askKeyQuestion(platform, QUESTIONS.logScope);
  updateLogScopeWord(values);
  values.bbsErrors = askKeyQuestion(platform, QUESTIONS.bbsErrors);
}

}  // namespace

void askFirstTimeQuestions(EditorSession& session, FirstTimeEntry from) {
  if (from == FirstTimeEntry::Start) showFirstTimeScreen(session.platform.screen);
  // A resume at the CFG name also asks for the log and both names again, while one at the output
  // file keeps them as answered.
  if (from != FirstTimeEntry::OutputFile) {
    askCfgName(session);
    askLogAndNames(session);
  }
  askOutputFile(session);
  askSwitches(session);
}

}  // namespace logtaly
