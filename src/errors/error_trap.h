// The error trap: the one place that decides what follows a failure.
//
// From the step number and the error code alone it shows a fixed message and
// ends the program, resumes at a fixed point, or shows the error line, closes
// every open file, appends the line to LOGTALY.ERR and ends. Callers catch a
// Failure only at their resume points and do what the trap returns.
#pragma once

#include <functional>
#include <string>

#include "base/failure.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/screen.h"

namespace logtaly {

constexpr const char* ERROR_LOG_NAME = "LOGTALY.ERR";

enum class TrapAction {
  End,                  // the program ends
  AskCfgNameAgain,      // editor: resume at step 55
  AskOutputAgain,       // editor: resume at step 75
  ReviewCfgNameAgain,   // review menu: resume at step 85
  ReviewOutputAgain,    // review menu: resume at step 120
  WriteRipPreamble,     // RIP writer: resume at step 1950
  StartWriting,         // report run: resume at the writing stage
};

struct TrapContext {
  Screen& screen;
  Clock& clock;
  FileSystem& files;
  // Texts the fixed messages name; empty where not known yet.
  std::string cfgPath;
  std::string activityLogPath;
  std::string outputPath;
  // Set by the rule for codes 9 and 14.
  bool* logTooLong = nullptr;
  // True once the writing stage has begun: codes 9 and 14 then end the run
  // through the error line, so the writer is never entered twice.
  bool writingBegun = false;
  // Closes every open file of the run (giving up unfinished output).
  std::function<void()> closeAllFiles;
};

struct TrapResult {
  TrapAction action;
  // True when the program ends on a failure message or an error line.
  bool failed;
};

TrapResult applyErrorTrap(const Failure& failure, TrapContext& context);

}  // namespace logtaly
