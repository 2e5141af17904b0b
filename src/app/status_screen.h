// SPDX-License-Identifier: MIT
// The report run's status screen: every row, column, colour and text the
// report writes on the console. It is the scan's progress (a final class
// whose per-line calls inline), and it shows the writing stage, the closing
// messages and the failure messages.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "errors/error_trap.h"
#include "platform/memory.h"
#include "platform/screen.h"
#include "scan/call_record.h"

namespace logtaly {

constexpr std::string_view CHECKING_CONFIG_LABEL = "Checking CONFIG File..";
constexpr std::string_view SEARCHING_TODAY_LABEL = "Searching for Today's Date ( )";
constexpr std::string_view NO_DATA_TODAY_NOTICE = "Cannot find data for today....";
constexpr std::string_view READING_DATA_LABEL = "Reading through the data ( )";

// Free memory above this many bytes shows in white, below it in blinking red;
// exactly this figure shows nothing.
constexpr std::int64_t LOW_MEMORY_BYTES = 200000;

// The glyph after `glyph` in the spinner's cycle | / - \; any other glyph
// is followed by "|".
constexpr char nextSpinnerGlyph(char glyph) {
  switch (glyph) {
    case '|':
      return '/';
    case '/':
      return '-';
    case '-':
      return '\\';
    default:
      return '|';
  }
}

// The names the failure messages quote; empty where not known yet.
struct FailureNames {
  std::string cfgPath;
  std::string activityLogPath;
  std::string outputPath;
};

class StatusScreen final {
 public:
  StatusScreen(Screen& screen, MemoryInfo& memory) : screen_(screen), memory_(memory) {}

  // Clears the screen and draws the frame, the banner and the yellow
  // "Checking CONFIG File..". Leaves the cursor at row 5, column 1.
  void setUp();
  // A DAILY run about another day than today (--date, --yesterday): the
  // search label and the no-data notice name that day, `logDate` as the log
  // writes it (MM/DD/YY), in place of "Today's Date" and "today".
  void reportAnotherDay(std::string_view logDate);
  // The closing notice of a run that found no call, for today or that day.
  const std::string& noDataNotice() const { return noDataNotice_; }
  // DAILY, before the date search: the CONFIG label done, the search label and its
  // spinner "|" in yellow.
  void showDateSearchStarted();

  // The scan's progress.
  void dateSearchPassed(std::size_t lines) {
    advanceSpinnerBy(lines, SEARCH_SPINNER_ROW, searchSpinnerColumn_);
  }
  void dateNotFound();
  // A line read: the spinner at row 8 turns. On a screen nobody watches the
  // glyph is written when anything else is, or when the scan stops: the
  // screen ends the same, without a write for every line.
  void lineRead() {
    if (screen_.watched()) {
      advanceSpinner(READ_SPINNER_ROW, READ_SPINNER_COLUMN);
      return;
    }
    spinnerGlyph_ = nextSpinnerGlyph(spinnerGlyph_);
    spinnerPending_ = true;
  }
  void callStarted();
  void callerCounted(int callCount);
  void callerShown(const CallRecord& call);
  void scanStopped() { showPending(); }
  // Writes what a screen nobody watches was left to write (the calls' count
  // and caller lines, the spinner's glyph); the run calls it before a
  // failure is shown, whose line stands at the cursor.
  void showPending() {
    if (countPending_ || callerPending_) showCallWrites();
    showSpinner();
  }

  // The writing stage: the reading label done (unless today was not found)
  // and "Now writing File: " in yellow.
  void showWritingStarted(bool todayNotFound, std::string_view outputPath);
  // "/O": the writing line blanked before reading goes on.
  void showBatchWritten();
  // The closing messages: the three warning lines, the writing line done,
  // the no-data notice.
  void showRunEnded(bool logTooLong, bool noCalls, std::string_view outputPath);

  // The three warning lines of a log too long, as one line of text.
  static std::string logTooLongWarning();

  // The fixed message of `action` at its place; returns its text.
  std::string showFailureMessage(TrapAction action, const FailureNames& names);

  char spinnerGlyph() const { return spinnerGlyph_; }

 private:
  static constexpr int SEARCH_ROW = 6;
  static constexpr int SEARCH_COLUMN = 25;
  static constexpr int SEARCH_SPINNER_ROW = SEARCH_ROW;
  static constexpr int READ_SPINNER_ROW = 8;
  static constexpr int READ_SPINNER_COLUMN = 51;

  // Advances the spinner and writes it at (row, column) in the colours set last.
  void advanceSpinner(int row, int column) {
    spinnerGlyph_ = nextSpinnerGlyph(spinnerGlyph_);
    screen_.locate(row, column);
    screen_.writeLine(spinnerGlyph_);
  }
  // Leaves the spinner and the screen as `steps` advances would, with one
  // write (none for 0 steps): each covers the same cell and cursor.
  void advanceSpinnerBy(std::size_t steps, int row, int column);

  // The spinner's glyph that lineRead left to write.
  void showSpinner() {
    if (!spinnerPending_) return;
    spinnerPending_ = false;
    screen_.locate(READ_SPINNER_ROW, READ_SPINNER_COLUMN);
    screen_.writeLine(spinnerGlyph_);
  }
  // Writes the pending count and caller line where and as the calls would
  // have, leaving the cursor and colours as they stand.
  void showCallWrites();

  // What the calls' labels and figures left on the screen, so the next call
  // writes only what changed (a write made for every call, whoever looks).
  // Any other drawing forgets it, and a scroll would move it.
  void forgetShown() {
    showPending();
    readingShown_ = false;
    memoryShown_ = false;
    dateShown_ = false;
  }
  void forgetShownAfterScroll() {
    if (screen_.scrollCount() == shownAtScroll_) return;
    forgetShown();
    shownAtScroll_ = screen_.scrollCount();
  }

  Screen& screen_;
  MemoryInfo& memory_;
  bool spinnerPending_ = false;  // the spinner's glyph is still to be written at row 8
  // On a screen nobody watches, the last call's count and caller line are
  // written when anything else is: a later count covers an earlier one, and
  // a caller line one as long or shorter (a longer one is written first).
  static constexpr std::size_t CALLER_ROOM = 35;  // columns 45 to 79
  struct CallerText {
    char text[CALLER_ROOM];
    std::size_t length = 0;
  };
  bool countPending_ = false;
  int pendingCount_ = 0;
  bool callerPending_ = false;
  CallerText pendingCaller_{};
  bool readingShown_ = false;  // the labels of callStarted stand
  bool memoryShown_ = false;   // shownFreeBytes_ stands on row 21
  std::int64_t shownFreeBytes_ = 0;
  bool dateShown_ = false;  // the date line of shownDate_ stands on row 21
  char shownDate_[16] = {};
  std::size_t shownDateLength_ = 0;
  int shownDateForeground_ = 0;
  int shownDateBackground_ = 0;
  unsigned long shownAtScroll_ = 0;
  char spinnerGlyph_ = '|';
  std::string searchLabel_{SEARCHING_TODAY_LABEL};
  // The spinner stands between the label's closing parentheses.
  int searchSpinnerColumn_ = SEARCH_COLUMN + static_cast<int>(SEARCHING_TODAY_LABEL.size()) - 2;
  std::string noDataNotice_{NO_DATA_TODAY_NOTICE};
};

}  // namespace logtaly
