// SPDX-License-Identifier: MIT
// Finding the BBS and sysop names in the header of a Logtaly bulletin.
#include "view/bulletin_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace logtaly {
namespace {

const std::string SHADE(10, '\xB1');
// The first four lines of a bulletin as the header is documented: the box
// top after the screen clear, the name bar, the box bottom, the sysop line.
const std::string BOX_TOP = "@CLS@@0F@\xDA\xC4@05@\xC4\xC4 and the rest of the box top";
const std::string BOX_BOTTOM = "@0F@\xC0\xC4@05@\xC4\xC4 and the rest";
std::string nameBar(const std::string& middle) {
  return "@0F@\xB3" + SHADE + middle + SHADE + "\xB3";
}
std::string sysopLine(const std::string& name) {
  return std::string(29, ' ') + "@0F@@09@Y@0B@0@07@U@08@R @09@S@0B@Y@07@S@08@0P: @09@" + name +
         std::string(29, ' ');
}

BulletinNames namesOf(const std::vector<std::string>& lines) {
  BulletinNamesReader reader;
  for (const std::string& line : lines) reader.addLine(line);
  return reader.names();
}

TEST(BulletinNames, HeaderLines) {
  struct Case {
    std::vector<std::string> lines;
    bool found;
    std::string bbs, sysop;
  };
  for (const Case& c : {
           Case{{BOX_TOP, nameBar("   The Sample BBS    "), BOX_BOTTOM, sysopLine("Sam Sysop"),
                 "more lines", "@CLS@ another bulletin"},
                true,
                "The Sample BBS",
                "Sam Sysop"},
           // The wide form has a blank at each end; a cut name has none.
           Case{{BOX_TOP, nameBar(" X "), BOX_BOTTOM, sysopLine("Jo")}, true, "X", "Jo"},
           Case{{BOX_TOP, nameBar(std::string(57, 'N')), BOX_BOTTOM, sysopLine("S")},
                true,
                std::string(57, 'N'),
                "S"},
           // Codes in a name are not part of what a caller sees.
           Case{{BOX_TOP, nameBar("  @0C@Red @0F@Board  "), BOX_BOTTOM, sysopLine("@0E@Me")},
                true,
                "Red Board",
                "Me"},
           // Not a Logtaly bulletin, or only part of a header.
           Case{{"Just a text file", nameBar("X"), BOX_BOTTOM, sysopLine("S")}, false, "", ""},
           Case{{BOX_TOP, "@0F@\xB3 no shade \xB3", BOX_BOTTOM, sysopLine("S")}, false, "", ""},
           Case{{BOX_TOP, nameBar("X"), "something else", sysopLine("S")}, false, "", ""},
           Case{{BOX_TOP, nameBar("X"), BOX_BOTTOM, "no sysop label"}, false, "", ""},
           Case{{BOX_TOP, nameBar("X"), BOX_BOTTOM}, false, "", ""},
           Case{{}, false, "", ""},
       }) {
    const BulletinNames names = namesOf(c.lines);
    EXPECT_EQ(names.found, c.found) << c.lines.size();
    EXPECT_EQ(names.bbsName, c.bbs);
    EXPECT_EQ(names.sysopName, c.sysop);
  }
}

}  // namespace
}  // namespace logtaly
