// SPDX-License-Identifier: MIT
// The header block is one layout for both programs: the viewer reads back
// the BBS and sysop names from every header the report builds, in both
// scopes, whatever the names' lengths.
#include "bulletin/header_layout.h"

#include <gtest/gtest.h>

#include <string>

#include "base/text.h"
#include "report/header_builder.h"
#include "support/cfg_builder.h"
#include "view/bulletin_names.h"

namespace logtaly {
namespace {

const DateTime CHRISTMAS{1995, 12, 25, 13, 45, 7};

BulletinNames namesReadBack(const BulletinHeader& header) {
  BulletinNamesReader reader;
  for (const std::string* line : {&header.boxTop, &header.nameBar, &header.boxBottom,
                                  &header.sysopLine, &header.reportForLine}) {
    reader.addLine(*line);
  }
  return reader.names();
}

TEST(HeaderLayout, TheViewerReadsBackTheNamesOfEveryHeaderTheReportBuilds) {
  struct Names {
    std::string bbs, sysop;
  };
  const Names cases[] = {
      {"The Sample BBS", "Sam Sysop"},
      // Odd and even lengths take the narrow and the wide ends.
      {"The Pit", "Jo"},
      {"X", "A"},
      {"", ""},
      {"Caf\x82 Modem \xB0\xB1\xB2", "M\x81ller Hans"},
      // The longest names that fit, and names cut to fit the bar and the line.
      {std::string(57, 'N'), std::string(67, 'S')},
      {std::string(56, 'N'), std::string(66, 'S')},
      {std::string(90, 'N'), std::string(90, 'S')},
  };
  for (const Names& c : cases) {
    const Config config = testing::settingsOf({.bbsName = c.bbs, .sysopName = c.sysop});
    for (const bool daily : {true, false}) {
      SCOPED_TRACE(c.bbs + " / " + c.sysop + (daily ? ", daily" : ", entire"));
      const BulletinHeader header = daily ? buildDailyHeader(config, CHRISTMAS)
                                          : buildEntireHeader(config, "01/05/95", CHRISTMAS);
      const BulletinNames names = namesReadBack(header);
      EXPECT_TRUE(names.found);
      // A name is cut to the room between the bar's ends: 57 columns, 55
      // between the wide ends a daily bar gives a name of even length.
      const std::size_t room = daily && c.bbs.size() % 2 == 0 ? 55 : 57;
      EXPECT_EQ(names.bbsName, trimBlanks(c.bbs.substr(0, room)));
      EXPECT_EQ(names.sysopName, trimBlanks(c.sysop.substr(0, 67)));
    }
  }
}

}  // namespace
}  // namespace logtaly
