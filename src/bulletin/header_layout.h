// SPDX-License-Identifier: MIT
// The header block that opens every bulletin, as the report writes it and
// the viewer reads the BBS and sysop names back out of it. Its lines, in the
// order the file has them:
//
//   1. the box top, after a screen clear (BOX_TOP);
//   2. the name bar: the BBS name between two ends, each a side of the box
//      and a shaded run (the wide ends add a blank towards the name);
//   3. the box bottom (BOX_BOTTOM);
//   4. the sysop line: "Y0UR SYS0P: " and the name, centred;
//   5. the "REP0RT F0R: " line, with today's date or the log's first date
//      to today's;
//   then an empty line, the legend, a rule and the column titles. The
//   "STATS F0R"/"STATS SiNCE" line, built with the header, heads the
//   statistics below the table.
//
// Every line is laid out for LINE_WIDTH visible columns; the "@XX@" codes
// take none.
#pragma once

#include <string>
#include <string_view>

namespace logtaly::header_layout {

constexpr int LINE_WIDTH = 79;

// The start of the box's edges, all a reader needs to know them by.
constexpr std::string_view BOX_TOP_START = "@CLS@@0F@\xDA\xC4";
constexpr std::string_view BOX_BOTTOM_START = "@0F@\xC0\xC4";
inline const std::string BOX_TOP =
    std::string(BOX_TOP_START) + "@05@\xC4\xC4@0D@\xC4\xC4@07@\xC4\xC4@08@" +
    std::string(9, '\xC4') + "\xF9 \xF9  \xF9" + std::string(32, ' ') + "\xF9  \xF9 \xF9" +
    std::string(10, '\xC4') + "@07@\xC4\xC4@0D@\xC4\xC4@05@\xC4\xC4@0F@\xC4\xBF";
inline const std::string BOX_BOTTOM =
    std::string(BOX_BOTTOM_START) + "@05@\xC4\xC4@0D@\xC4\xC4@07@\xC4\xC4@08@" +
    std::string(9, '\xC4') + "\xF9 \xF9  \xF9" + std::string(32, ' ') + "\xF9  \xF9 \xF9" +
    std::string(10, '\xC4') + "@07@\xC4\xC4@0D@\xC4\xC4@05@\xC4\xC4@0F@\xC4\xD9";

// The name bar's colour, then its ends around the name.
constexpr const char* NAME_BAR_COLOUR = "@0F@";
inline const std::string SHADE(10, '\xB1');
inline const std::string NARROW_LEFT_END = "\xB3" + SHADE;
inline const std::string NARROW_RIGHT_END = SHADE + "\xB3";
inline const std::string WIDE_LEFT_END = "\xB3" + SHADE + " ";
inline const std::string WIDE_RIGHT_END = " " + SHADE + "\xB3";

// The sysop line: the label's colour and the label, the name after it in
// the label's last colour.
constexpr const char* SYSOP_LINE_COLOUR = "@0F@";
constexpr const char* SYSOP_LABEL_PLAIN = "Y0UR SYS0P: ";
constexpr const char* SYSOP_LABEL_COLOURED = "@09@Y@0B@0@07@U@08@R @09@S@0B@Y@07@S@08@0P: @09@";

constexpr const char* REPORT_LINE_COLOUR = "@0B@";
constexpr const char* REPORT_LABEL_PLAIN = "REP0RT F0R: ";
constexpr const char* REPORT_LABEL_COLOURED = "@02@R@0A@E@07@P@08@0RT @02@F@0A@0@07@R@08@: @02@";

inline const std::string LEGEND_LINE =
    "@05@C=C@0D@A@07@R@08@RiER @05@D@0D@R@07@0@08@P  @02@N=N@0A@E@07@W @02@U@0A@S@07@E@08@R  "
    "@09@X=E@0B@X@07@C@08@EEDED @09@T@0B@i@07@M@08@E  @04@S=S@0C@L@07@E@08@EP "
    "@04@D@0C@i@07@S@08@C0NNECT  @05@F=F@0D@0@07@R@08@CED @05@0@0D@F@07@F";
// The column titles up to the last one, which names the scope's last column.
inline const std::string COLUMN_TITLES =
    "@07@\xAE   @0F@0N" + std::string(4, ' ') + "@04@C@0C@A@07@L@08@LER" + std::string(14, ' ') +
    "@05@F@0D@R@07@0@08@M" + std::string(17, ' ') + "@02@0@0A@F@07@F" + std::string(4, ' ') +
    "@05@B@0D@A@07@U@08@D  @04@i@0C@N@07@F@08@0   ";
constexpr const char* MINUTES_TITLE = "@0F@MiNS  @07@\xAF";
constexpr const char* DATE_TITLE = "@0F@DATE  @07@\xAF";

// The line that heads the statistics: the scope's words and the date
// between two double rules.
inline const std::string STATS_RULE(10, '\xCD');
inline const std::string DAILY_STATS_LEFT_PLAIN = STATS_RULE + " STATS F0R ";
inline const std::string DAILY_STATS_LEFT_COLOURED = "@06@" + STATS_RULE + " @0E@STATS F0R ";
inline const std::string ENTIRE_STATS_LEFT_PLAIN = STATS_RULE + " STATS SiNCE ";
inline const std::string ENTIRE_STATS_LEFT_COLOURED = "@06@" + STATS_RULE + " @0E@STATS SiNCE ";
inline const std::string STATS_RIGHT_PLAIN = " " + STATS_RULE;
inline const std::string STATS_RIGHT_COLOURED = " @06@" + STATS_RULE;

}  // namespace logtaly::header_layout
