// SPDX-License-Identifier: MIT
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace logtaly {
namespace {

struct CommandCase {
  const char* tail;
  bool editor;
  bool newConfig;
  bool longLogMode;
  const char* cfgPath;  // ignored for the editor
};

TEST(CommandLine, DecidesInOrder) {
  const CommandCase cases[] = {CommandCase{"", false, false, false, "LOGTALY.CFG"},
                               CommandCase{"   ", false, false, false, "LOGTALY.CFG"},
                               CommandCase{"my.cfg", false, false, false, "MY.CFG"},
                               CommandCase{"  my.cfg  ", false, false, false, "MY.CFG"},
                               CommandCase{"/O", false, false, true, "LOGTALY.CFG"},
                               CommandCase{"/o", false, false, true, "LOGTALY.CFG"},
                               CommandCase{"MY.CFG /O", false, false, true, "MY.CFG"},
                               CommandCase{"MY.CFG/O", false, false, true, "MY.CF"},
                               CommandCase{"/O /N", false, true, false, "/O /N"},
                               CommandCase{"/N", false, true, false, "/N"},
                               CommandCase{"MY.CFG /N", false, true, false, "MY.CFG /N"},
                               CommandCase{"/C", true, false, false, ""},
                               CommandCase{"MY.CFG /C", true, false, false, ""},
                               CommandCase{"MY.CFG /N /C", true, true, false, ""},
                               CommandCase{"/N/C", true, true, false, ""},
                               CommandCase{"/c /o", true, false, false, ""},
                               CommandCase{"x/cfg", true, false, false, ""}};
  for (const CommandCase& c : cases) {
    SCOPED_TRACE(c.tail);
    const RunOptions options = parseCommandLine(c.tail);
    EXPECT_EQ(options.editor, c.editor);
    EXPECT_EQ(options.newConfig, c.newConfig);
    EXPECT_EQ(options.longLogMode, c.longLogMode);
    if (!c.editor) {
      EXPECT_EQ(options.cfgPath, c.cfgPath);
    }
  }
}

}  // namespace
}  // namespace logtaly
