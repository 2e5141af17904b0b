// SPDX-License-Identifier: MIT
// Texts for bulletins in tests: the bulletin of the test run written out by
// hand (its settings, header block, statistics block, closing lines and RIP
// preamble), so every test of the writer compares with the same expectations.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "scan/call_record.h"
#include "scan/log_statistics.h"
#include "support/bulletin_lines.h"
#include "support/cfg_builder.h"
#include "support/fault_run.h"

namespace logtaly::testing {

using Lines = std::vector<std::string>;

inline std::string repeated(int count, char c) {
  return std::string(static_cast<std::size_t>(count), c);
}

inline Lines joined(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// What an earlier run left in the bulletin.
inline const std::string& OLD_BULLETIN = OLD_BULLETIN_TEXT;

// The settings of the test run: "ACE BBS" (7 characters), sysop
// "JOHN Q. SYSOP" (13), a DAILY bulletin OUT.BUL that replaces the old one,
// local logons and BBS errors shown, no RIP file; no log is named.
inline const CfgValues TEST_RUN_CFG{
    .activityLog = "", .bbsName = "ACE BBS", .sysopName = "JOHN Q. SYSOP"};

// The caller-row example: a new user of the daily table, at 2400 baud.
inline CallRecord sampleCall() {
  CallRecord call;
  call.timeOn = "14:02";
  call.callerName = "SAMPLE USER";
  call.callerFrom = "ANYTOWN, ST";
  call.timeOff = "14:20";
  call.connectSpeed = "2400";
  call.minutesOnline = "18";
  call.callDate = "12/21";
  call.flagNewUser = true;
  call.flagText = "@08@*@0A@N@08@*";
  return call;
}

// The example's row as stored, without its two side borders.
inline const std::string ROW_MIDDLE = "   @0F@14:02 @0C@SAMPLE USER" + repeated(9, ' ') +
                                      "@0D@ANYTOWN, ST" + repeated(10, ' ') +
                                      "@0A@14:20  @0D@2400  @08@*@0A@N@08@*    @0F@@07@ 18    ";

inline std::string storedRow(const std::string& middle = ROW_MIDDLE) {
  return "@07@\xB3" + middle + "@07@\xB3";
}
// The same row closing a box, or opening one.
inline std::string bottomCorners(const std::string& middle) {
  return "@0F@\xC0" + middle + "@0F@\xD9";
}
inline std::string topCorners(const std::string& middle) {
  return "@0F@\xDA" + middle + "@0F@\xBF";
}

// The header block of the test run's DAILY bulletin of 12-25-1995, up to the
// table's top edge.
inline Lines testRunHeaderLines() {
  const std::string dots = "\xF9 \xF9  \xF9" + repeated(32, ' ') + "\xF9  \xF9 \xF9";
  const std::string shade = repeated(10, '\xB1');
  return {
      "@CLS@@0F@\xDA\xC4@05@\xC4\xC4@0D@\xC4\xC4@07@\xC4\xC4@08@" + repeated(9, '\xC4') + dots +
          repeated(10, '\xC4') + "@07@\xC4\xC4@0D@\xC4\xC4@05@\xC4\xC4@0F@\xC4\xBF",
      "@0F@\xB3" + shade + repeated(25, ' ') + "ACE BBS" + repeated(25, ' ') + shade + "\xB3",
      "@0F@\xC0\xC4@05@\xC4\xC4@0D@\xC4\xC4@07@\xC4\xC4@08@" + repeated(9, '\xC4') + dots +
          repeated(10, '\xC4') + "@07@\xC4\xC4@0D@\xC4\xC4@05@\xC4\xC4@0F@\xC4\xD9",
      repeated(27, ' ') + "@0F@@09@Y@0B@0@07@U@08@R @09@S@0B@Y@07@S@08@0P: @09@JOHN Q. SYSOP" +
          repeated(27, ' '),
      repeated(28, ' ') + "@0B@@02@R@0A@E@07@P@08@0RT @02@F@0A@0@07@R@08@: @02@12-25-1995" +
          repeated(28, ' '),
      "",
      "@05@C=C@0D@A@07@R@08@RiER @05@D@0D@R@07@0@08@P  @02@N=N@0A@E@07@W @02@U@0A@S@07@E@08@R  "
      "@09@X=E@0B@X@07@C@08@EEDED @09@T@0B@i@07@M@08@E  @04@S=S@0C@L@07@E@08@EP @04@D@0C@i@07@S@08@"
      "C0NNECT  @05@F=F@0D@0@07@R@08@CED @05@0@0D@F@07@F",
      "@07@" + repeated(79, '\xCD'),
      "@07@\xAE   @0F@0N    @04@C@0C@A@07@L@08@LER" + repeated(14, ' ') + "@05@F@0D@R@07@0@08@M" +
          repeated(17, ' ') +
          "@02@0@0A@F@07@F    @05@B@0D@A@07@U@08@D  @04@i@0C@N@07@F@08@0   @0F@MiNS  @07@\xAF",
      "@0F@\xDA\xC4@05@\xC4\xC4@08@" + repeated(13, '\xC4') + dots + repeated(14, '\xC4') +
          "@05@\xC4\xC4@0F@\xC4\xBF",
  };
}

// The line a table without callers holds.
inline const std::string NO_CALLERS_LINE =
    "@07@\xB3" + repeated(31, ' ') + "NO CALLERS YET!" + repeated(31, ' ') + "\xB3";

// The table's bottom edge and the test run's "STATS F0R" line.
inline Lines testRunTableEndLines() {
  const std::string dots = "\xF9 \xF9  \xF9" + repeated(32, ' ') + "\xF9  \xF9 \xF9";
  return {
      "@0F@\xC0\xC4@05@\xC4\xC4@08@" + repeated(13, '\xC4') + dots + repeated(14, '\xC4') +
          "@05@\xC4\xC4@0F@\xC4\xD9",
      repeated(18, ' ') + "@06@" + repeated(10, '\xCD') + " @0E@STATS F0R 12-25-1995 @06@" +
          repeated(10, '\xCD') + repeated(18, ' '),
  };
}

// The statistics block's two values that a setting can switch to "N/A".
struct SwitchedOff {
  bool localLogons = false;
  bool bbsErrors = false;
};

// The eleven lines of the statistics block with the values of `s` and BBS
// errors on line 3, written out from the bulletin's bytes.
inline Lines statisticsLines(const LogStatistics& s, SwitchedOff off = {}) {
  // Right-aligned in `width` columns.
  const auto r = [](const std::string& value, int width) {
    return repeated(width - static_cast<int>(value.size()), ' ') + value;
  };
  const auto n = [](int value) { return std::to_string(value); };
  const std::string local = off.localLogons ? "N/A" : n(s.localLogons);
  const std::string bbsErrors = off.bbsErrors ? "N/A" : n(s.bbsErrorLines);
  return {
      " @05@N@0D@U@07@M@08@BER @05@0@0D@F @05@C@0D@A@07@L@08@LS.: @0F@" + r(n(s.callCount), 6) +
          "@09@D@0B@R@07@0@08@PPED @09@C@0B@A@07@R@08@RiERS: @0F@" + r(n(s.droppedCarriers), 6) +
          "@05@T@0D@i@07@M@08@E @05@E@0D@X@07@C@08@EEDED..........: @0F@" + n(s.timeExceeded),
      " @05@N@0D@E@07@W @05@U@0D@S@07@E@08@RS.......: @0F@" + r(n(s.newUsers), 6) +
          "@09@L@0B@0@07@C@08@AL @09@L@0B@0@07@G@08@0NS....: @0F@" + r(local, 6) +
          "@05@F@0D@A@07@S@08@T @05@L@0D@0@07@G@08@0NS @05@A@0D@L@07@L@08@0WED....: @0F@" +
          n(s.fastLogons),
      " @05@S@0D@L@07@E@08@EP @05@D@0D@i@07@S@08@C0NNECT: @0F@" + r(n(s.sleepDisconnects), 6) +
          "@09@F@0B@0@07@R@08@CED @09@0@0B@F@07@F@08@......: @0F@" + r(n(s.forcedOff), 6) +
          "@05@B@0D@B@07@S  @05@E@0D@R@07@R@08@0RS.............: @0F@" + bbsErrors,
      " @05@w@0D@c@07@C@08@HAT @05@E@0D@X@07@E@08@CUTED.: @0F@" + r(n(s.chatEntered), 6) +
          "@09@Q@0B@u@07@e@08@stionaire @09@A@0B@n@07@s@08@: @0F@" +
          r(n(s.questionnairesAnswered), 6) +
          "@05@C@0D@0@07@M@08@MENTS @05@T@0D@0 @05@S@0D@Y@07@S@08@0P......: @0F@" +
          n(s.commentsToSysop),
      " @05@w@0D@c@07@M@08@AiL @05@U@0D@P@07@L@08@0ADS..: @0F@" + r(n(s.mailUploads), 6) +
          "@09@w@0B@c@07@M@08@AiL @09@D@0B@0@07@W@08@NL0ADS: @0F@" + r(n(s.mailDownloads), 6) +
          "@05@0@0D@N@07@-@08@LiNE @05@M@0D@E@07@S@08@SAGES LEFT..: @0F@" + n(s.messagesLeft),
      " @05@F@0D@i@07@L@08@ES @05@D@0D@0@07@W@08@NL0ADED: @0F@" + r(n(s.filesDownloaded), 6) +
          "@09@F@0B@i@07@L@08@ES @09@U@0B@P@07@L@08@0ADED..: @0F@" + r(n(s.filesUploaded), 6) +
          "@05@C@0D@0@07@M@08@PRESSED @05@F@0D@i@07@L@08@ES @05@V@0D@i@07@E@08@WED: @0F@" +
          n(s.filesViewed),
      " @05@N@0D@E@07@W@08@SLETTER @05@R@0D@E@07@A@08@D.: @0F@" + r(n(s.newslettersRead), 6) +
          "@09@B@0B@U@07@L@08@LETiNS @09@R@0B@E@07@A@08@D..: @0F@" + r(n(s.bulletinsRead), 6) +
          "@05@B@0D@i@07@R@08@THDAYS   @05@T@0D@0@07@D@08@AY......: @0F@" + n(s.birthdays),
      " @05@D@0D@0@07@0@08@RS @05@E@0D@N@07@T@08@ERED...: @0F@" + r(n(s.doorsEntered), 6) +
          "@09@S@0B@Y@07@S@08@0P @09@P@0B@A@07@G@08@ED.....: @0F@" + r(n(s.sysopPaged), 6) +
          "@05@S@0D@T@07@A@08@TiSTiCS  @05@V@0D@i@07@E@08@WED.....: @0F@" + n(s.statsViewed),
      " @05@N@0D@E@07@W @05@F@0D@i@07@L@08@ES @05@L@0D@i@07@S@08@TED: @0F@" +
          r(n(s.newFilesListed), 6),
      "  @0D@1@07@2@08@00 @05@B@0D@A@07@U@08@D @05@C@0D@A@07@L@08@LS: @0F@" + r(n(s.calls1200), 7) +
          "@0B@2@07@4@08@00 @09@B@0B@A@07@U@08@D @09@C@0B@A@07@L@08@LS: @0F@" +
          r(n(s.calls2400), 7) +
          "@0D@9@07@6@08@00  @05@B@0D@A@07@U@08@D @05@C@0D@A@07@L@08@LS......: @0F@" +
          n(s.calls9600),
      " @05@1@0D@4@07@4@08@00 @05@B@0D@A@07@U@08@D @05@C@0D@A@07@L@08@LS: @0F@" +
          r(n(s.calls14400), 6) +
          "@09@1@0B@9@07@2@08@00 @09@B@0B@A@07@U@08@D @09@C@0B@A@07@L@08@LS: @0F@" +
          r(n(s.calls19200), 6) +
          "@05@3@0D@8@07@4@08@00+ @05@B@0D@A@07@U@08@D @05@C@0D@A@07@L@08@LS......: @0F@" +
          n(s.calls38400Plus),
  };
}

// The seven lines of the built-in RIP preamble, whose report button names
// the test run's period.
inline const std::string TEST_RUN_RIP_PREAMBLE =
    "!|1K|*|w05082C0Z11|1B0000020PVO040F000F080100000F07000000|Y00000100\r\n"
    "!|1U0E0AHB910000<><>|S0201|B0E0AH98Z|Y08000200\r\n"
    "!|1B0000020PW00204000F080700000F07000000\r\n"
    "!|1U0Z0IGO1H0000<> REP0RT F0R: 12-25-1995<>\r\n"
    "!|1B0000020PW0010F00080F0000000F07000000|1U0W1QGR820000<><>\r\n"
    "!|1B0000020S9I020F000F080700020407000000|1U2X8A6T8U1V00<>Continue<>C^M\r\n"
    "!|1UA48AEE8U2B00<>Stop<>S^M|#|#|#\r\n";

// The credit line, the closing rule, an empty line and "@PAUSE@".
inline Lines closingLines() {
  return {
      repeated(8, ' ') + "@04@Logtaly v2.0 - (C) 1995 The Logtaly Authors. All rights reserved" +
          repeated(8, ' '),
      "@08@" + repeated(79, '\xCD'),
      "",
      "@PAUSE@",
  };
}

// The test run's whole bulletin: its header block, `table` (the rows, or the
// line of a table without callers), the table's end, the statistics of `s`
// and the closing lines.
inline Lines testRunBulletin(const Lines& table, const LogStatistics& s, SwitchedOff off = {}) {
  return joined({testRunHeaderLines(), table, testRunTableEndLines(), statisticsLines(s, off),
                 closingLines()});
}

// The counters of the test run's day of two calls: a new user, a dropped
// carrier, one call at 2400 and one at 14400 baud, and three local logons.
inline LogStatistics twoCallsCounted() {
  LogStatistics s;
  s.callCount = 2;
  s.newUsers = 1;
  s.droppedCarriers = 1;
  s.calls2400 = 1;
  s.calls14400 = 1;
  s.localLogons = 3;
  return s;
}

}  // namespace logtaly::testing
