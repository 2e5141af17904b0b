// SPDX-License-Identifier: MIT
#include "scan/line_classifier.h"

#include <bit>
#include <cstdint>
#include <iterator>

#include "base/step.h"
#include "base/text.h"
#include "scan/call_header.h"
#include "scan/log_columns.h"
#include "scan/log_format.h"

namespace logtaly {

namespace {

constexpr const char* NO_TIME_OFF = "??:??";
constexpr const char* NO_MINUTES = "???";
constexpr const char* DASH_FLAG_TEXT = "@08@*@07@*@08@*";

using Counter = decltype(&LogStatistics::callCount);

// A test of the classification: the keyword at its column, and what a match
// does.
enum class Effect {
  PassOver,
  DashEnd,
  EndCall,       // counts (unless no counter), sets a flag, ends the call
  Count,         // counts and goes on reading
  CountNewUser,  // counts and marks the call N
  FileTransfer,  // the file-transfer test; classification goes on if it counts nothing
};

struct KeywordTest {
  long column;
  std::string_view keyword;
  Effect effect;
  Counter counter = nullptr;
  bool CallRecord::*flag = nullptr;
};

// The keyword tests, in the order they are made. Two more follow in code:
// the line's end, and a digit in column 9.
constexpr KeywordTest KEYWORD_TESTS[] = {
    {9, "8 DATABITS", Effect::PassOver},
    {9, "7 DATABITS", Effect::PassOver},
    {9, "VOICE  #: ", Effect::PassOver},
    {9, "CALLER #: ", Effect::PassOver},
    {9, "CONNECT STRING", Effect::PassOver},
    {9, "MODEM TYPE", Effect::PassOver},
    {9, "----------", Effect::DashEnd},
    {9, "CREDITED ", Effect::PassOver},
    {9, "LOGON", Effect::PassOver},
    {7, "USER UPGRADED", Effect::PassOver},
    {9, "DESC", Effect::PassOver},
    {7, "NO ACT", Effect::EndCall, &LogStatistics::sleepDisconnects, &CallRecord::flagSleep},
    {7, "OFF BY", Effect::EndCall, &LogStatistics::droppedCarriers, &CallRecord::flagCarrierDrop},
    {7, "FORCED", Effect::EndCall, &LogStatistics::forcedOff, &CallRecord::flagForcedOff},
    {7, "EXCEEDED", Effect::EndCall, &LogStatistics::timeExceeded, &CallRecord::flagTimeExceeded},
    {7, "SIGNED OFF", Effect::EndCall},
    {7, "BBS ERROR", Effect::Count, &LogStatistics::bbsErrorLines},
    {9, "BIRTHDAY", Effect::Count, &LogStatistics::birthdays},
    {9, "BULLETIN", Effect::Count, &LogStatistics::bulletinsRead},
    {9, "NEWSLETTER", Effect::Count, &LogStatistics::newslettersRead},
    {9, "DOOR", Effect::Count, &LogStatistics::doorsEntered},
    {9, "NEW USER ADDED", Effect::CountNewUser, &LogStatistics::newUsers},
    {9, "PAGED", Effect::Count, &LogStatistics::sysopPaged},
    {9, "LISTED NEW", Effect::Count, &LogStatistics::newFilesListed},
    {9, "VIEWED STATS", Effect::Count, &LogStatistics::statsViewed},
    {9, "DISPLAYED FILE", Effect::Count, &LogStatistics::filesViewed},
    {9, "FILE ", Effect::FileTransfer},
    {9, "USER ENTERED WCCHAT", Effect::Count, &LogStatistics::chatEntered},
    {9, "FAST LOG", Effect::Count, &LogStatistics::fastLogons},
    {9, "SEARCHED", Effect::PassOver},
};

static_assert(std::size(KEYWORD_TESTS) <= 32, "one bit per test");

// For each byte, the tests whose keyword starts with it (in the test's
// column): the line's bytes in columns 7 and 9 pick the few tests worth
// making, in their order.
struct FirstByteIndex {
  std::uint32_t atColumn7[256] = {};
  std::uint32_t atColumn9[256] = {};
};

constexpr FirstByteIndex indexTests() {
  FirstByteIndex index;
  for (std::size_t t = 0; t < std::size(KEYWORD_TESTS); ++t) {
    const KeywordTest& test = KEYWORD_TESTS[t];
    const auto first = static_cast<unsigned char>(test.keyword.front());
    std::uint32_t* column = test.column == 7 ? index.atColumn7 : index.atColumn9;
    column[first] |= std::uint32_t{1} << t;
  }
  return index;
}

constexpr bool everyTestAtColumn7Or9() {
  for (const KeywordTest& test : KEYWORD_TESTS) {
    if (test.column != 7 && test.column != 9) return false;
  }
  return true;
}
static_assert(everyTestAtColumn7Or9(), "the index knows columns 7 and 9 only");

constexpr FirstByteIndex FIRST_BYTES = indexTests();

// "[" in column 14 and, for the first "]" in columns 15 to 30 that is
// followed (after one character) by DOWNLOADED or UPLOADED, one count.
// Returns false when nothing was counted. The tests before the count cannot
// fail, so they stay in the classification's step.
bool countFileTransfer(std::string_view line, LogStatistics& stats) {
  if (columnChar(line, 14) != '[') return false;
  for (long end = 15; end <= 30; ++end) {
    if (columnChar(line, end) != ']') continue;
    if (fieldIs(line, end + 2, "DOWNLOADED")) {
      passStep(Step::CountTransfer);
      countOne(stats.filesDownloaded);
      return true;
    }
    if (fieldIs(line, end + 2, "UPLOADED")) {
      passStep(Step::CountTransfer);
      countOne(stats.filesUploaded);
      return true;
    }
  }
  return false;
}

// A field of one to five characters from column 9, a blank, then
// LINE MESSAGE or LINE COMMENT.
void countMessage(std::string_view line, LogStatistics& stats) {
  passStep(Step::CountMessage);
  for (long k = 2; k <= 6; ++k) {
    if (columnChar(line, 8 + k) != ' ') continue;
    if (fieldIs(line, 9 + k, "LINE MESSAGE")) {
      countOne(stats.messagesLeft);
      return;
    }
    if (fieldIs(line, 9 + k, "LINE COMMENT")) {
      countOne(stats.commentsToSysop);
      return;
    }
  }
}

// An end line: its counter and flag ("SIGNED OFF" has neither), the time off
// and the minutes.
void endCall(std::string_view line, const KeywordTest& test, LogStatistics& stats,
             CallRecord& call) {
  if (test.counter != nullptr) {
    passStep(Step::CountEndLine);
    countOne(stats.*test.counter);
    call.*test.flag = true;
  } else {
    passStep(Step::SignedOff);
  }
  call.timeOff = timeAtStart(line);
  lookUpMinutes(line, call);
}

}  // namespace

// The call ended without an end line; its minutes are not looked up.
void endWithoutEndLine(CallRecord& call) {
  passStep(Step::EndWithoutEndLine);
  call.timeOff = NO_TIME_OFF;
  call.minutesOnline = NO_MINUTES;
  call.flagText = DASH_FLAG_TEXT;
  call.flagsPreset = true;
}

bool classifyEventLine(std::string_view line, LogStatistics& stats, CallRecord& call) {
  passStep(Step::ClassifyLine);
  std::uint32_t candidates =
      FIRST_BYTES.atColumn7[static_cast<unsigned char>(columnChar(line, 7))] |
      FIRST_BYTES.atColumn9[static_cast<unsigned char>(columnChar(line, 9))];
  for (; candidates != 0; candidates &= candidates - 1) {
    const KeywordTest& test = KEYWORD_TESTS[std::countr_zero(candidates)];
    if (!fieldIs(line, test.column, test.keyword)) continue;
    switch (test.effect) {
      case Effect::PassOver:
        return false;
      case Effect::DashEnd:
        endWithoutEndLine(call);
        return true;
      case Effect::EndCall:
        endCall(line, test, stats, call);
        return true;
      case Effect::Count:
        countOne(stats.*test.counter);
        return false;
      case Effect::CountNewUser:
        countOne(stats.*test.counter);
        call.flagNewUser = true;
        return false;
      case Effect::FileTransfer:
        if (countFileTransfer(line, stats)) return false;
        // Nothing counted (and no step passed): the tests go on.
        continue;
    }
  }
  if (line.size() >= 18 && lastChars(line, 18) == "HAS BEEN COMPLETED") {
    countOne(stats.questionnairesAnswered);
    return false;
  }
  const char digit = columnChar(line, 9);
  if (digit >= '1' && digit <= '9') countMessage(line, stats);
  return false;
}

}  // namespace logtaly
