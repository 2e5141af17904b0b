// SPDX-License-Identifier: MIT
#include "editor/probe_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "editor_test_util.h"
#include "support/failure_of.h"

namespace logtaly::testing {
namespace {

// The probe removes only what it created: a missing name is created and
// removed again, an existing file stays whatever its length.
TEST(ProbeFile, RemovesOnlyTheFileItCreated) {
  struct Case {
    std::optional<std::string> before;  // nothing: the file does not exist
    bool hasContent;
  };
  // A file holding just the byte 0x1A counts as having no content, like an empty or missing one,
  // yet must survive the probe unchanged.
  const std::vector<Case> cases = {
      {std::nullopt, false}, {"", false}, {"\x1A", false}, {"ab", true}, {"line\r\nmore\r\n", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before.value_or("(none)"));
    MemoryFileSystem files;
    if (c.before) files.files["OUT.TXT"] = *c.before;
    EXPECT_EQ(probeHasContent(files, "OUT.TXT"), c.hasContent);
    ASSERT_EQ(files.exists("OUT.TXT"), c.before.has_value());
    if (c.before) {
      EXPECT_EQ(files.files["OUT.TXT"], *c.before);
    }
  }
}

TEST(ProbeFile, DeviceIsRefusedAndKept) {
  MemoryFileSystem files;
  files.files["NUL"] = "";
  files.devices.insert("NUL");
  passStep(Step::ProbeOutputFile);
  EXPECT_TRUE(failsWith([&] { probeFile(files, "NUL"); }, 75, Step::ProbeOutputFile));
  EXPECT_TRUE(files.exists("NUL"));
}

TEST(ProbeFile, NameThatCannotBeOpenedFailsInTheStepLastPassed) {
  MemoryFileSystem files;
  files.failOpen["NODIR\\OUT.TXT"] = 76;
  passStep(Step::ProbeOutputFile);
  EXPECT_TRUE(failsWith([&] { probeFile(files, "NODIR\\OUT.TXT"); }, 76, Step::ProbeOutputFile));
}

}  // namespace
}  // namespace logtaly::testing
