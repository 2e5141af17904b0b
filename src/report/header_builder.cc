// SPDX-License-Identifier: MIT
#include "report/header_builder.h"

#include <cstdio>
#include <string_view>

#include "base/error_codes.h"
#include "base/failure.h"
#include "base/named_steps.h"
#include "base/step.h"
#include "base/text.h"
#include "bulletin/header_layout.h"
#include "scan/log_format.h"

namespace logtaly {

namespace {

using namespace header_layout;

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

constexpr std::string_view NO_CALLERS_TEXT = "NO CALLERS YET!";

// A table line of the caller box: `text` centred between its side bars.
std::string boxedLine(std::string_view text) {
  const std::size_t room = LINE_WIDTH - 2;
  const std::size_t left = (room - text.size()) / 2;
  return "@07@\xB3" + std::string(left, ' ') + std::string(text) +
         std::string(room - left - text.size(), ' ') + "\xB3";
}

// The lines both scopes share: the table's line without callers, the box
// edges and the sysop line. A sysop name too long for the line is cut,
// keeping its start, so the line fills the 79 columns exactly with no pad
// blanks; a shorter name is centred.
void fillCommonLines(const Config& config, BulletinHeader& header) {
  header.noCallersLine = boxedLine(NO_CALLERS_TEXT);
  header.boxTop = BOX_TOP;
  header.boxBottom = BOX_BOTTOM;
  const std::size_t room = LINE_WIDTH - std::string_view(SYSOP_LABEL_PLAIN).size();
  const std::string name = config.sysopName.substr(0, room);
  header.sysopLine = centreLine(SYSOP_LABEL_PLAIN + name,
                                std::string(SYSOP_LINE_COLOUR) + SYSOP_LABEL_COLOURED + name);
}

}  // namespace

std::string centreLine(const std::string& plain, const std::string& coloured) {
  const long n = roundHalfEven((LINE_WIDTH - static_cast<double>(plain.size())) / 2);
  return blanks(n) + coloured + blanks(n);
}

BulletinHeader buildDailyHeader(const Config& config, const DateTime& day, bool dayIsToday) {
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
  header.nameBar = NAME_BAR_COLOUR + bar;

  fillCommonLines(config, header);
  const std::string date = dateText(day, '-');
  if (!dayIsToday) header.noCallersLine = boxedLine("NO CALLERS ON " + date + "!");
  header.statsForLine = centreLine(DAILY_STATS_LEFT_PLAIN + date + STATS_RIGHT_PLAIN,
                                   DAILY_STATS_LEFT_COLOURED + date + STATS_RIGHT_COLOURED);
  header.reportForPlain = REPORT_LABEL_PLAIN + date;
  header.reportForLine =
      centreLine(header.reportForPlain, REPORT_LINE_COLOUR + (REPORT_LABEL_COLOURED + date));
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
  header.nameBar = NAME_BAR_COLOUR + bar;
  fillCommonLines(config, header);
  header.statsForLine = centreLine(ENTIRE_STATS_LEFT_PLAIN + firstDate + STATS_RIGHT_PLAIN,
                                   ENTIRE_STATS_LEFT_COLOURED + firstDate + STATS_RIGHT_COLOURED);
  header.reportForPlain = REPORT_LABEL_PLAIN + firstDate + " to " + todayDate;
  header.reportForLine =
      centreLine(header.reportForPlain,
                 REPORT_LINE_COLOUR + (REPORT_LABEL_COLOURED + firstDate + " to " + todayDate));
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
