// SPDX-License-Identifier: MIT
#include "scan/line_classifier.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "base/short_copy.h"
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

constexpr bool everyTestAtColumn7Or9() {
  for (const KeywordTest& test : KEYWORD_TESTS) {
    if (test.column != 7 && test.column != 9) return false;
  }
  return true;
}
static_assert(everyTestAtColumn7Or9(), "the index and the window know columns 7 and 9 only");

// A keyword test compares whole words of the line where the line is long
// enough for them: the keyword's first word and its last (which overlap for
// a keyword of 9 to 15 bytes), with the word between for a longer one. A
// keyword shorter than a word is compared under a mask. No byte past the
// keyword's end is read unless the line holds it.
constexpr std::size_t WORD = sizeof(std::uint64_t);

constexpr bool everyKeywordWithinThreeWords() {
  for (const KeywordTest& test : KEYWORD_TESTS) {
    if (test.keyword.empty() || test.keyword.size() > 3 * WORD) return false;
  }
  return true;
}
static_assert(everyKeywordWithinThreeWords(), "a keyword test compares at most three words");

// `count` bytes of `text` from `at` as the word a load of them gives: the
// first byte lowest on a little-endian machine, highest on a big-endian one.
constexpr std::uint64_t wordOf(std::string_view text, std::size_t at, std::size_t count) {
  std::uint64_t word = 0;
  for (std::size_t i = 0; i < count && at + i < text.size(); ++i) {
    const std::uint64_t byte = static_cast<unsigned char>(text[at + i]);
    const std::size_t shift =
        std::endian::native == std::endian::little ? 8 * i : 8 * (WORD - 1 - i);
    word |= byte << shift;
  }
  return word;
}

std::uint64_t loadWord(const char* at) {
  std::uint64_t word;
  std::memcpy(&word, at, WORD);
  return word;
}

// A keyword as the words a line must hold where it stands: its first word
// (under `mask` when it is shorter than a word), its second, for one of more
// than two words, and its last.
struct KeywordWords {
  std::string_view text;
  std::uint64_t first = 0;
  std::uint64_t middle = 0;
  std::uint64_t last = 0;
  std::uint64_t mask = 0;
};

constexpr KeywordWords wordsOf(std::string_view keyword) {
  KeywordWords words;
  words.text = keyword;
  words.first = wordOf(keyword, 0, WORD);
  words.middle = wordOf(keyword, WORD, WORD);
  words.last = keyword.size() >= WORD ? wordOf(keyword, keyword.size() - WORD, WORD) : 0;
  words.mask = wordOf("\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 0, keyword.size());
  return words;
}

// True iff `line` holds `keyword` from its byte `start` on (column start + 1).
bool holdsAt(std::string_view line, std::size_t start, const KeywordWords& keyword) {
  const std::size_t length = keyword.text.size();
  if (line.size() < start || line.size() - start < length) return false;
  const char* at = line.data() + start;
  if (length >= WORD) {
    std::uint64_t differ =
        (loadWord(at) ^ keyword.first) | (loadWord(at + length - WORD) ^ keyword.last);
    if (length > 2 * WORD) differ |= loadWord(at + WORD) ^ keyword.middle;
    return differ == 0;
  }
  if (line.size() - start >= WORD) return ((loadWord(at) ^ keyword.first) & keyword.mask) == 0;
  return line.compare(start, length, keyword.text) == 0;
}

// The tests' keywords as words, and for each byte the tests whose keyword
// starts with it in columns 7 and 9: the two bytes of a line pick the few
// tests worth making, in their order, with one look-up each.
struct KeywordIndex {
  KeywordWords tests[std::size(KEYWORD_TESTS)] = {};
  std::uint32_t atColumn7[256] = {};
  std::uint32_t atColumn9[256] = {};
};

constexpr KeywordIndex indexTests() {
  KeywordIndex index;
  for (std::size_t t = 0; t < std::size(KEYWORD_TESTS); ++t) {
    const KeywordTest& test = KEYWORD_TESTS[t];
    index.tests[t] = wordsOf(test.keyword);
    const auto first = static_cast<unsigned char>(test.keyword.front());
    std::uint32_t* column = test.column == 7 ? index.atColumn7 : index.atColumn9;
    column[first] |= std::uint32_t{1} << t;
  }
  return index;
}

constexpr KeywordIndex KEYWORDS = indexTests();

// True iff `line` holds the keyword of test `t` at its column.
bool holdsKeyword(std::string_view line, std::size_t t) {
  return holdsAt(line, static_cast<std::size_t>(KEYWORD_TESTS[t].column) - 1, KEYWORDS.tests[t]);
}

constexpr KeywordWords DOWNLOADED = wordsOf("DOWNLOADED");
constexpr KeywordWords UPLOADED = wordsOf("UPLOADED");
constexpr KeywordWords LINE_MESSAGE = wordsOf("LINE MESSAGE");
constexpr KeywordWords LINE_COMMENT = wordsOf("LINE COMMENT");

// The end every questionnaire line has, compared as three words that
// overlap: the first eight bytes, the eight after them, the last eight.
constexpr std::string_view COMPLETED_END = "HAS BEEN COMPLETED";
static_assert(COMPLETED_END.size() > 2 * WORD && COMPLETED_END.size() <= 3 * WORD);
constexpr std::uint64_t COMPLETED_WORDS[] = {
    wordOf(COMPLETED_END, 0, WORD), wordOf(COMPLETED_END, WORD, WORD),
    wordOf(COMPLETED_END, COMPLETED_END.size() - WORD, WORD)};

bool endsCompleted(std::string_view line) {
  if (line.size() < COMPLETED_END.size()) return false;
  const char* end = line.data() + line.size() - COMPLETED_END.size();
  std::uint64_t words[3];
  std::memcpy(&words[0], end, WORD);
  std::memcpy(&words[1], end + WORD, WORD);
  std::memcpy(&words[2], end + COMPLETED_END.size() - WORD, WORD);
  return ((words[0] ^ COMPLETED_WORDS[0]) | (words[1] ^ COMPLETED_WORDS[1]) |
          (words[2] ^ COMPLETED_WORDS[2])) == 0;
}

// "[" in column 14 and, for the first "]" in columns 15 to 30 that is
// followed (after one character) by DOWNLOADED or UPLOADED, one count.
// Returns false when nothing was counted. The tests before the count cannot
// fail, so they stay in the classification's step.
bool countFileTransfer(std::string_view line, LogStatistics& stats) {
  if (columnChar(line, 14) != '[') return false;
  // Each "]" of columns 15 to 30 in turn; the word stands two columns on.
  const std::size_t last = std::min<std::size_t>(line.size(), 30);
  for (std::size_t at = 14; at < last; ++at) {
    const void* close = std::memchr(line.data() + at, ']', last - at);
    if (close == nullptr) break;
    at = static_cast<std::size_t>(static_cast<const char*>(close) - line.data());
    if (holdsAt(line, at + 2, DOWNLOADED)) {
      passStep(Step::CountTransfer);
      countOne(stats.filesDownloaded);
      return true;
    }
    if (holdsAt(line, at + 2, UPLOADED)) {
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
    const auto start = static_cast<std::size_t>(8 + k);
    if (holdsAt(line, start, LINE_MESSAGE)) {
      countOne(stats.messagesLeft);
      return;
    }
    if (holdsAt(line, start, LINE_COMMENT)) {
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
  assignText(call.timeOff, timeAtStart(line));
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
  std::uint32_t candidates = KEYWORDS.atColumn7[static_cast<unsigned char>(columnChar(line, 7))] |
                             KEYWORDS.atColumn9[static_cast<unsigned char>(columnChar(line, 9))];
  for (; candidates != 0; candidates &= candidates - 1) {
    const auto t = static_cast<std::size_t>(std::countr_zero(candidates));
    if (!holdsKeyword(line, t)) continue;
    const KeywordTest& test = KEYWORD_TESTS[t];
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
  if (endsCompleted(line)) {
    countOne(stats.questionnairesAnswered);
    return false;
  }
  const char digit = columnChar(line, 9);
  if (digit >= '1' && digit <= '9') countMessage(line, stats);
  return false;
}

}  // namespace logtaly
