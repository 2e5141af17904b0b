// SPDX-License-Identifier: MIT
#include "scan/log_scanner.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "base/error_codes.h"
#include "scan/counters_text.h"
#include "scan/scan_test_logs.h"
#include "support/cfg_builder.h"
#include "support/failure_of.h"
#include "support/flag_letters.h"
#include "support/memory_files.h"

namespace logtaly {
namespace {

using testing::callHeader;
using testing::countersText;
using testing::EntireLog;
using testing::flagLetters;
using testing::LogLines;
using testing::SearchCase;

using Events = std::vector<std::string>;

// The scan's progress as events, in the order they came. The lines the date
// search passed are summed apart: the search reports them once per buffer.
struct RecordingProgress {
  // The same vector as in RecordingCalls, so progress and finished calls fall into one list and
  // their order can be compared.
  Events& events;
  std::size_t linesSearched = 0;

  void dateSearchPassed(std::size_t lines) { linesSearched += lines; }
  void dateNotFound() { events.push_back("today not found"); }
  void lineRead() { events.push_back("line"); }
  void callStarted() { events.push_back("header"); }
  void callerCounted(int callCount) { events.push_back("caller #" + std::to_string(callCount)); }
  void scanStopped() {}  // what the status screen does then has its own tests
  void callerShown(const CallRecord& call) {
    events.push_back("shown " + call.callerName + " at " + call.connectSpeed + " on " +
                     call.callDate + (call.localCall ? " (local)" : ""));
  }
};

struct ReceivedCall {
  int number;       // the call number it was handed over with
  CallRecord call;  // as the sink saw it
};

// Keeps every call handed over, notes it in the events, and answers
// `answer` to the `answerAt`-th one (from 1), Continue to the others.
struct RecordingCalls {
  Events& events;
  const LogStatistics& stats;
  // At 0 no call gets `answer`, since the list already holds one call when the two are compared.
  std::size_t answerAt = 0;
  AfterCall answer = AfterCall::Continue;
  std::vector<ReceivedCall> received = {};

  // The count in `stats` is read live, so a later header counted before this call is handed over
  // would show as a mismatch.
  AfterCall callEnded(const CallRecord& call, int callNumber) {
    // A call goes with the number its header was counted as.
    EXPECT_EQ(callNumber, stats.callCount) << call.callerName;
    // Keeps a copy: the scan reuses one record and clears its flags after this returns. Adding it
    // before the comparison below makes `answerAt` count from 1.
    received.push_back({callNumber, call});
    events.push_back("call #" + std::to_string(callNumber) + " " + call.callerName);
    return received.size() == answerAt ? answer : AfterCall::Continue;
  }

  // "#<number> <name>" of each call received.
  std::vector<std::string> names() const {
    std::vector<std::string> names;
    for (const ReceivedCall& r : received) {
      names.push_back("#" + std::to_string(r.number) + " " + r.call.callerName);
    }
    return names;
  }
};

static_assert(ScanProgress<RecordingProgress>);
static_assert(CallSink<RecordingCalls>);

// Holds all that a scan needs and what it leaves behind. A test changes `cfg` or `stats` if it
// needs to, opens a log by one of the two openers, which also set `entry`, and calls scan(). The
// recorders refer to `events` and `stats` of the same fixture, so these members stand before them.
struct ScanFixture : ::testing::Test {
  MemoryFileSystem files;
  testing::CfgValues cfg;  // the settings the scan is given
  LogStatistics stats;
  CallRecord call;
  ScanState state;
  ScanEntry entry = ScanEntry::DateSearch;
  std::unique_ptr<InputFile> log;
  Events events;
  RecordingProgress progress{events};
  RecordingCalls calls{events, stats};

  // The key has to be there before a log is opened, because the opener compares the first line
  // with it to choose the entry.
  void SetUp() override { state.todayKey = testing::TODAY_KEY; }

  void openDaily(const LogLines& lines) { log = testing::openDailyLog(files, lines, state, entry); }

  // The first header is handed over in `state` and is not in the file's text, so the scan begins
  // at it without reading a line. The scope stays E for later scans of the same test.
  void openEntire(const EntireLog& entire) {
    cfg.scope = "E";
    log = testing::openLog(files, entire.rest);
    state.firstHeaderLine = entire.firstHeader;
    entry = ScanEntry::FirstHeader;
  }

  // The scan from `entry`; after a batch it goes on between calls, as the
  // run has it.
  ScanStop scan() {
    const Config config = testing::settingsOf(cfg);
    ScanInput input{*log, config, stats, call, state};
    const ScanStop stop = scanLog(input, entry, progress, calls);
    // Only a full batch moves the entry on; log, stats, call and state are kept, so the next
    // scan() resumes in the same file with the same count.
    if (stop == ScanStop::BatchFull) entry = ScanEntry::AfterBatch;
    return stop;
  }
};

TEST_F(ScanFixture, DailyFindsTodayAndHandsOverItsCalls) {
  openDaily(testing::twoCallsTodayAfterYesterday());
  EXPECT_EQ(scan(), ScanStop::EndOfLog);
  // The log has two new user lines: the one at 14:05, in small letters, lies inside a call and
  // counts; the one at 14:21 lies between calls and does not.
  EXPECT_EQ(
      countersText(stats),
      "NUMBER 0F CALLS=2, DR0PPED CARRiERS=1, NEW USERS=1, 2400 BAUD CALLS=1, 9600  BAUD CALLS=1");
  // Two lines searched; the first header found by the search, two lines read
  // in its call; the second header found between calls, one line in its call.
  EXPECT_EQ(progress.linesSearched, 2u);
  // One "line" comes before a header found between calls, however many lines lie there: the 14:21
  // line is passed too, but adds no event of its own.
  EXPECT_EQ(events, (Events{
                        "header",
                        "caller #1",
                        "shown SAMPLE USER at 2400 on 12/25",
                        "line",
                        "line",
                        "call #1 SAMPLE USER",
                        "line",
                        "header",
                        "caller #2",
                        "shown SECOND at 9600 on 12/25",
                        "line",
                        "call #2 SECOND",
                    }));
  ASSERT_EQ(calls.received.size(), 2u);
  // Each call comes with its end and its minutes; the first call's flags are
  // cleared before the second begins.
  const CallRecord& first = calls.received[0].call;
  EXPECT_EQ(first.timeOn, "14:02");
  EXPECT_EQ(first.timeOff, "14:20");
  EXPECT_EQ(first.minutesOnline, "18");
  EXPECT_EQ(flagLetters(first), "CN");
  const CallRecord& second = calls.received[1].call;
  EXPECT_EQ(second.timeOff, "15:10");
  EXPECT_EQ(second.minutesOnline, "10");
  EXPECT_EQ(flagLetters(second), "");
}

TEST_F(ScanFixture, DailyWithoutTodayEndsAsNotFound) {
  openDaily(testing::noCallToday());
  EXPECT_EQ(scan(), ScanStop::TodayNotFound);
  EXPECT_EQ(stats.callCount, 0);
  EXPECT_EQ(progress.linesSearched, 2u);
  EXPECT_EQ(events, Events{"today not found"});
  EXPECT_TRUE(calls.received.empty());
}

TEST_F(ScanFixture, DailyFirstLineOfTodayOpensTheFirstCall) {
  openDaily(testing::todayOnTheFirstLine());
  EXPECT_EQ(entry, ScanEntry::FirstHeader);
  scan();
  EXPECT_EQ(stats.callCount, 2);
  EXPECT_EQ(calls.names(), (std::vector<std::string>{"#1 FIRST", "#2 SECOND"}));
  EXPECT_EQ(progress.linesSearched, 0u);
}

TEST_F(ScanFixture, DailySearchLineThatIsNoHeaderOpensNoCall) {
  openDaily(testing::todayFirstOnAnEndLine());
  scan();
  // The new user line at 14:11 follows a line that opened no call, so it is missing from the
  // counters.
  EXPECT_EQ(countersText(stats), "NUMBER 0F CALLS=1, 2400 BAUD CALLS=1");
  EXPECT_EQ(events, (Events{
                        "line",
                        "header",
                        "caller #1",
                        "shown SECOND at 2400 on 12/25",
                        "line",
                        "call #1 SECOND",
                    }));
  EXPECT_EQ(calls.names(), (std::vector<std::string>{"#1 SECOND"}));
}

TEST_F(ScanFixture, GivenUpFirstHeaderIsCountedAndNeverShown) {
  openDaily(testing::firstHeaderWithoutBracket());
  scan();
  // The header without bracket keeps its place in the count, so the next call is number 2. A speed
  // is counted for the parsed header alone.
  EXPECT_EQ(countersText(stats), "NUMBER 0F CALLS=2, 2400 BAUD CALLS=1");
  EXPECT_EQ(events, (Events{
                        "header",
                        "caller #1",
                        "line",
                        "header",
                        "caller #2",
                        "shown SECOND at 2400 on 12/25",
                        "line",
                        "call #2 SECOND",
                    }));
  EXPECT_EQ(calls.names(), (std::vector<std::string>{"#2 SECOND"}));
}

// Each log from a read buffer that starts small and grows, and from one of
// the program's own size.
class DailySearch : public ScanFixture,
                    public ::testing::WithParamInterface<std::tuple<SearchCase, std::size_t>> {};

TEST_P(DailySearch, FindsTodayAcrossBuffersAndCountsTheLinesPassed) {
  const auto& [c, bufferSize] = GetParam();
  // Set before the opening, which already reads the first line.
  files.readBufferSize = bufferSize;
  // This first line is 12 bytes with its CR LF, and searchCases() counts on that to place the
  // header at the buffer's end. With cut 0 the header's last byte is the last in a buffer of
  // READ_BUFFER bytes; with cut 3 its last three bytes lie beyond.
  log = testing::openDailyLogText(files, "log opened\r\n" + c.afterFirstLine, state, entry);

  EXPECT_EQ(scan(), c.found ? ScanStop::EndOfLog : ScanStop::TodayNotFound);
  EXPECT_EQ(progress.linesSearched, c.linesPassed);
  if (c.found) {
    EXPECT_EQ(stats.callCount, 1);
    // Read from the fixture's own record: the log ends right after the header, so the sink gets no
    // call.
    EXPECT_EQ(call.callerName, "TODAY");
    EXPECT_EQ(call.callDate, "12/25");
    EXPECT_EQ(events, (Events{"header", "caller #1", "shown TODAY at 2400 on 12/25"}));
  } else {
    EXPECT_EQ(events, Events{"today not found"});
  }
}

INSTANTIATE_TEST_SUITE_P(Logs, DailySearch,
                         ::testing::Combine(::testing::ValuesIn(testing::searchCases()),
                                            ::testing::Values(std::size_t{256},
                                                              testing::READ_BUFFER)));

TEST_F(ScanFixture, CallWithoutEndEndsAtTheNextHeader) {
  openDaily(testing::callWithoutEnd());
  scan();
  EXPECT_EQ(countersText(stats),
            "NUMBER 0F CALLS=2, NEW USERS=1, 2400 BAUD CALLS=1, 9600  BAUD CALLS=1");
  EXPECT_EQ(calls.names(), (std::vector<std::string>{"#1 FIRST", "#2 SECOND"}));
  // The checks above do not stop the test, so at() is used: it throws if a call is missing.
  const CallRecord& first = calls.received.at(0).call;
  // FIRST has no end line, so nothing gives it an end time: the header at 15:00 closes it with
  // marks in place of time and minutes.
  EXPECT_EQ(first.timeOff, "??:??");
  EXPECT_EQ(first.minutesOnline, "???");
  EXPECT_TRUE(first.flagsPreset);
  EXPECT_EQ(first.flagText, "@08@*@07@*@08@*");
  const CallRecord& second = calls.received.at(1).call;
  EXPECT_EQ(second.timeOff, "15:30");
  EXPECT_EQ(flagLetters(second), "N");
  EXPECT_FALSE(second.flagsPreset);
  EXPECT_EQ(second.minutesOnline, "30");
  EXPECT_EQ(flagLetters(call), "") << "cleared once the sink has the call";
}

TEST_F(ScanFixture, LogEndingInsideACallHandsOverNothingForIt) {
  openDaily(testing::endingInsideACall());
  EXPECT_EQ(scan(), ScanStop::EndOfLog);
  EXPECT_EQ(stats.callCount, 2);
  // Counted as its line is read, so it stays although the call is never handed over.
  EXPECT_EQ(stats.birthdays, 1);
  EXPECT_EQ(calls.names(), (std::vector<std::string>{"#1 FIRST"}));
}

TEST_F(ScanFixture, ExcludedLocalLogonIsNeitherCountedNorShown) {
  cfg.includeLocal = "N";
  // The lines at 14:05 and 14:10 lie between the two headers, yet one "line" event stands there;
  // the 14:40 line gives none, as no header follows it.
  openDaily(testing::twoLocalLogons());
  EXPECT_EQ(scan(), ScanStop::EndOfLog);
  EXPECT_EQ(countersText(stats), "");
  // Each header is started on, then left out; its lines are not read as a call.
  EXPECT_EQ(events, (Events{"header", "line", "header"}));
  EXPECT_TRUE(calls.received.empty());
}

TEST_F(ScanFixture, ExcludedLocalLogonLeavesTheCountAsItWas) {
  cfg.includeLocal = "N";
  openDaily(testing::localLogonBetweenCalls());
  scan();
  // LATER is number 2, not 3: the local logon between the calls takes no number.
  EXPECT_EQ(stats.callCount, 2);
  EXPECT_EQ(calls.names(), (std::vector<std::string>{"#1 CALLER", "#2 LATER"}));
}

TEST_F(ScanFixture, IncludedLocalLogonShowsItsLocalForm) {
  openDaily(testing::oneLocalLogon());
  scan();
  // A local logon raises a counter of its own and none for a speed.
  EXPECT_EQ(countersText(stats), "NUMBER 0F CALLS=1, L0CAL L0G0NS=1");
  EXPECT_EQ(events, (Events{
                        "header",
                        "caller #1",
                        "shown THE SYSOP at L0CAL on 12/25 (local)",
                        "line",
                        "call #1 THE SYSOP",
                    }));
  ASSERT_EQ(calls.received.size(), 1u);
  EXPECT_EQ(calls.received[0].call.connectSpeed, "L0CAL");
  EXPECT_EQ(calls.received[0].call.minutesOnline, "10");
}

TEST_F(ScanFixture, CallerIsShownWithTheSpeedAsParsed) {
  openDaily(testing::speedWithSuffix());
  scan();
  // Shown as read; the call then has the unknown speed.
  EXPECT_EQ(events, (Events{
                        "header",
                        "caller #1",
                        "shown CALLER at 2400/ARQ on 12/25",
                        "line",
                        "call #1 CALLER",
                    }));
  ASSERT_EQ(calls.received.size(), 1u);
  EXPECT_EQ(calls.received[0].call.connectSpeed, "?????");
}

TEST_F(ScanFixture, DashLineEndsACallWithoutMinutesAndTheNextCallHasItsOwn) {
  // The dash line starts with a time, 14:10, but this is not taken as the call's end.
  openDaily({
      "first",
      callHeader("14:00", "A", "2400", "12/25/95"),
      "14:10 ----------------------------------------",
      callHeader("15:00", "B", "2400", "12/25/95"),
      "15:10 SIGNED OFF   TIME LOGGED: 5 MIN",
  });
  scan();
  ASSERT_EQ(calls.names(), (std::vector<std::string>{"#1 A", "#2 B"}));
  const CallRecord& dashed = calls.received[0].call;
  EXPECT_EQ(dashed.timeOff, "??:??");
  EXPECT_EQ(dashed.minutesOnline, "???");
  EXPECT_EQ(dashed.flagText, "@08@*@07@*@08@*");
  EXPECT_EQ(flagLetters(dashed), "P");
  const CallRecord& next = calls.received[1].call;
  EXPECT_EQ(next.timeOff, "15:10");
  EXPECT_EQ(next.minutesOnline, "5");
  EXPECT_EQ(flagLetters(next), "") << "the preset mark is cleared after the dashed call";
}

// The minutes are looked up once, in the line that ends the call: a dash line
// that holds a "TIME LOGGED: " leaves "???", in either scope, and the next
// call's end line gives that call its own minutes.
TEST_F(ScanFixture, DashLineMinutesAreNeverLookedUp) {
  const LogLines lines = {
      callHeader("14:00", "A", "2400", "12/25/95"),
      "14:10   ---------- TIME LOGGED: 7 MIN",
      callHeader("15:00", "B", "2400", "12/25/95"),
      "15:10 SIGNED OFF   TIME LOGGED: 5 MIN",
  };
  // DAILY has to come first: openEntire sets the scope to E and openDaily does not set it back.
  for (const bool entire : {false, true}) {
    SCOPED_TRACE(entire ? "ENTIRE" : "DAILY");
    // Both rounds use one fixture. Without these two resets the second round would number its
    // calls from #3 and find four in the list.
    stats = LogStatistics{};
    calls.received.clear();
    if (entire) {
      openEntire({lines[0], LogLines(lines.begin() + 1, lines.end())});
    } else {
      LogLines daily = lines;
      // The opener reads one line before the search. Without this filler it would be A's own
      // header, and the scan would begin there instead of searching.
      daily.insert(daily.begin(), "first");
      openDaily(daily);
    }
    scan();
    ASSERT_EQ(calls.names(), (std::vector<std::string>{"#1 A", "#2 B"}));
    EXPECT_EQ(calls.received[0].call.minutesOnline, "???");
    EXPECT_EQ(calls.received[1].call.minutesOnline, "5");
  }
}

TEST_F(ScanFixture, SinkThatStopsTheReadingEndsTheScanAtOnce) {
  openDaily(testing::manyCalls(5));
  calls.answerAt = 3;
  calls.answer = AfterCall::StopReading;
  EXPECT_EQ(scan(), ScanStop::RowLimit);
  EXPECT_EQ(stats.callCount, 3);
  EXPECT_EQ(calls.received.size(), 3u);
  EXPECT_FALSE(log->atEnd()) << "the rest of the log is not read";
}

TEST_F(ScanFixture, SinkThatHandsOverABatchPausesTheScanBetweenCalls) {
  openDaily(testing::manyCalls(5));
  calls.answerAt = 2;
  calls.answer = AfterCall::HandOverBatch;
  EXPECT_EQ(scan(), ScanStop::BatchFull);
  EXPECT_EQ(stats.callCount, 2);
  EXPECT_EQ(calls.received.size(), 2u);

  // `answerAt` is still 2, but the list grows from 3 to 5 in this scan, so no second batch is
  // asked for. The numbers go on from 3 because `stats` is kept.
  EXPECT_EQ(scan(), ScanStop::EndOfLog);
  EXPECT_EQ(stats.callCount, 5);
  EXPECT_EQ(calls.names(), (std::vector<std::string>{"#1 CALLER 1", "#2 CALLER 2", "#3 CALLER 3",
                                                     "#4 CALLER 4", "#5 CALLER 5"}));
}

TEST_F(ScanFixture, EntireStartsAtTheFirstHeaderAndAcceptsAnyDate) {
  openEntire(testing::entireWithAGivenUpHeader());
  EXPECT_EQ(scan(), ScanStop::EndOfLog);
  EXPECT_EQ(countersText(stats), "NUMBER 0F CALLS=3, 2400 BAUD CALLS=1, 9600  BAUD CALLS=1");
  // No date search; the first header is worked on without a line read. The
  // header without bracket is counted as call 2, then given up, and the
  // birthday after it is not read as part of a call.
  EXPECT_EQ(progress.linesSearched, 0u);
  EXPECT_EQ(events, (Events{
                        "header",
                        "caller #1",
                        "shown FIRST at 2400 on 12/20",
                        "line",
                        "call #1 FIRST",
                        "line",
                        "header",
                        "caller #2",
                        "line",
                        "header",
                        "caller #3",
                        "shown THIRD at 9600 on 12/22",
                        "line",
                        "call #3 THIRD",
                    }));
  // The given-up header is call 2 and was not handed over, so the second in the list is call 3.
  ASSERT_EQ(calls.received.size(), 2u);
  EXPECT_EQ(calls.received[0].call.callDate, "12/20");
  EXPECT_EQ(calls.received[1].call.callDate, "12/22");
}

TEST_F(ScanFixture, EntireAcceptsEveryDatedHeader) {
  openEntire(testing::entireOverTwoYears());
  scan();
  // The event line at 10:20 ends in a date but opens no call, and the birthday after it lies
  // between calls and is not counted.
  EXPECT_EQ(countersText(stats), "NUMBER 0F CALLS=2, 2400 BAUD CALLS=2");
  EXPECT_EQ(calls.names(), (std::vector<std::string>{"#1 FIRST", "#2 NEXT"}));
  ASSERT_EQ(calls.received.size(), 2u);
  EXPECT_EQ(calls.received[0].call.callDate, "01/02");
  EXPECT_EQ(calls.received[1].call.callDate, "06/30");
}

TEST_F(ScanFixture, CallCountOverflowFailsAtTheCallsStart) {
  // One more call would take the count past this value, so the single header in the log is enough
  // to make the scan fail.
  stats.callCount = INT32_MAX;
  openDaily({"first", callHeader("14:00", "A", "2400", "12/25/95")});
  EXPECT_TRUE(testing::failsWith([&] { scan(); }, ERR_OVERFLOW, Step::CallStart));
}

}  // namespace
}  // namespace logtaly
