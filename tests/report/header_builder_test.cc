// SPDX-License-Identifier: MIT
#include "report/header_builder.h"

#include <gtest/gtest.h>

#include "base/error_codes.h"
#include "report/report_test_text.h"
#include "support/failure_of.h"
#include "support/test_support.h"

namespace logtaly {
namespace {

using testing::failsWith;
using testing::repeated;
using testing::visibleText;

// The daily builder writes this day as 12-25-1995 and the entire builder as 12/25/1995, so an
// expectation also shows which date form was used.
const DateTime CHRISTMAS{1995, 12, 25, 13, 45, 7};

Config configNamed(const std::string& bbsName, const std::string& sysopName = "SYSOP") {
  return testing::settingsOf({.bbsName = bbsName, .sysopName = sysopName});
}

enum class Scope { Daily, Entire };

// Gives both builders the same settings and clock. The entire form also needs the first log date
// with its two-digit year, which it writes out as 01/05/1995.
BulletinHeader headerFor(Scope scope, const Config& config) {
  return scope == Scope::Daily ? buildDailyHeader(config, CHRISTMAS)
                               : buildEntireHeader(config, "01/05/95", CHRISTMAS);
}

// The bar is 79 columns: two borders, two shades of ten and 57 columns for name and blanks. With
// wideEnds, one blank on each side belongs to the end piece, and leftBlanks and rightBlanks count
// the rest.
struct NameBarCase {
  Scope scope;
  int nameLength;
  bool wideEnds;
  int leftBlanks;
  int rightBlanks;
};

TEST(HeaderBuilder, NameBarEndsAndBlanks) {
  // Six letters leave 51 blanks, which cannot be halved: DAILY puts 1 + 24 before the name and 25
  // + 1 after it, ENTIRE 26 before and 25 after. Seven letters leave 25 on each side in both
  // scopes. At 0 and 8 letters DAILY is off by three (27 and 30, 23 and 26), so plain centring
  // would not reproduce this table.
  const NameBarCase cases[] = {
      {Scope::Daily, 0, true, 26, 29},   {Scope::Daily, 6, true, 24, 25},
      {Scope::Daily, 7, false, 25, 25},  {Scope::Daily, 8, true, 22, 25},
      {Scope::Entire, 0, false, 28, 29}, {Scope::Entire, 6, false, 26, 25},
      {Scope::Entire, 7, false, 25, 25}, {Scope::Entire, 8, false, 24, 25},
  };
  const std::string shade = repeated(10, '\xB1');
  for (const NameBarCase& c : cases) {
    const std::string name = std::string("STARBASE").substr(0, c.nameLength);
    const std::string left = c.wideEnds ? "\xB3" + shade + " " : "\xB3" + shade;
    const std::string right = c.wideEnds ? " " + shade + "\xB3" : shade + "\xB3";
    const std::string expected =
        "@0F@" + left + repeated(c.leftBlanks, ' ') + name + repeated(c.rightBlanks, ' ') + right;
    EXPECT_EQ(headerFor(c.scope, configNamed(name)).nameBar, expected)
        << (c.scope == Scope::Daily ? "DAILY" : "ENTIRE") << " name length " << c.nameLength;
  }
}

TEST(HeaderBuilder, NameTooLongForTheBarStillGivesABar) {
  // The shades leave 57 columns. Names of 58 and 70 exceed them, and 56 exceeds the 55 that remain
  // beside wide ends. The check covers the total width, not which letters of the name survive.
  for (int length : {56, 58, 70}) {
    const std::string name = repeated(length, 'N');
    for (Scope scope : {Scope::Daily, Scope::Entire}) {
      const std::string bar = headerFor(scope, configNamed(name)).nameBar;
      EXPECT_EQ(visibleText(bar).size(), 79u) << "name length " << length;
    }
  }
}

TEST(HeaderBuilder, SysopLineCentredByItsPlainText) {
  // Without its codes the label reads "Y0UR SYS0P: ", 12 columns, with the digit 0 for the letter
  // O. Centring by the length of the coloured string would count the codes too and leave too few
  // blanks.
  const std::string label = "@09@Y@0B@0@07@U@08@R @09@S@0B@Y@07@S@08@0P: @09@";
  struct Case {
    std::string name;
    int blanks;
  };
  // 13 characters: the plain line is 25 wide; 14: 26 wide, 26.5 rounds to 26.
  for (const Case& c : {Case{"ABCDEFGHIJKLM", 27}, Case{"ABCDEFGHIJKLMN", 26}}) {
    for (Scope scope : {Scope::Daily, Scope::Entire}) {
      EXPECT_EQ(headerFor(scope, configNamed("BBS", c.name)).sysopLine,
                repeated(c.blanks, ' ') + "@0F@" + label + c.name + repeated(c.blanks, ' '));
    }
  }
}

// Long sysop names: every header line stays within 80 visible columns, and
// a name too long for the sysop line is cut to its first 67 characters, so
// the line is exactly 79 columns without pad blanks. Up to 67 characters the
// name is centred as any other (79 or, by the rounding, 80 columns).
TEST(HeaderBuilder, LongSysopNamesFitTheLine) {
  const std::string label = "@09@Y@0B@0@07@U@08@R @09@S@0B@Y@07@S@08@0P: @09@";
  // The label's 12 columns and 64 letters make 76, and (79 - 76) / 2 = 1.5 rounds to 2, which
  // gives a line of 80. With 66 letters 0.5 rounds to 0, and with 67 the label and name fill the
  // 79 columns.
  const struct {
    int length;
    std::size_t shown;  // characters of the name in the line
    int blanks;         // on each side
  } cases[] = {{64, 64, 2}, {66, 66, 0}, {67, 67, 0}, {68, 67, 0},
               {69, 67, 0}, {79, 67, 0}, {80, 67, 0}, {255, 67, 0}};
  for (const auto& c : cases) {
    std::string name;
    // The letters run through the alphabet so that a cut at the wrong end shows. With one repeated
    // letter, the first 67 and the last 67 would look the same.
    for (int i = 0; i < c.length; ++i) name += static_cast<char>('A' + i % 26);
    for (Scope scope : {Scope::Daily, Scope::Entire}) {
      const BulletinHeader header = headerFor(scope, configNamed("BBS", name));
      EXPECT_EQ(header.sysopLine, repeated(c.blanks, ' ') + "@0F@" + label +
                                      name.substr(0, c.shown) + repeated(c.blanks, ' '))
          << c.length;
      if (c.length > 67) {
        EXPECT_EQ(visibleText(header.sysopLine).size(), 79u) << c.length;
      }
      // A long sysop name must not widen the rest of the block either, so its other lines are
      // measured too. The limit is 80 and not 79 because of the rounding up at 64 letters.
      for (const std::string* line :
           {&header.boxTop, &header.nameBar, &header.boxBottom, &header.sysopLine,
            &header.reportForLine, &header.statsForLine, &header.legendLine,
            &header.columnHeaderLine}) {
        EXPECT_LE(visibleText(*line).size(), 80u) << c.length << ": " << *line;
      }
    }
  }
}

TEST(HeaderBuilder, PeriodLinesOfBothScopes) {
  // The pads follow from the plain widths. "REP0RT F0R: " takes 12 columns; the daily period adds
  // 10, so (79 - 22) / 2 = 28.5 rounds to 28, and the entire period adds 24, so 21.5 rounds to 22.
  struct Case {
    Scope scope;
    const char* period;  // what the report is for
    int reportPad;       // blanks at each end of the "REP0RT F0R" line
    const char* statsFor;
    const char* lastTitle;
  } const cases[] = {
      {Scope::Daily, "12-25-1995", 28, "STATS F0R 12-25-1995", "@0F@MiNS  @07@\xAF"},
      {Scope::Entire, "01/05/1995 to 12/25/1995", 22, "STATS SiNCE 01/05/1995",
       "@0F@DATE  @07@\xAF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.period);
    const BulletinHeader header = headerFor(c.scope, configNamed("BBS"));
    // The plain text has a use of its own: the built-in RIP preamble names the report period with
    // it, where colour codes would be out of place.
    EXPECT_EQ(header.reportForPlain, std::string("REP0RT F0R: ") + c.period);
    EXPECT_EQ(header.reportForLine, repeated(c.reportPad, ' ') +
                                        "@0B@@02@R@0A@E@07@P@08@0RT @02@F@0A@0@07@R@08@: @02@" +
                                        c.period + repeated(c.reportPad, ' '));
    // One pad serves both scopes: rules and text are 42 columns wide for the day and 44 for the
    // entire log, and 18.5 and 17.5 both round to 18.
    EXPECT_EQ(header.statsForLine, repeated(18, ' ') + "@06@" + repeated(10, '\xCD') + " @0E@" +
                                       c.statsFor + " @06@" + repeated(10, '\xCD') +
                                       repeated(18, ' '));
    // Fifteen characters are two colour codes of four, the six columns of the title and the
    // closing mark. The title must match the last cell of the caller rows, which holds the minutes
    // in the daily form and the date in the entire form.
    EXPECT_EQ(header.columnHeaderLine.substr(header.columnHeaderLine.size() - 15), c.lastTitle);
  }
}

// Years 00 to 79 get 20 and 80 to 99 get 19. A year that is not two digits gets 19 and keeps its
// characters, so "7x" becomes 197x although 79 becomes 2079.
TEST(HeaderBuilder, FirstDateTakesTheCenturyOfItsYear) {
  const std::pair<const char*, const char*> cases[] = {
      {"01/05/00", "01/05/2000"}, {"01/05/79", "01/05/2079"}, {"01/05/80", "01/05/1980"},
      {"01/05/99", "01/05/1999"}, {"01/05/7x", "01/05/197x"}, {"01/05/ 5", "01/05/19 5"}};
  for (const auto& [date, written] : cases) {
    const BulletinHeader header = buildEntireHeader(configNamed("BBS"), date, CHRISTMAS);
    EXPECT_EQ(header.reportForPlain, "REP0RT F0R: " + std::string(written) + " to 12/25/1995");
  }
}

TEST(HeaderBuilder, FixedLinesHaveTheirWidths) {
  for (Scope scope : {Scope::Daily, Scope::Entire}) {
    const BulletinHeader header = headerFor(scope, configNamed("BBS"));
    EXPECT_EQ(header.boxTop.substr(0, 5), "@CLS@");
    // The leading @CLS@ does not count as visible, so both edges of the box come to the same
    // width.
    EXPECT_EQ(visibleText(header.boxTop).size(), 79u);
    EXPECT_EQ(visibleText(header.boxBottom).size(), 79u);
    EXPECT_EQ(visibleText(header.legendLine),
              "C=CARRiER DR0P  N=NEW USER  X=EXCEEDED TiME  S=SLEEP DiSC0NNECT  F=F0RCED 0FF");
    EXPECT_EQ(visibleText(header.columnHeaderLine).size(), 78u);
  }
}

// Ties go to the even neighbour: 18.5 falls to 18 while 17.5 rises to 18, so neither cutting off
// the fraction nor rounding halves up passes. A length of 85 would give -3 and gets no blanks.
TEST(CentreLine, RoundsHalfToEven) {
  struct Case {
    int plainLength;
    int blanks;
  };
  // (79 - length) / 2: 18.5, 21.5, 17.5, 39.5, -0.5, and a line too long.
  const Case cases[] = {{42, 18}, {36, 22}, {44, 18}, {0, 40}, {80, 0}, {85, 0}, {61, 9}};
  // The first argument supplies the width and does not appear in the result; the second is the
  // text that is written. A caller must therefore pass a plain text as wide as its coloured one.
  for (const Case& c : cases) {
    EXPECT_EQ(centreLine(repeated(c.plainLength, 'p'), "@0F@X"),
              repeated(c.blanks, ' ') + "@0F@X" + repeated(c.blanks, ' '))
        << "plain length " << c.plainLength;
  }
}

// The text must be in place before the open. Callers declare the platform ahead of the log, so
// that it is destroyed after the file opened from it.
std::unique_ptr<InputFile> logOf(testing::TestPlatform& test, const std::string& text) {
  test.files.files["ACTIVITY.LOG"] = text;
  return test.files.openForReading("ACTIVITY.LOG");
}

TEST(FindFirstLogDate, SkipsLinesUntilTheFirstDatedLine) {
  struct Case {
    std::string log;
    std::string firstDated;
  };
  // A dated line has ":" as its third character and "/" as the third and sixth of its last eight.
  // The result is the whole line without its line end, not the date alone, and a last line without
  // a line end still counts.
  const Case cases[] = {
      {"12:00 SYSTEM UP 01/05/95\r\n", "12:00 SYSTEM UP 01/05/95"},
      // A banner without a time or a date is skipped.
      {"*** ACTIVITY LOG ***\r\n\r\n13:01 JOHN 01/05/95\r\n", "13:01 JOHN 01/05/95"},
      // No ":" third, or the slashes elsewhere among the last eight.
      {"1:23 X 01/05/95\nAB:CD 1/05/95X\n09:15 ME 12/31/94\n", "09:15 ME 12/31/94"},
      // A short line: its last eight characters are the whole line.
      {"12:/4/\n12:\n22:30 Z 02/02/96", "22:30 Z 02/02/96"},
  };
  for (const Case& c : cases) {
    testing::TestPlatform test;
    auto log = logOf(test, c.log);
    EXPECT_EQ(findFirstLogDate(*log), c.firstDated);
  }
}

// The search does not step back, so a caller that also needs the dated line itself must take it
// from the return value.
TEST(FindFirstLogDate, TheNextReadIsTheLineAfterIt) {
  testing::TestPlatform test;
  auto log = logOf(test, "BANNER\r\n12:00 A 01/05/95\r\nNEXT\r\n");
  findFirstLogDate(*log);
  std::span<char> line;
  ASSERT_TRUE(log->readLine(line));
  EXPECT_EQ(std::string(line.data(), line.size()), "NEXT");
}

// The second log has a line with a time but no date, so the search reads on to the end. Running
// out of input is reported as a failure, not as an empty result.
TEST(FindFirstLogDate, LogWithoutADatedLineFailsInItsStep) {
  for (const std::string text : {"", "NO DATES HERE\r\n12:00 NOTHING\r\n"}) {
    testing::TestPlatform test;
    auto log = logOf(test, text);
    EXPECT_TRUE(
        failsWith([&] { findFirstLogDate(*log); }, ERR_INPUT_PAST_END, Step::EntireFirstDate))
        << text;
  }
}

}  // namespace
}  // namespace logtaly
