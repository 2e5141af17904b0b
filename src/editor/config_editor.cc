// SPDX-License-Identifier: MIT
#include "editor/config_editor.h"

#include <optional>
#include <string>
#include <string_view>

#include "config/run_files.h"
#include "editor/cfg_writer.h"
#include "editor/change_item.h"
#include "editor/editor_questions.h"
#include "editor/editor_session.h"
#include "editor/existing_config.h"
#include "editor/first_time_questions.h"
#include "editor/review_screen.h"
#include "errors/error_trap.h"
#include "errors/failure_ending.h"

namespace logtaly {

namespace {

// Where the editor starts, or goes on after the error trap sent it back.
enum class ResumePoint { Start, CfgName, OutputFile, ReviewCfgName, ReviewOutput };

void runFrom(EditorSession& session, ResumePoint at, bool newConfig, const std::string& cfgName) {
  switch (at) {
    case ResumePoint::Start:
      if (openExistingConfig(session, newConfig, cfgName) == EditorStart::FirstTime) {
        askFirstTimeQuestions(session, FirstTimeEntry::Start);
      }
      break;
    case ResumePoint::CfgName:
      askFirstTimeQuestions(session, FirstTimeEntry::CfgName);
      break;
    case ResumePoint::OutputFile:
      askFirstTimeQuestions(session, FirstTimeEntry::OutputFile);
      break;
    case ResumePoint::ReviewCfgName:
      askReviewCfgName(session);
      break;
    case ResumePoint::ReviewOutput:
      askReviewOutput(session);
      break;
  }
  for (;;) {
    const char key = showReviewScreen(session);
    if (key == 'D') {
      writeCfgFile(session);
      return;
    }
    changeItem(session, key);
  }
}

// The message names the file the editor started from: LOGTALY.CFG, or the
// one named beside "/C".
std::string existingCfgErrors(std::string_view cfgName) {
  return "Your existing " + std::string(cfgName) +
         " file has errors! Delete or run with /R perimeter.";
}

// Acts on the trap's decision. Returns where the editor goes on, or nothing
// when the program ends.
std::optional<ResumePoint> actOn(TrapAction action, const Failure& failure,
                                 EditorSession& session) {
  Screen& screen = session.platform.screen;
  const bool writingCfgFile = session.writingCfgFile;
  session.writingCfgFile = false;
  switch (action) {
    case TrapAction::AskCfgNameAgain:
      refuseAnswer(screen, FIRST_TIME_QUESTIONS.cfgName);
      return ResumePoint::CfgName;
    case TrapAction::AskOutputAgain:
      refuseAnswer(screen, FIRST_TIME_QUESTIONS.outputFile);
      return ResumePoint::OutputFile;
    case TrapAction::ReviewCfgNameAgain:
      refuseAnswer(screen, CHANGE_QUESTIONS.cfgName);
      return ResumePoint::ReviewCfgName;
    case TrapAction::ReviewOutputAgain:
      refuseAnswer(screen, CHANGE_QUESTIONS.outputFile);
      // The CFG file could not be written: which file and why, and what to
      // do, beside the beep. A typed name refused by its probe has only the
      // beep.
      if (writingCfgFile) {
        writeResumedFailure(session.platform, action, failure, {session.values.cfgFileName});
      }
      return ResumePoint::ReviewOutput;
    case TrapAction::ExistingCfgErrors: {
      session.files.closeAll();
      const std::string message = existingCfgErrors(session.existingCfgName);
      screen.writeLine(message);
      writeFailureMessage(session.platform, action, message, failure, {session.existingCfgName});
      return std::nullopt;
    }
    default:
      // Any other failure: the error line at the cursor and in LOGTALY.ERR.
      endOnErrorLine(
          session.platform, failure, [&session] { session.files.closeAll(); },
          {session.existingCfgName}, {},
          {{"the CFG file", session.values.cfgFileName}, {"the CFG file", DEFAULT_CFG_NAME}});
      return std::nullopt;
  }
}

}  // namespace

int runConfigEditor(Platform& platform, bool newConfig, std::string_view cfgName) {
  EditorSession session(platform);
  const std::string given(cfgName);
  ResumePoint at = ResumePoint::Start;
  for (;;) {
    try {
      runFrom(session, at, newConfig, given);
      return 0;
    } catch (...) {
      // The editor's resume points: the trap decides where to go on (memory
      // running out comes to it as code 14).
      const Failure failure = caughtFailure();
      const std::optional<ResumePoint> next =
          actOn(decideAfterFailure(failure, RunStage::Editor), failure, session);
      // Nothing stays open across a resume; a CFG file written part-way is
      // given up, so the old one stays whole and the next probe can open it.
      session.files.closeAll();
      if (!next) return 1;
      at = *next;
    }
  }
}

}  // namespace logtaly
