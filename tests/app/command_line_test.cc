// SPDX-License-Identifier: MIT
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <span>

namespace logtaly {
namespace {

// Checks how parseCommandLine turns one command tail into three switch decisions and a CFG file
// name. Two tables of rows pass through expectDecisions, which compares all four results, so a row
// pins the whole outcome and not just the switch it is about. The first table covers order, letter
// case, blanks and defaults; the second covers slashes inside file names.
struct CommandCase {
  const char* tail;
  bool editor;
  bool newConfig;
  bool longLogMode;
  const char* cfgPath;  // for the editor: the name beside the switches
};

void expectDecisions(std::span<const CommandCase> cases) {
  for (const CommandCase& c : cases) {
    // The trace names the tail, since rows of both tables fail at the same source lines; after a
    // mismatch the EXPECT checks still go on to the next row.
    SCOPED_TRACE(c.tail);
    const RunOptions options = parseCommandLine(c.tail);
    EXPECT_EQ(options.editor, c.editor);
    EXPECT_EQ(options.newConfig, c.newConfig);
    EXPECT_EQ(options.longLogMode, c.longLogMode);
    EXPECT_EQ(options.cfgPath, c.cfgPath);
  }
}

TEST(CommandLine, DecidesInOrder) {
  // Position matters: "/O /N" leaves long-log mode off and keeps the whole tail as the name.
  // "/N/O" sets both flags and expects "/", what remains of four characters when three go from the
  // end, just as "MY.CFG /O" leaves "MY.CFG". With /C, /O has no effect and a missing name stays
  // empty instead of becoming LOGTALY.CFG.
  const CommandCase cases[] = {CommandCase{"", false, false, false, "LOGTALY.CFG"},
                               CommandCase{"   ", false, false, false, "LOGTALY.CFG"},
                               CommandCase{"my.cfg", false, false, false, "MY.CFG"},
                               CommandCase{"  my.cfg  ", false, false, false, "MY.CFG"},
                               CommandCase{"/O", false, false, true, "LOGTALY.CFG"},
                               CommandCase{"/o", false, false, true, "LOGTALY.CFG"},
                               CommandCase{"MY.CFG /O", false, false, true, "MY.CFG"},
                               CommandCase{"/N/O", false, true, true, "/"},
                               CommandCase{"/O /N", false, true, false, "/O /N"},
                               CommandCase{"/N", false, true, false, "/N"},
                               CommandCase{"MY.CFG /N", false, true, false, "MY.CFG /N"},
                               CommandCase{"/C", true, false, false, ""},
                               CommandCase{"MY.CFG /C", true, false, false, "MY.CFG"},
                               CommandCase{"MY.CFG /N /C", true, true, false, "MY.CFG"},
                               CommandCase{"/N/C", true, true, false, ""},
                               CommandCase{"/c /o", true, false, false, ""},
                               CommandCase{"/C/N", true, true, false, ""}};
  expectDecisions(cases);
}

// A switch counts only in a word of switches: inside a path word "/C", "/N"
// and "/O" are letters of the CFG file's name, so a CFG file kept in a folder
// named cfg, conf or Ops makes a report, not an editor session.
TEST(CommandLine, SwitchesInsideAPathWordArePartOfTheName) {
  // One foreign letter is enough to make a word a name, as in "/cx". The last row takes switches
  // from both sides, yet the blank inside "MY BBS.CFG" stays.
  const CommandCase cases[] = {
      CommandCase{"/home/bbs/cfg/night.cfg", false, false, false, "/HOME/BBS/CFG/NIGHT.CFG"},
      CommandCase{"/srv/configs/daily.cfg", false, false, false, "/SRV/CONFIGS/DAILY.CFG"},
      CommandCase{"/opt/bbs/Ops/x.cfg", false, false, false, "/OPT/BBS/OPS/X.CFG"},
      CommandCase{"x/cfg", false, false, false, "X/CFG"},
      CommandCase{"MY.CFG/O", false, false, false, "MY.CFG/O"},
      CommandCase{"/cfg/night.cfg /O", false, false, true, "/CFG/NIGHT.CFG"},
      CommandCase{"/new/night.cfg /N", false, true, false, "/NEW/NIGHT.CFG /N"},
      CommandCase{"/cx", false, false, false, "/CX"},
      CommandCase{"/conf/x.cfg /C", true, false, false, "/CONF/X.CFG"},
      CommandCase{"/cfg/x.cfg /n/c", true, true, false, "/CFG/X.CFG"},
      CommandCase{"/C  MY BBS.CFG /O", true, false, false, "MY BBS.CFG"},
  };
  expectDecisions(cases);
}

}  // namespace
}  // namespace logtaly
