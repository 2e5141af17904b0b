// SPDX-License-Identifier: MIT
#include "report/statistics_block.h"

#include <gtest/gtest.h>

#include "report/report_test_text.h"

namespace logtaly {
namespace {

using testing::statisticsLines;
using testing::visibleText;

// Every counter a different value, so a value in the wrong place shows.
LogStatistics sampleStatistics() {
  // One-digit and two-digit values are mixed, so the expected lines show the padding at both
  // lengths: 3 gets one blank more in front than 12 does.
  LogStatistics s;
  s.callCount = 12;
  s.droppedCarriers = 3;
  s.timeExceeded = 1;
  s.newUsers = 2;
  s.localLogons = 4;
  s.fastLogons = 5;
  s.sleepDisconnects = 6;
  s.forcedOff = 7;
  s.bbsErrorLines = 8;
  s.newFilesListed = 9;
  s.chatEntered = 10;
  s.questionnairesAnswered = 11;
  s.commentsToSysop = 13;
  // No log line adds to the two mail counters, but their places are checked
  // all the same.
  s.mailUploads = 30;
  s.mailDownloads = 31;
  s.messagesLeft = 14;
  s.filesDownloaded = 15;
  s.filesUploaded = 16;
  s.filesViewed = 17;
  s.newslettersRead = 18;
  s.bulletinsRead = 19;
  s.birthdays = 20;
  s.doorsEntered = 21;
  s.sysopPaged = 22;
  s.statsViewed = 23;
  s.calls1200 = 24;
  s.calls2400 = 25;
  s.calls9600 = 26;
  s.calls14400 = 27;
  s.calls19200 = 28;
  s.calls38400Plus = 29;
  return s;
}

// The two texts go in just as given. A test can therefore pass "n" or "No" and see how the switch
// reads them, which a bool parameter could not show.
Config settings(const std::string& includeLocal, const std::string& bbsErrors) {
  return testing::settingsOf({.includeLocal = includeLocal, .bbsErrors = bbsErrors});
}

// Runs both steps: statisticsValues turns the counters and the switches into value texts, and
// statisticsBlock sets these behind the labels. The lines still hold their colour codes, so they
// are compared byte for byte or put through visibleText first.
std::vector<std::string> blockOf(const LogStatistics& stats, const Config& config) {
  return statisticsBlock(statisticsValues(stats, config.switches));
}

// The counters are the sample ones in each call, so when two blocks differ, the config made the
// difference.
std::vector<std::string> visibleBlock(const Config& config) {
  std::vector<std::string> lines;
  for (const std::string& line : blockOf(sampleStatistics(), config)) {
    lines.push_back(visibleText(line));
  }
  return lines;
}

TEST(StatisticsBlock, ElevenLinesOfLabelsAndValues) {
  const std::vector<std::string> expected = {
      " NUMBER 0F CALLS.:     12DR0PPED CARRiERS:      3TiME EXCEEDED..........: 1",
      " NEW USERS.......:      2L0CAL L0G0NS....:      4FAST L0G0NS ALL0WED....: 5",
      " SLEEP DiSC0NNECT:      6F0RCED 0FF......:      7BBS  ERR0RS.............: 8",
      " wcCHAT EXECUTED.:     10Questionaire Ans:     11C0MMENTS T0 SYS0P......: 13",
      " wcMAiL UPL0ADS..:     30wcMAiL D0WNL0ADS:     310N-LiNE MESSAGES LEFT..: 14",
      " FiLES D0WNL0ADED:     15FiLES UPL0ADED..:     16C0MPRESSED FiLES ViEWED: 17",
      " NEWSLETTER READ.:     18BULLETiNS READ..:     19BiRTHDAYS   T0DAY......: 20",
      " D00RS ENTERED...:     21SYS0P PAGED.....:     22STATiSTiCS  ViEWED.....: 23",
      " NEW FiLES LiSTED:      9",
      "  1200 BAUD CALLS:      242400 BAUD CALLS:      259600  BAUD CALLS......: 26",
      " 14400 BAUD CALLS:     2719200 BAUD CALLS:     2838400+ BAUD CALLS......: 29",
  };
  // The visible text is compared first, so a value in the wrong column shows up as plain text. A
  // wrong colour code is left to the second check, because visibleText takes the codes out.
  EXPECT_EQ(visibleBlock(settings("Y", "Y")), expected);
  // The labels' colour codes, byte for byte.
  EXPECT_EQ(blockOf(sampleStatistics(), settings("Y", "Y")), statisticsLines(sampleStatistics()));
}

TEST(StatisticsBlock, SwitchesFollowTheSettingsOnly) {
  struct Case {
    std::string includeLocal;
    std::string bbsErrors;
    std::string line2;
    std::string line3;
    std::size_t lineCount;
  };
  const Case cases[] = {
      {"N", "Y", " NEW USERS.......:      2L0CAL L0G0NS....:    N/AFAST L0G0NS ALL0WED....: 5",
       " SLEEP DiSC0NNECT:      6F0RCED 0FF......:      7BBS  ERR0RS.............: 8", 11},
      {"Y", "N", " NEW USERS.......:      2L0CAL L0G0NS....:      4FAST L0G0NS ALL0WED....: 5",
       " SLEEP DiSC0NNECT:      6F0RCED 0FF......:      7BBS  ERR0RS.............: N/A", 11},
      // "E": the new-files count takes the place of the BBS errors, unpadded,
      // and its own line goes.
      {"Y", "E", " NEW USERS.......:      2L0CAL L0G0NS....:      4FAST L0G0NS ALL0WED....: 5",
       " SLEEP DiSC0NNECT:      6F0RCED 0FF......:      7NEW FiLES LiSTED.......: 9", 10},
      // "N" in either case switches a statistic off; a longer word does not.
      {"n", "n", " NEW USERS.......:      2L0CAL L0G0NS....:    N/AFAST L0G0NS ALL0WED....: 5",
       " SLEEP DiSC0NNECT:      6F0RCED 0FF......:      7BBS  ERR0RS.............: N/A", 11},
      {"No", "no", " NEW USERS.......:      2L0CAL L0G0NS....:      4FAST L0G0NS ALL0WED....: 5",
       " SLEEP DiSC0NNECT:      6F0RCED 0FF......:      7BBS  ERR0RS.............: 8", 11},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> lines = visibleBlock(settings(c.includeLocal, c.bbsErrors));
    // The size is asserted because lines[1], lines[2] and lines[8] are read next; on a short block
    // these would reach past the end of the vector.
    ASSERT_EQ(lines.size(), c.lineCount) << c.includeLocal << c.bbsErrors;
    EXPECT_EQ(lines[1], c.line2);
    EXPECT_EQ(lines[2], c.line3);
    // One comparison serves both line counts. With 11 lines the ninth must be the new-files line;
    // with 10 it must be something else, as the 1200 baud line has moved up.
    EXPECT_EQ(lines[8] == " NEW FiLES LiSTED:      9", c.lineCount == 11);
  }
}

// A value wider than its column is written whole and takes its room from the
// pad blanks of the value after it; the last value of a line is never padded.
TEST(StatisticsBlock, WideValuesTakeTheirRoomFromTheBlanksAfterThem) {
  // A value has six places after its label's blank. 2147483647 has ten digits, four too many, so
  // the 5 after it loses four of its five pad blanks; with the label's own blank, two are left in
  // front of it.
  struct Case {
    std::int32_t calls;
    std::int32_t dropped;
    std::int32_t exceeded;
    std::string line1;
  };
  const Case cases[] = {
      {999999, 5, 1, " NUMBER 0F CALLS.: 999999DR0PPED CARRiERS:      5TiME EXCEEDED..........: 1"},
      {1234567, 5, 1,
       " NUMBER 0F CALLS.: 1234567DR0PPED CARRiERS:     5TiME EXCEEDED..........: 1"},
      {2147483647, 5, 1,
       " NUMBER 0F CALLS.: 2147483647DR0PPED CARRiERS:  5TiME EXCEEDED..........: 1"},
      {1234567, 7654321, 2147483647,
       " NUMBER 0F CALLS.: 1234567DR0PPED CARRiERS: 7654321TiME EXCEEDED..........: 2147483647"},
  };
  for (const Case& c : cases) {
    // The three counters replaced here are those of the first line. In the last case 7654321 has
    // no pad blanks to give up and is still written whole.
    LogStatistics stats = sampleStatistics();
    stats.callCount = c.calls;
    stats.droppedCarriers = c.dropped;
    stats.timeExceeded = c.exceeded;
    const std::vector<std::string> lines = blockOf(stats, settings("Y", "Y"));
    EXPECT_EQ(visibleText(lines[0]), c.line1);
  }
}

TEST(StatisticsValues, DigitsWithoutBlanks) {
  // 32768 is one above the largest 16-bit value, INT32_MAX the largest the counter can hold, and
  // -32768 shows that the sign is kept.
  struct Case {
    std::int32_t value;
    std::string text;
  };
  for (const Case& c : {Case{0, "0"}, Case{7, "7"}, Case{-32768, "-32768"}, Case{32768, "32768"},
                        Case{INT32_MAX, "2147483647"}}) {
    LogStatistics stats;
    stats.calls9600 = c.value;
    const std::vector<std::string> lines = blockOf(stats, settings("Y", "Y"));
    const std::string line10 = visibleText(lines[9]);
    EXPECT_EQ(line10.substr(line10.rfind(": ") + 2), c.text);
  }
}

// Text as long as the width, or longer, comes back unchanged. The width is unsigned, so taking the
// length 7 from the width 6 without a check would wrap round to a huge number of blanks.
TEST(PadLeft, BlanksInFrontNeverCuts) {
  struct Case {
    std::string text;
    std::size_t width;
    std::string padded;
  };
  const Case cases[] = {{"N/A", 6, "   N/A"},
                        {"-32768", 6, "-32768"},
                        {"5", 7, "      5"},
                        {"1234567", 6, "1234567"}};
  for (const Case& c : cases) EXPECT_EQ(padLeft(c.text, c.width), c.padded);
}

}  // namespace
}  // namespace logtaly
