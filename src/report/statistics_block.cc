// SPDX-License-Identifier: MIT
#include "report/statistics_block.h"

#include "base/step.h"

namespace logtaly {

namespace {

// Labels end in "@0F@", so every value shows in bright white.
constexpr const char* CALLS_LABEL =
    " @05@N@0D@U@07@M@08@BER @05@0@0D@F @05@C@0D@A@07@L@08@LS.: @0F@";
constexpr const char* DROPPED_CARRIERS_LABEL =
    "@09@D@0B@R@07@0@08@PPED @09@C@0B@A@07@R@08@RiERS: @0F@";
constexpr const char* TIME_EXCEEDED_LABEL =
    "@05@T@0D@i@07@M@08@E @05@E@0D@X@07@C@08@EEDED..........: @0F@";
constexpr const char* NEW_USERS_LABEL = " @05@N@0D@E@07@W @05@U@0D@S@07@E@08@RS.......: @0F@";
constexpr const char* LOCAL_LOGONS_LABEL = "@09@L@0B@0@07@C@08@AL @09@L@0B@0@07@G@08@0NS....: @0F@";
constexpr const char* FAST_LOGONS_LABEL =
    "@05@F@0D@A@07@S@08@T @05@L@0D@0@07@G@08@0NS @05@A@0D@L@07@L@08@0WED....: @0F@";
constexpr const char* SLEEP_DISCONNECT_LABEL =
    " @05@S@0D@L@07@E@08@EP @05@D@0D@i@07@S@08@C0NNECT: @0F@";
constexpr const char* FORCED_OFF_LABEL = "@09@F@0B@0@07@R@08@CED @09@0@0B@F@07@F@08@......: @0F@";
constexpr const char* BBS_ERRORS_LABEL =
    "@05@B@0D@B@07@S  @05@E@0D@R@07@R@08@0RS.............: @0F@";
constexpr const char* NEW_FILES_ITEM_LABEL =
    "@05@N@0D@E@07@W @05@F@0D@i@07@L@08@ES @05@L@0D@i@07@S@08@TED.......: @0F@";
constexpr const char* CHAT_LABEL = " @05@w@0D@c@07@C@08@HAT @05@E@0D@X@07@E@08@CUTED.: @0F@";
constexpr const char* QUESTIONNAIRE_LABEL =
    "@09@Q@0B@u@07@e@08@stionaire @09@A@0B@n@07@s@08@: @0F@";
constexpr const char* COMMENTS_LABEL =
    "@05@C@0D@0@07@M@08@MENTS @05@T@0D@0 @05@S@0D@Y@07@S@08@0P......: @0F@";
constexpr const char* MAIL_UPLOADS_LABEL =
    " @05@w@0D@c@07@M@08@AiL @05@U@0D@P@07@L@08@0ADS..: @0F@";
constexpr const char* MAIL_DOWNLOADS_LABEL =
    "@09@w@0B@c@07@M@08@AiL @09@D@0B@0@07@W@08@NL0ADS: @0F@";
constexpr const char* MESSAGES_LABEL =
    "@05@0@0D@N@07@-@08@LiNE @05@M@0D@E@07@S@08@SAGES LEFT..: @0F@";
constexpr const char* FILES_DOWNLOADED_LABEL =
    " @05@F@0D@i@07@L@08@ES @05@D@0D@0@07@W@08@NL0ADED: @0F@";
constexpr const char* FILES_UPLOADED_LABEL =
    "@09@F@0B@i@07@L@08@ES @09@U@0B@P@07@L@08@0ADED..: @0F@";
constexpr const char* FILES_VIEWED_LABEL =
    "@05@C@0D@0@07@M@08@PRESSED @05@F@0D@i@07@L@08@ES @05@V@0D@i@07@E@08@WED: @0F@";
constexpr const char* NEWSLETTERS_LABEL = " @05@N@0D@E@07@W@08@SLETTER @05@R@0D@E@07@A@08@D.: @0F@";
constexpr const char* BULLETINS_LABEL = "@09@B@0B@U@07@L@08@LETiNS @09@R@0B@E@07@A@08@D..: @0F@";
constexpr const char* BIRTHDAYS_LABEL =
    "@05@B@0D@i@07@R@08@THDAYS   @05@T@0D@0@07@D@08@AY......: @0F@";
constexpr const char* DOORS_LABEL = " @05@D@0D@0@07@0@08@RS @05@E@0D@N@07@T@08@ERED...: @0F@";
constexpr const char* SYSOP_PAGED_LABEL = "@09@S@0B@Y@07@S@08@0P @09@P@0B@A@07@G@08@ED.....: @0F@";
constexpr const char* STATS_VIEWED_LABEL =
    "@05@S@0D@T@07@A@08@TiSTiCS  @05@V@0D@i@07@E@08@WED.....: @0F@";
constexpr const char* NEW_FILES_LINE_LABEL =
    " @05@N@0D@E@07@W @05@F@0D@i@07@L@08@ES @05@L@0D@i@07@S@08@TED: @0F@";
constexpr const char* k1200Label =
    "  @0D@1@07@2@08@00 @05@B@0D@A@07@U@08@D @05@C@0D@A@07@L@08@LS: @0F@";
constexpr const char* k2400Label =
    "@0B@2@07@4@08@00 @09@B@0B@A@07@U@08@D @09@C@0B@A@07@L@08@LS: @0F@";
constexpr const char* k9600Label =
    "@0D@9@07@6@08@00  @05@B@0D@A@07@U@08@D @05@C@0D@A@07@L@08@LS......: @0F@";
constexpr const char* k14400Label =
    " @05@1@0D@4@07@4@08@00 @05@B@0D@A@07@U@08@D @05@C@0D@A@07@L@08@LS: @0F@";
constexpr const char* k19200Label =
    "@09@1@0B@9@07@2@08@00 @09@B@0B@A@07@U@08@D @09@C@0B@A@07@L@08@LS: @0F@";
constexpr const char* k38400Label =
    "@05@3@0D@8@07@4@08@00+ @05@B@0D@A@07@U@08@D @05@C@0D@A@07@L@08@LS......: @0F@";

constexpr const char* SWITCHED_OFF = "N/A";
// Values 1 and 2 are right-aligned to this width (one more in the
// 1200/2400 line); value 3 is not padded.
constexpr std::size_t VALUE_WIDTH = 6;
constexpr std::size_t WIDE_VALUE_WIDTH = 7;

// A value wider than its column is written whole and takes its surplus out
// of the pad blanks of the value after it, so that value keeps its place
// while there are blanks to take.
std::string line(const char* label1, const std::string& value1, const char* label2,
                 const std::string& value2, const char* label3, const std::string& value3,
                 std::size_t width = VALUE_WIDTH) {
  const std::size_t surplus = value1.size() > width ? value1.size() - width : 0;
  const std::size_t secondWidth = width > surplus ? width - surplus : 0;
  return label1 + padLeft(value1, width) + label2 + padLeft(value2, secondWidth) + label3 + value3;
}

std::string text(std::int32_t counter) { return std::to_string(counter); }

}  // namespace

CounterTexts countersToText(const LogStatistics& s) {
  passStep(Step::CountersToText);
  return CounterTexts{
      text(s.callCount),        text(s.droppedCarriers), text(s.timeExceeded),
      text(s.newUsers),         text(s.localLogons),     text(s.fastLogons),
      text(s.sleepDisconnects), text(s.forcedOff),       text(s.bbsErrorLines),
      text(s.newFilesListed),   text(s.chatEntered),     text(s.questionnairesAnswered),
      text(s.commentsToSysop),  text(s.mailUploads),     text(s.mailDownloads),
      text(s.messagesLeft),     text(s.filesDownloaded), text(s.filesUploaded),
      text(s.filesViewed),      text(s.newslettersRead), text(s.bulletinsRead),
      text(s.birthdays),        text(s.doorsEntered),    text(s.sysopPaged),
      text(s.statsViewed),      text(s.calls1200),       text(s.calls2400),
      text(s.calls9600),        text(s.calls14400),      text(s.calls19200),
      text(s.calls38400Plus),
  };
}

std::string padLeft(const std::string& value, std::size_t width) {
  return value.size() >= width ? value : std::string(width - value.size(), ' ') + value;
}

std::vector<std::string> statisticsBlock(const CounterTexts& c, const Config& config) {
  // The switches depend on the settings only, never on the counts.
  const Switches& switches = config.switches;
  const bool omitErrorsLine = switches.errorsLine == ErrorsLine::Omitted;
  const std::string localLogons =
      switches.localLogons == LocalLogons::LeftOut ? SWITCHED_OFF : c.localLogons;
  const std::string bbsErrors =
      switches.errorsLine == ErrorsLine::NotAvailable ? SWITCHED_OFF : c.bbsErrorLines;
  const char* thirdLabel = omitErrorsLine ? NEW_FILES_ITEM_LABEL : BBS_ERRORS_LABEL;
  const std::string& thirdValue = omitErrorsLine ? c.newFilesListed : bbsErrors;

  std::vector<std::string> lines;
  lines.push_back(line(CALLS_LABEL, c.callCount, DROPPED_CARRIERS_LABEL, c.droppedCarriers,
                       TIME_EXCEEDED_LABEL, c.timeExceeded));
  lines.push_back(line(NEW_USERS_LABEL, c.newUsers, LOCAL_LOGONS_LABEL, localLogons,
                       FAST_LOGONS_LABEL, c.fastLogons));
  lines.push_back(line(SLEEP_DISCONNECT_LABEL, c.sleepDisconnects, FORCED_OFF_LABEL, c.forcedOff,
                       thirdLabel, thirdValue));
  lines.push_back(line(CHAT_LABEL, c.chatEntered, QUESTIONNAIRE_LABEL, c.questionnairesAnswered,
                       COMMENTS_LABEL, c.commentsToSysop));
  lines.push_back(line(MAIL_UPLOADS_LABEL, c.mailUploads, MAIL_DOWNLOADS_LABEL, c.mailDownloads,
                       MESSAGES_LABEL, c.messagesLeft));
  lines.push_back(line(FILES_DOWNLOADED_LABEL, c.filesDownloaded, FILES_UPLOADED_LABEL,
                       c.filesUploaded, FILES_VIEWED_LABEL, c.filesViewed));
  lines.push_back(line(NEWSLETTERS_LABEL, c.newslettersRead, BULLETINS_LABEL, c.bulletinsRead,
                       BIRTHDAYS_LABEL, c.birthdays));
  lines.push_back(line(DOORS_LABEL, c.doorsEntered, SYSOP_PAGED_LABEL, c.sysopPaged,
                       STATS_VIEWED_LABEL, c.statsViewed));
  if (!omitErrorsLine) {
    lines.push_back(NEW_FILES_LINE_LABEL + padLeft(c.newFilesListed, VALUE_WIDTH));
  }
  lines.push_back(line(k1200Label, c.calls1200, k2400Label, c.calls2400, k9600Label, c.calls9600,
                       WIDE_VALUE_WIDTH));
  lines.push_back(
      line(k14400Label, c.calls14400, k19200Label, c.calls19200, k38400Label, c.calls38400Plus));
  return lines;
}

}  // namespace logtaly
