#include "errors/error_trap.h"

#include <string>

#include "base/error_codes.h"
#include "errors/error_line.h"
#include "base/step.h"

namespace logtaly {

namespace {

const std::string kBadInputFilename = "Bad input filename: ";
const std::string kConfigProblems = "Config file problems. Re-run \"LOGTALY.EXE /C\"";
const std::string kNoActivityLog = "No ACTIVITY log found (Line 1): ";
const std::string kActivityLogEmpty = "Your specified ACTIVITY log is EMPTY: ";
const std::string kBadOutputFile = "Bad Output File (Line 4): ";
const std::string kExistingCfgErrors =
    "Your existing LOGTALY.CFG file has errors! Delete or run with /R perimeter.";

TrapResult endWithMessage() { return {TrapAction::End, true}; }

void showAt(Screen& screen, int row, int column, const std::string& text) {
  screen.setColour(YELLOW, BLUE);
  screen.locate(row, column);
  screen.writeLine(text);
}

void blankAndBeep(Screen& screen, int row, int column, int blanks) {
  screen.beep();
  screen.locate(row, column);
  screen.write(std::string(blanks, ' '));
}

void closeAll(TrapContext& context) {
  if (context.closeAllFiles) context.closeAllFiles();
}

// Rule 13: the error line on the screen and appended to the error log.
TrapResult logAndEnd(const Failure& failure, TrapContext& context) {
  passStep(1000);
  const std::string line = errorLine(failure.errorCode, failure.step, context.clock.now());
  context.screen.writeLine(line);
  closeAll(context);
  try {
    auto log = context.files.openLogForAppending(ERROR_LOG_NAME);
    log->writeLine(line);
    log->close();
  } catch (const Failure&) {
    // The error log cannot be written: the line is on the screen, and the
    // program ends in order all the same.
  }
  return {TrapAction::End, true};
}

}  // namespace

TrapResult applyErrorTrap(const Failure& failure, TrapContext& context) {
  Screen& screen = context.screen;
  switch (failure.step) {
    case 5:
      closeAll(context);
      screen.writeLine(kBadInputFilename + context.cfgPath + "!");
      return endWithMessage();
    case 6:
      closeAll(context);
      screen.writeLine(kConfigProblems);
      return endWithMessage();
    case 15:
      closeAll(context);
      showAt(screen, 7, 15, kNoActivityLog + context.activityLogPath + "!");
      return endWithMessage();
    case 16:
    case 200:
      closeAll(context);
      showAt(screen, 7, 15, kActivityLogEmpty + context.activityLogPath + "!");
      return endWithMessage();
    case 48:
      closeAll(context);
      showAt(screen, 15, 15, kBadOutputFile + context.outputPath + "!");
      return endWithMessage();
    case 96:
      closeAll(context);
      screen.writeLine(kExistingCfgErrors);
      return endWithMessage();
    case 58:
      blankAndBeep(screen, 5, 54, 25);
      return {TrapAction::AskCfgNameAgain, false};
    case 77:
      blankAndBeep(screen, 15, 43, 35);
      return {TrapAction::AskOutputAgain, false};
    case 87:
      blankAndBeep(screen, 19, 34, 45);
      return {TrapAction::ReviewCfgNameAgain, false};
    case 125:
      blankAndBeep(screen, 17, 48, 30);
      return {TrapAction::ReviewOutputAgain, false};
    case 1900:
      return {TrapAction::WriteRipPreamble, false};
    default:
      break;
  }
  const bool textOrIndex = failure.errorCode == ERR_SUBSCRIPT_OUT_OF_RANGE ||
                           failure.errorCode == ERR_OUT_OF_STRING_SPACE;
  // Only a report run has a writing stage to resume at.
  if (textOrIndex && context.logTooLong != nullptr && !context.writingBegun) {
    *context.logTooLong = true;
    return {TrapAction::StartWriting, false};
  }
  return logAndEnd(failure, context);
}

}  // namespace logtaly
