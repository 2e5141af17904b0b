// SPDX-License-Identifier: MIT
#include "report/header_builder.h"

#include <cstdio>
#include <string_view>

#include "base/error_codes.h"
#include "base/failure.h"
#include "base/named_steps.h"
#include "base/step.h"
#include "base/text.h"
#include "scan/log_format.h"

namespace logtaly {

namespace {

// The bulletin is laid out for this many visible columns.
constexpr int LINE_WIDTH = 79;

const std::string BOX_TOP = "@CLS@@0F@\xDA\xC4@05@\xC4\xC4@0D@\xC4\xC4@07@\xC4\xC4@08@" +
                            std::string(9, '\xC4') + "\xF9 \xF9  \xF9" + std::string(32, ' ') +
                            "\xF9  \xF9 \xF9" + std::string(10, '\xC4') +
                            "@07@\xC4\xC4@0D@\xC4\xC4@05@\xC4\xC4@0F@\xC4\xBF";
const std::string BOX_BOTTOM = "@0F@\xC0\xC4@05@\xC4\xC4@0D@\xC4\xC4@07@\xC4\xC4@08@" +
                               std::string(9, '\xC4') + "\xF9 \xF9  \xF9" + std::string(32, ' ') +
                               "\xF9  \xF9 \xF9" + std::string(10, '\xC4') +
                               "@07@\xC4\xC4@0D@\xC4\xC4@05@\xC4\xC4@0F@\xC4\xD9";
const std::string LEGEND_LINE =
    "@05@C=C@0D@A@07@R@08@RiER @05@D@0D@R@07@0@08@P  @02@N=N@0A@E@07@W @02@U@0A@S@07@E@08@R  "
    "@09@X=E@0B@X@07@C@08@EEDED @09@T@0B@i@07@M@08@E  @04@S=S@0C@L@07@E@08@EP "
    "@04@D@0C@i@07@S@08@C0NNECT  @05@F=F@0D@0@07@R@08@CED @05@0@0D@F@07@F";
// The column titles up to the last one, which names the scope's last column.
const std::string COLUMN_TITLES =
    "@07@\xAE   @0F@0N" + std::string(4, ' ') + "@04@C@0C@A@07@L@08@LER" + std::string(14, ' ') +
    "@05@F@0D@R@07@0@08@M" + std::string(17, ' ') + "@02@0@0A@F@07@F" + std::string(4, ' ') +
    "@05@B@0D@A@07@U@08@D  @04@i@0C@N@07@F@08@0   ";
constexpr const char* MINUTES_TITLE = "@0F@MiNS  @07@\xAF";
constexpr const char* DATE_TITLE = "@0F@DATE  @07@\xAF";

// Ends of the name bar: a side of the box and a shaded run, with a blank
// towards the name in the wide form.
const std::string SHADE(10, '\xB1');
const std::string NARROW_LEFT_END = "\xB3" + SHADE;
const std::string NARROW_RIGHT_END = SHADE + "\xB3";
const std::string WIDE_LEFT_END = "\xB3" + SHADE + " ";
const std::string WIDE_RIGHT_END = " " + SHADE + "\xB3";

constexpr const char* SYSOP_LABEL_PLAIN = "Y0UR SYS0P: ";
constexpr const char* SYSOP_LABEL_COLOURED = "@09@Y@0B@0@07@U@08@R @09@S@0B@Y@07@S@08@0P: @09@";
constexpr const char* REPORT_LABEL_PLAIN = "REP0RT F0R: ";
constexpr const char* REPORT_LABEL_COLOURED = "@02@R@0A@E@07@P@08@0RT @02@F@0A@0@07@R@08@: @02@";

const std::string STATS_RULE(10, '\xCD');
const std::string DAILY_STATS_LEFT_PLAIN = STATS_RULE + " STATS F0R ";
const std::string DAILY_STATS_LEFT_COLOURED = "@06@" + STATS_RULE + " @0E@STATS F0R ";
const std::string ENTIRE_STATS_LEFT_PLAIN = STATS_RULE + " STATS SiNCE ";
const std::string ENTIRE_STATS_LEFT_COLOURED = "@06@" + STATS_RULE + " @0E@STATS SiNCE ";
const std::string STATS_RIGHT_PLAIN = " " + STATS_RULE;
const std::string STATS_RIGHT_COLOURED = " @06@" + STATS_RULE;

// MM<separator>DD<separator>YYYY.
std::string dateText(const DateTime& date, char separator) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d%c%02d%c%04d", date.month % 100, separator, date.day % 100,
                separator, date.year % 10000);
  return text;
}

std::string nameBar(const std::string& left, long leftBlanks, const std::string& name,
                    long rightBlanks, const std::string& right) {
  return left + blanks(leftBlanks) + name + blanks(rightBlanks) + right;
}

// A name too long for the layout would need a negative count of blanks: the
// bar is then the two ends around as much of the name as fits, so the run
// goes on with a 79-column bar.
std::string cutNameBar(const std::string& left, const std::string& name, const std::string& right) {
  const std::size_t room = LINE_WIDTH - left.size() - right.size();
  return left + name.substr(0, room) +
         blanks(static_cast<long>(room) - static_cast<long>(name.size())) + right;
}

// The lines both scopes share: the box edges and the sysop line. A sysop
// name too long for the line is cut, keeping its start, so the line fills
// the 79 columns exactly with no pad blanks; a shorter name is centred.
void fillCommonLines(const Config& config, BulletinHeader& header) {
  header.boxTop = BOX_TOP;
  header.boxBottom = BOX_BOTTOM;
  const std::size_t room = LINE_WIDTH - std::string_view(SYSOP_LABEL_PLAIN).size();
  const std::string name = config.sysopName.substr(0, room);
  header.sysopLine =
      centreLine(SYSOP_LABEL_PLAIN + name, std::string("@0F@") + SYSOP_LABEL_COLOURED + name);
}

}  // namespace

std::string centreLine(const std::string& plain, const std::string& coloured) {
  const long n = roundHalfEven((LINE_WIDTH - static_cast<double>(plain.size())) / 2);
  return blanks(n) + coloured + blanks(n);
}

BulletinHeader buildDailyHeader(const Config& config, const DateTime& today) {
  const std::string& name = config.bbsName;
  const double length = static_cast<double>(name.size());
  // The pad count is a real number: it has a half exactly when the name's
  // length is even, and then the wide ends take up the odd column.
  double p = (LINE_WIDTH - length) / 2 - 11;
  const bool wide = name.size() % 2 == 0;
  const std::string& left = wide ? WIDE_LEFT_END : NARROW_LEFT_END;
  const std::string& right = wide ? WIDE_RIGHT_END : NARROW_RIGHT_END;

  passStep(Step::DailyHeaderLines);
  BulletinHeader header;
  long extra = 0;
  std::string bar;
  for (;;) {
    const long a = roundHalfEven(p);
    if (a < 0) {
      bar = cutNameBar(left, name, right);
      break;
    }
    bar = nameBar(left, a, name, a + extra, right);
    if (bar.size() == LINE_WIDTH) break;
    ++extra;
    if (bar.size() > LINE_WIDTH) p -= 1;
  }
  header.nameBar = "@0F@" + bar;

  fillCommonLines(config, header);
  const std::string date = dateText(today, '-');
  header.statsForLine = centreLine(DAILY_STATS_LEFT_PLAIN + date + STATS_RIGHT_PLAIN,
                                   DAILY_STATS_LEFT_COLOURED + date + STATS_RIGHT_COLOURED);
  header.reportForPlain = REPORT_LABEL_PLAIN + date;
  header.reportForLine = centreLine(header.reportForPlain, "@0B@" + (REPORT_LABEL_COLOURED + date));
  header.legendLine = LEGEND_LINE;
  header.columnHeaderLine = COLUMN_TITLES + MINUTES_TITLE;
  return header;
}

BulletinHeader buildEntireHeader(const Config& config, const std::string& firstLogDate,
                                 const DateTime& today) {
  passStep(Step::EntirePeriod);
  const std::string firstDate = withCentury(firstLogDate);
  const std::string todayDate = dateText(today, '/');
  const std::string& name = config.bbsName;
  const long p = roundHalfEven((LINE_WIDTH - static_cast<double>(name.size())) / 2 - 11);

  passStep(Step::EntirePadTest);
  // A negative pad count cannot be formed: the name does not fit.
  std::string bar;
  if (p < 0) {
    bar = cutNameBar(NARROW_LEFT_END, name, NARROW_RIGHT_END);
  } else {
    passStep(Step::EntireNameBar);
    long extra = 0;
    bar = nameBar(NARROW_LEFT_END, p, name, p, NARROW_RIGHT_END);
    passStep(Step::EntireNameBarLength);
    while (bar.size() != LINE_WIDTH) {
      extra += bar.size() < LINE_WIDTH ? 1 : -1;
      if (p + extra < 0) {
        bar = cutNameBar(NARROW_LEFT_END, name, NARROW_RIGHT_END);
        break;
      }
      bar = nameBar(NARROW_LEFT_END, p, name, p + extra, NARROW_RIGHT_END);
    }
  }
  passStep(Step::EntireHeaderLines);

  BulletinHeader header;
  header.nameBar = "@0F@" + bar;
  fillCommonLines(config, header);
  header.statsForLine = centreLine(ENTIRE_STATS_LEFT_PLAIN + firstDate + STATS_RIGHT_PLAIN,
                                   ENTIRE_STATS_LEFT_COLOURED + firstDate + STATS_RIGHT_COLOURED);
  header.reportForPlain = REPORT_LABEL_PLAIN + firstDate + " to " + todayDate;
  header.reportForLine = centreLine(
      header.reportForPlain, "@0B@" + (REPORT_LABEL_COLOURED + firstDate + " to " + todayDate));
  header.legendLine = LEGEND_LINE;
  header.columnHeaderLine = COLUMN_TITLES + DATE_TITLE;
  return header;
}

std::string findFirstLogDate(InputFile& log, std::uint64_t* linesRead) {
  passStep(Step::EntireFirstDate);
  std::span<char> line;
  std::uint64_t count = 0;
  while (log.readLine(line)) {
    ++count;
    if (linesRead != nullptr) *linesRead = count;
    const std::string_view text(line.data(), line.size());
    if (isDatedLine(text)) return std::string(text);
  }
  fail(ERR_INPUT_PAST_END);
}

}  // namespace logtaly
