// SPDX-License-Identifier: MIT
#include "editor/probe_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "base/failure.h"
#include "editor_test_util.h"

namespace logtaly::testing {
namespace {

// The probe removes only what it created: a missing name is created and
// removed again, an existing file stays whatever its length.
TEST(ProbeFile, RemovesOnlyTheFileItCreated) {
  struct Case {
    std::optional<std::string> before;  // nothing: the file does not exist
    bool hasContent;
  };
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
  try {
    probeFile(files, "NUL");
    FAIL() << "the probe took a device";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.errorCode, 75);
    EXPECT_EQ(failure.step, Step::ProbeOutputFile);
  }
  EXPECT_TRUE(files.exists("NUL"));
}

TEST(ProbeFile, NameThatCannotBeOpenedFailsInTheStepLastPassed) {
  MemoryFileSystem files;
  files.failOpen["NODIR\\OUT.TXT"] = 76;
  passStep(Step::ProbeOutputFile);
  try {
    probeFile(files, "NODIR\\OUT.TXT");
    FAIL() << "the probe did not fail";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.errorCode, 76);
    EXPECT_EQ(failure.step, Step::ProbeOutputFile);
  }
}

}  // namespace
}  // namespace logtaly::testing
