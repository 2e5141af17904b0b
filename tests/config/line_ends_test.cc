// SPDX-License-Identifier: MIT
#include "config/line_ends.h"

#include <gtest/gtest.h>

#include "support/memory_files.h"

namespace logtaly {
namespace {

// Checks that an LF counts as bare when no CR stands right before it, wherever it falls in the
// file, and that the hint has its exact wording.
TEST(LineEnds, BareLineFeedsAreFound) {
  const struct {
    const char* what;
    std::string bytes;
    bool bare;
  } cases[] = {
      {"CR LF only", "A\r\nB\r\n", false},
      {"no line end", "A,B", false},
      {"empty", "", false},
      {"LF only", "A\nB\n", true},
      {"one bare LF among CR LF", "A\r\nB\nC\r\n", true},
      {"LF first", "\nA\r\n", true},
      {"lone CR", "A\rB\r\n", false},
  };
  for (const auto& c : cases) {
    MemoryFileSystem files;
    files.files["MY.CFG"] = c.bytes;
    EXPECT_EQ(hasBareLineFeeds(files, "MY.CFG"), c.bare) << c.what;
  }
  // A file that does not exist answers false like a file without bare line feeds, and the call
  // does not throw.
  MemoryFileSystem none;
  EXPECT_FALSE(hasBareLineFeeds(none, "MISSING.CFG"));
}

TEST(LineEnds, TheHintSaysWhatToDo) {
  EXPECT_EQ(bareLineFeedsHint("MY.CFG"),
            "logtaly: MY.CFG has lines that end in a bare LF, read as CR LF, and still fails to "
            "load: write it anew with logtaly /C /N");
}

}  // namespace
}  // namespace logtaly
