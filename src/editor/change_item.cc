// SPDX-License-Identifier: MIT
#include "editor/change_item.h"

#include <string>

#include "base/named_steps.h"
#include "base/step.h"
#include "config/run_files.h"
#include "editor/editor_questions.h"
#include "editor/output_file_check.h"
#include "editor/probe_file.h"

namespace logtaly {

namespace {

// Asks again for one setting picked on the review menu and stores the answer in the session's
// values. changeItem maps the key to a question of the change table. The CFG name and the output
// file have functions of their own, because the editor also enters them directly when it resumes
// after a failed check.
constexpr const EditorQuestions& QUESTIONS = CHANGE_QUESTIONS;

}  // namespace

// The help line is left to changeItem, so a resume after a refused name starts at the question
// itself. The extension is added here, after askTyped has accepted the bare name.
void askReviewCfgName(EditorSession& session) {
  // Unlike the first-time question there is no default: Enter asks again.
  session.values.cfgFileName =
      askTyped(session.platform, QUESTIONS.cfgName) + std::string(CFG_EXTENSION);
  passStep(Step::ReviewProbeCfgName);
  probeFile(session.platform.files, session.values.cfgFileName);
}

void askReviewOutput(EditorSession& session) {
  // The answer is stored before it is checked, so a name that fails stays in the values until the
  // next answer replaces it.
  session.values.outputPath = askTyped(session.platform, QUESTIONS.outputFile);
  passStep(Step::ReviewProbeOutputFile);
  checkOutputFile(session);
}

void changeItem(EditorSession& session, char key) {
  Platform& platform = session.platform;
  EditorValues& values = session.values;
  switch (key) {
    case '1':
      showHelpLine(platform.screen, QUESTIONS.cfgName.help);
      askReviewCfgName(session);
      return;
    case '2':
      showHelpLine(platform.screen, QUESTIONS.activityLog.help);
      values.activityLogPath = askTyped(platform, QUESTIONS.activityLog);
      return;
    case '3':
      values.bbsName = askTyped(platform, QUESTIONS.bbsName);
      return;
    case '4':
      values.sysopName = askTyped(platform, QUESTIONS.sysopName);
      return;
    case '5':
      askReviewOutput(session);
      return;
    case '6':
      values.createRip = askKeyQuestion(platform, QUESTIONS.createRip);
      return;
    case '7':
      values.includeLocal = askKeyQuestion(platform, QUESTIONS.includeLocal);
      return;
    case '8':
      values.appendOutput = askKeyQuestion(platform, QUESTIONS.appendOutput);
      return;
    case '9':
      values.logScope = askKeyQuestion(platform, QUESTIONS.logScope);
      // The scope word is derived from logScope and has to be refreshed whenever the letter
      // changes.
      updateLogScopeWord(values);
      return;
    case '0':
      values.bbsErrors = askKeyQuestion(platform, QUESTIONS.bbsErrors);
      return;
    // Other keys change nothing; the editor's loop then shows the review screen again.
    default:
      return;
  }
}

}  // namespace logtaly
