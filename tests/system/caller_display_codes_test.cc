// SPDX-License-Identifier: MIT
// Display codes typed by a caller at logon: the BBS would act on them when it
// shows the bulletin to every other caller, so every "@" of a caller's name
// and city reaches the bulletin and the RIP file as "?", through the real
// executable. The status screen shows the name as typed.
#include <gtest/gtest.h>

#include <string>

#include "run_fixtures.h"

namespace logtaly::testing {
namespace {

std::size_t countOf(const std::string& text, const std::string& piece) {
  std::size_t count = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) {
    ++count;
  }
  return count;
}

TEST(CallerDisplayCodes, ReachTheBulletinAndTheRipFileAsQuestionMarks) {
  const CfgValues settings{.scope = "E", .rip = "Y"};
  TempDir dir;
  dir.write("LOGTALY.CFG", cfgText(settings));
  dir.write("ACT.LOG",
            "BBS up\r\n"
            "10:01 @CLS@@PAUSE@ [1] - @00@TOWN @0C@ at 2400 baud 12/25/95\r\n"
            "10:20 Off by carrier  Time logged: 19 min\r\n");
  const RunResult result = runLogtaly(dir.path(), {});
  ASSERT_EQ(result.status, 0) << result.output;
  for (const char* name : {"OUT.BUL", "OUT.RIP"}) {
    SCOPED_TRACE(name);
    const std::string file = dir.read(name);
    EXPECT_NE(file.find("@0C@?CLS??PAUSE?        @0D@?00?TOWN ?0C?"), std::string::npos) << file;
    // Only the bulletin's own codes are left: the box top's @CLS@, the last
    // line's @PAUSE@.
    EXPECT_EQ(countOf(file, "@CLS@"), 1u);
    EXPECT_EQ(countOf(file, "@PAUSE@"), 1u);
    EXPECT_EQ(countOf(file, "@00@"), 0u);
  }
  EXPECT_NE(result.output.find("@CLS@@PAUSE@ at 2400"), std::string::npos) << result.output;
}

}  // namespace
}  // namespace logtaly::testing
