/*
 * Checks the probing of an output file on an in-memory file system. A probe opens the named file
 * and deletes it again if it holds at most one byte, so a new or empty file leaves nothing behind.
 * probeKeepingContent does the same but hands back the open file when there is content.
 */
#include "config/editor/probe_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "editor_test_util.h"
#include "base/failure.h"

namespace logtaly::testing {
namespace {

TEST(ProbeFile, DeletesFilesOfAtMostOneByteAndLeavesLongerOnesAlone) {
  struct Case {
    std::optional<std::string> before;  // nothing: the file does not exist
    std::optional<std::string> after;
  };
  // The limit lies between one byte and two: a lone "\x1A" is deleted, "ab" stays unchanged.
  const std::vector<Case> cases = {
      {std::nullopt, std::nullopt},
      {"", std::nullopt},
      {"\x1A", std::nullopt},
      {"ab", "ab"},
      {"line\r\nmore\r\n", "line\r\nmore\r\n"},
  };
  for (const Case& c : cases) {
    MemoryFileSystem files;
    if (c.before) files.files["OUT.TXT"] = *c.before;
    probeFile(files, "OUT.TXT");
    ASSERT_EQ(files.exists("OUT.TXT"), c.after.has_value()) << c.before.value_or("(none)");
    if (c.after) {
      EXPECT_EQ(files.files["OUT.TXT"], *c.after);
    }
  }
}

TEST(ProbeFile, NameThatCannotBeOpenedFailsInTheStepLastPassed) {
  MemoryFileSystem files;
  files.failOpen["NODIR\\OUT.TXT"] = 76;
  // The failure takes its step from the last passStep call, so 77 must be set before the probe
  // runs.
  passStep(77);
  try {
    probeFile(files, "NODIR\\OUT.TXT");
    FAIL() << "the probe did not fail";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.errorCode, 76);
    EXPECT_EQ(failure.step, 77);
  }
}

TEST(ProbeKeepingContent, KeepsOnlyAFileWithContentOpen) {
  MemoryFileSystem files;
  files.files["LOGTALY.CFG"] = "x";
  // A null result means that the file was deleted and nothing is left to close.
  EXPECT_EQ(probeKeepingContent(files, "LOGTALY.CFG"), nullptr);
  EXPECT_FALSE(files.exists("LOGTALY.CFG"));

  files.files["LOGTALY.CFG"] = "xy";
  std::unique_ptr<OutputFile> open = probeKeepingContent(files, "LOGTALY.CFG");
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(open->length(), 2u);
  open->close();
  EXPECT_EQ(files.files["LOGTALY.CFG"], "xy");
}

}  // namespace
}  // namespace logtaly::testing
