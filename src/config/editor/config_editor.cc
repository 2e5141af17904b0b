#include "config/editor/config_editor.h"

#include "config/editor/cfg_writer.h"
#include "config/editor/change_item.h"
#include "config/editor/editor_session.h"
#include "config/editor/existing_config.h"
#include "config/editor/first_time_questions.h"
#include "config/editor/review_screen.h"
#include "errors/error_trap.h"

namespace logtaly {

namespace {

// Where the editor starts, or goes on after the error trap sent it back.
enum class ResumePoint { Start, CfgName, OutputFile, ReviewCfgName, ReviewOutput };

void runFrom(EditorSession& session, ResumePoint at, bool newConfig) {
  switch (at) {
    case ResumePoint::Start:
      if (openExistingConfig(session, newConfig) == EditorStart::FirstTime) {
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

TrapContext trapContextFor(EditorSession& session) {
  Platform& platform = session.platform;
  // No writing stage to resume at: codes 9 and 14 end through the error line.
  return TrapContext{platform.screen,
                     platform.clock,
                     platform.files,
                     session.values.cfgFileName,
                     session.values.activityLogPath,
                     session.values.outputPath,
                     /*logTooLong=*/nullptr,
                     /*writingBegun=*/false,
                     [&session] { session.files.closeAll(); }};
}

}  // namespace

int runConfigEditor(Platform& platform, bool newConfig) {
  EditorSession session(platform);
  ResumePoint at = ResumePoint::Start;
  for (;;) {
    try {
      runFrom(session, at, newConfig);
      return 0;
    } catch (...) {
      // The editor's resume points: the trap decides where to go on (memory
      // running out comes to it as code 14).
      const Failure failure = caughtFailure();
      TrapContext context = trapContextFor(session);
      const TrapResult result = applyErrorTrap(failure, context);
      // Nothing stays open across a resume; a CFG file written part-way is
      // given up, so the old one stays whole and the next probe can open it.
      session.files.closeAll();
      switch (result.action) {
        case TrapAction::AskCfgNameAgain: at = ResumePoint::CfgName; break;
        case TrapAction::AskOutputAgain: at = ResumePoint::OutputFile; break;
        case TrapAction::ReviewCfgNameAgain: at = ResumePoint::ReviewCfgName; break;
        case TrapAction::ReviewOutputAgain: at = ResumePoint::ReviewOutput; break;
        default: return 1;
      }
    }
  }
}

}  // namespace logtaly
