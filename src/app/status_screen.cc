// SPDX-License-Identifier: MIT
#include "app/status_screen.h"

#include <charconv>
#include <cstring>
#include <string>

#include "base/number_text.h"
#include "base/short_copy.h"
#include "platform/screen_frame.h"

namespace logtaly {

namespace {

constexpr std::string_view BANNER = "[ Logtaly v2.0 ]";
constexpr std::string_view CHECK_MARK = "\xFB";
constexpr std::string_view CALLER_LABEL = "Caller #";
constexpr std::string_view FREE_MEMORY_LABEL = "Free memory: ";
constexpr std::string_view CALLER_SPEED_JOIN = " at ";
constexpr std::string_view CALLER_TAIL = "    ";
constexpr std::string_view LOCAL_CALLER_TAIL = " on locally.";
constexpr std::string_view DATE_LABEL = "Date on ";
constexpr std::string_view DATE_TAIL = "   ";
constexpr std::size_t CALLER_WIDTH = 50;
// The caller line starts here and is cut at the column before the box's
// right border, so a long name never wraps onto the memory line below.
constexpr int CALLER_COLUMN = 45;
constexpr int CALLER_LAST_COLUMN = 79;
// The local form shows the name from its fifth character.
constexpr std::size_t LOCAL_NAME_START = 4;

constexpr std::string_view READING_DONE_LABEL = "Reading through the data (|)";
constexpr std::string_view NOW_WRITING_LABEL = "Now writing File: ";
constexpr std::string_view TROUBLE_LINES[] = {
    " Trouble was encountered on reading the ACTIVITY log. ",
    "Because the ACTIVITY log was so long, some information",
    "     may not be complete. Run with the /O option.     ",
};
// Blanks over the "Now writing File: " line between batches.
constexpr std::size_t WRITING_LINE_BLANKS = 51;

constexpr std::string_view BAD_INPUT_FILENAME = "Bad input filename: ";
constexpr std::string_view CONFIG_PROBLEMS = "Config file problems. Re-run \"LOGTALY.EXE /C\"";
constexpr std::string_view NO_ACTIVITY_LOG = "No ACTIVITY log found (Line 1): ";
constexpr std::string_view ACTIVITY_LOG_EMPTY = "Your specified ACTIVITY log is EMPTY: ";
constexpr std::string_view BAD_OUTPUT_FILE = "Bad Output File (Line 4): ";

// A line made up before it is written, so a call's caller and date lines
// take one write each: the pieces put, as far as ROOM bytes hold them.
template <std::size_t ROOM>
class ScreenLine {
 public:
  void put(std::string_view piece) {
    if (piece.size() > ROOM - length_) {
      piece = piece.substr(0, ROOM - length_);
      cut_ = true;
    }
    copyShort(text_ + length_, piece.data(), piece.size());
    length_ += piece.size();
  }
  std::string_view text() const { return {text_, length_}; }
  // True iff no piece was cut.
  bool whole() const { return !cut_; }

 private:
  char text_[ROOM];
  std::size_t length_ = 0;
  bool cut_ = false;
};

// "Caller #" and the count at the cursor.
void writeCallerNumber(Screen& screen, int callCount) {
  char digits[NUMBER_TEXT_SIZE];
  screen.write(CALLER_LABEL);
  const char* const end = std::to_chars(digits, digits + sizeof digits, callCount).ptr;
  screen.write(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

std::string joined(std::string_view label, std::string_view name) {
  std::string text(label);
  text += name;
  text += '!';
  return text;
}

}  // namespace

void StatusScreen::reportAnotherDay(std::string_view logDate) {
  forgetShown();
  searchLabel_ = "Searching for the Date ";
  searchLabel_ += logDate;
  searchLabel_ += " ( )";
  searchSpinnerColumn_ = SEARCH_COLUMN + static_cast<int>(searchLabel_.size()) - 2;
  noDataNotice_ = "Cannot find data for ";
  noDataNotice_ += logDate;
  noDataNotice_ += "....";
}

void StatusScreen::setUp() {
  forgetShown();
  screen_.clear();
  screen_.setColour(YELLOW, BLUE);
  drawScreenFrame(screen_, 22);
  screen_.setColour(BRIGHT_WHITE, BLUE);
  screen_.locate(1, 31);
  screen_.writeLine(BANNER);
  screen_.setColour(YELLOW, BLUE);
  screen_.locate(4, 29);
  screen_.writeLine(CHECKING_CONFIG_LABEL);
  spinnerGlyph_ = '|';
}

void StatusScreen::showDateSearchStarted() {
  forgetShown();
  screen_.setColour(BRIGHT_WHITE, BLUE);
  screen_.locate(4, 29);
  screen_.writeLine(CHECKING_CONFIG_LABEL);
  screen_.setColour(YELLOW, BLUE);
  screen_.locate(SEARCH_ROW, SEARCH_COLUMN);
  screen_.writeLine(searchLabel_);
  spinnerGlyph_ = '|';
  screen_.locate(SEARCH_SPINNER_ROW, searchSpinnerColumn_);
  screen_.writeLine(spinnerGlyph_);
}

void StatusScreen::advanceSpinnerBy(std::size_t steps, int row, int column) {
  forgetShown();
  if (steps == 0) return;
  // The first step may bring a glyph from outside the cycle into it; after
  // that the cycle repeats every four.
  spinnerGlyph_ = nextSpinnerGlyph(spinnerGlyph_);
  for (std::size_t k = (steps - 1) % 4; k > 0; --k) spinnerGlyph_ = nextSpinnerGlyph(spinnerGlyph_);
  screen_.locate(row, column);
  screen_.writeLine(spinnerGlyph_);
}

void StatusScreen::dateNotFound() {
  forgetShown();
  // The search label done, its spinner overwritten by the empty parentheses.
  screen_.setColour(BRIGHT_WHITE, BLUE);
  screen_.locate(SEARCH_ROW, SEARCH_COLUMN);
  screen_.writeLine(searchLabel_);
}

void StatusScreen::callStarted() {
  // Both ways below write the spinner's glyph over what lineRead left.
  spinnerPending_ = false;
  forgetShownAfterScroll();
  if (readingShown_) {
    // The labels stand as the last header left them (only the spinner at
    // row 8 changed since): the glyph in white, and the colours that follow.
    screen_.setColour(BRIGHT_WHITE, BLUE);
    screen_.locate(READ_SPINNER_ROW, READ_SPINNER_COLUMN);
    screen_.writeLine(spinnerGlyph_);
    screen_.setColour(YELLOW, BLUE);
    return;
  }
  screen_.setColour(BRIGHT_WHITE, BLUE);
  screen_.locate(4, 29);
  screen_.writeLine(CHECKING_CONFIG_LABEL);
  screen_.locate(SEARCH_ROW, SEARCH_COLUMN);
  screen_.writeLine(searchLabel_);
  screen_.setColour(LIGHT_RED, BLUE);
  screen_.locate(SEARCH_SPINNER_ROW, searchSpinnerColumn_);
  screen_.writeLine(CHECK_MARK);
  screen_.setColour(YELLOW, BLUE);
  screen_.locate(8, 25);
  screen_.writeLine(READING_DATA_LABEL);
  screen_.setColour(BRIGHT_WHITE, BLUE);
  screen_.locate(READ_SPINNER_ROW, READ_SPINNER_COLUMN);
  screen_.writeLine(spinnerGlyph_);
  screen_.setColour(YELLOW, BLUE);
  readingShown_ = true;
}

void StatusScreen::callerCounted(int callCount) {
  const std::int64_t freeBytes = memory_.freeBytes();
  showSpinner();
  forgetShownAfterScroll();
  screen_.setColour(BRIGHT_WHITE, BLUE);
  // The figures are written from buffers here: this runs at every call.
  char digits[NUMBER_TEXT_SIZE];
  if (screen_.watched()) {
    screen_.locate(20, 5);
    writeCallerNumber(screen_, callCount);
    screen_.writeLine();
  } else {
    // A smaller count (never seen in one run) would not cover a pending one.
    if (countPending_ && callCount < pendingCount_) showCallWrites();
    countPending_ = true;
    pendingCount_ = callCount;
    screen_.locate(21, 1);  // where the count's line end leaves the cursor
  }
  if (freeBytes != LOW_MEMORY_BYTES) {
    if (memoryShown_ && freeBytes == shownFreeBytes_) {
      // The same figure stands there already: the cursor goes where writing
      // it would leave it.
      screen_.locate(22, 1);
    } else {
      screen_.setColour(freeBytes > LOW_MEMORY_BYTES ? BRIGHT_WHITE : BLINKING_RED, BLUE);
      screen_.locate(21, 5);
      screen_.write(FREE_MEMORY_LABEL);
      screen_.writeLine(numberTextIn(digits, freeBytes));
      memoryShown_ = true;
      shownFreeBytes_ = freeBytes;
    }
  }
  screen_.setColour(BRIGHT_WHITE, BLUE);
}

void StatusScreen::callerShown(const CallRecord& call) {
  showSpinner();
  forgetShownAfterScroll();
  const std::string_view name = call.callerName;
  // The caller line is cut at the column before the box's right border.
  ScreenLine<CALLER_LAST_COLUMN + 1 - CALLER_COLUMN> caller;
  if (call.localCall) {
    caller.put(name.size() > LOCAL_NAME_START ? name.substr(LOCAL_NAME_START, CALLER_WIDTH)
                                              : std::string_view());
    caller.put(LOCAL_CALLER_TAIL);
  } else {
    caller.put(name.substr(0, CALLER_WIDTH));
    caller.put(CALLER_SPEED_JOIN);
    caller.put(call.connectSpeed);
    caller.put(CALLER_TAIL);
  }
  if (screen_.watched()) {
    screen_.locate(20, CALLER_COLUMN);
    screen_.writeLine(caller.text());
  } else {
    const std::string_view text = caller.text();
    // A shorter line leaves the end of the pending one standing.
    if (callerPending_ && text.size() < pendingCaller_.length) showCallWrites();
    copyShort(pendingCaller_.text, text.data(), text.size());
    pendingCaller_.length = text.size();
    callerPending_ = true;
  }
  screen_.locate(21, 45);
  const std::string_view callDate = call.callDate;
  if (dateShown_ && callDate.size() == shownDateLength_ &&
      equalShort(callDate.data(), shownDate_, shownDateLength_) &&
      screen_.foreground() == shownDateForeground_ &&
      screen_.background() == shownDateBackground_) {
    // The same line stands there already (the calls of one day): the cursor
    // goes where writing it would leave it.
    screen_.locate(22, 1);
    return;
  }
  ScreenLine<Screen::COLUMNS> date;
  date.put(DATE_LABEL);
  date.put(callDate);
  date.put(DATE_TAIL);
  if (date.whole()) {
    screen_.writeLine(date.text());
    if (callDate.size() <= sizeof shownDate_) {
      copyShort(shownDate_, callDate.data(), callDate.size());
      shownDateLength_ = callDate.size();
      shownDateForeground_ = screen_.foreground();
      shownDateBackground_ = screen_.background();
      dateShown_ = true;
    }
  } else {
    screen_.write(DATE_LABEL);
    screen_.write(call.callDate);
    screen_.writeLine(DATE_TAIL);
  }
}

void StatusScreen::showCallWrites() {
  static_assert(CALLER_ROOM == CALLER_LAST_COLUMN + 1 - CALLER_COLUMN);
  const Screen::CursorPlace cursor = screen_.cursorPlace();
  const int foreground = screen_.foreground();
  const int background = screen_.background();
  // Both were written in bright white, set by the call's count.
  screen_.setColour(BRIGHT_WHITE, BLUE);
  if (countPending_) {
    screen_.locate(20, 5);
    writeCallerNumber(screen_, pendingCount_);
    countPending_ = false;
  }
  if (callerPending_) {
    screen_.locate(20, CALLER_COLUMN);
    screen_.write(std::string_view(pendingCaller_.text, pendingCaller_.length));
    callerPending_ = false;
  }
  screen_.setColour(foreground, background);
  screen_.restoreCursor(cursor);
}

void StatusScreen::showWritingStarted(bool todayNotFound, std::string_view outputPath) {
  forgetShown();
  if (!todayNotFound) {
    screen_.setColour(BRIGHT_WHITE, BLUE);
    screen_.locate(8, 25);
    screen_.writeLine(READING_DONE_LABEL);
  }
  screen_.setColour(YELLOW, BLUE);
  screen_.locate(11, 18);
  screen_.write(NOW_WRITING_LABEL);
  screen_.writeLine(outputPath);
}

void StatusScreen::showBatchWritten() {
  forgetShown();
  screen_.locate(11, 18);
  screen_.writeLine(std::string(WRITING_LINE_BLANKS, ' '));
}

void StatusScreen::showRunEnded(bool logTooLong, bool noCalls, std::string_view outputPath) {
  forgetShown();
  screen_.setColour(BRIGHT_WHITE, BLUE);
  if (logTooLong) {
    for (int i = 0; i < 3; ++i) {
      screen_.locate(14 + i, 14);
      screen_.writeLine(TROUBLE_LINES[i]);
    }
  }
  screen_.locate(23, 1);
  screen_.setColour(BRIGHT_WHITE, BLUE);
  screen_.locate(11, 18);
  screen_.write(NOW_WRITING_LABEL);
  screen_.writeLine(outputPath);
  if (noCalls) {
    screen_.setColour(YELLOW, BLUE);
    screen_.locate(16, 25);
    screen_.writeLine(noDataNotice_);
  }
}

std::string StatusScreen::logTooLongWarning() {
  std::string text;
  for (std::string_view line : TROUBLE_LINES) {
    while (line.starts_with(' ')) line.remove_prefix(1);
    while (line.ends_with(' ')) line.remove_suffix(1);
    if (!text.empty()) text += ' ';
    text += line;
  }
  return text;
}

std::string StatusScreen::showFailureMessage(TrapAction action, const FailureNames& names) {
  forgetShown();
  std::string text;
  int row = 0;
  int column = 0;
  switch (action) {
    case TrapAction::BadInputFilename:
      text = joined(BAD_INPUT_FILENAME, names.cfgPath);
      break;
    case TrapAction::ConfigProblems:
      text = CONFIG_PROBLEMS;
      break;
    case TrapAction::NoActivityLog:
      text = joined(NO_ACTIVITY_LOG, names.activityLogPath);
      row = 7, column = 15;
      break;
    case TrapAction::ActivityLogEmpty:
      text = joined(ACTIVITY_LOG_EMPTY, names.activityLogPath);
      row = 7, column = 15;
      break;
    case TrapAction::BadOutputFile:
      text = joined(BAD_OUTPUT_FILE, names.outputPath);
      row = 15, column = 15;
      break;
    default:
      return text;
  }
  // The first two stand at the cursor, below the CONFIG label, in the
  // colours set last; the others at their place in yellow.
  if (row != 0) {
    screen_.setColour(YELLOW, BLUE);
    screen_.locate(row, column);
  }
  screen_.writeLine(text);
  return text;
}

}  // namespace logtaly
