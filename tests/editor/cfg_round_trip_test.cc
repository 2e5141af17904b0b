// SPDX-License-Identifier: MIT
// The CFG file the editor writes reads back as the values it holds: a
// seeded set of typed answers and of hand-written CFG files, each through a
// whole editor session on the in-memory platform.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "base/text.h"
#include "config/load_config.h"
#include "editor/editor_questions.h"
#include "editor/line_input.h"
#include "editor_test_util.h"
#include "support/failure_of.h"

namespace logtaly::testing {
namespace {

const std::string START_CFG =
    cfgText({"LOG", "The BBS", "Sysop", "OUT.TXT", "Y", "N", "E", "N", "Y"});

// Bytes a user can type into an answer, with the ones the field rule treats
// apart (blank, comma, double quote, tab) often.
const std::string TYPED_BYTES = "aZ9 ,,\"\"\t\\.:;-\xE9\x82";

std::string randomText(std::mt19937& random, const std::string& alphabet, int maxLength) {
  std::string text;
  const int length = static_cast<int>(random() % static_cast<unsigned>(maxLength + 1));
  for (int i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
  return text;
}

// Types `line` as the answer of review menu key `key` ('2' to '5') and writes
// the file; returns the CFG values read back, or nothing when the editor did
// not take the line (it then waits for another answer, and the input ends).
std::optional<Config> answerAndReload(char key, const std::string& line) {
  TestPlatform t;
  t.files.files["LOGTALY.CFG"] = START_CFG;
  if (runEditor(t, std::string(1, key) + line + "\nD") != 0) return std::nullopt;
  return loadConfig(t.files, "LOGTALY.CFG");
}

TEST(CfgRoundTrip, EveryTypedAnswerTheEditorTakesReadsBackAsItHeldIt) {
  std::mt19937 random(1995);
  constexpr int CASES = 20000;
  int taken = 0;
  for (int i = 0; i < CASES; ++i) {
    // Now and then a line longer than an answer can be.
    const int maxLength = i % 50 == 0 ? 300 : 24;
    const std::string line = randomText(random, TYPED_BYTES, maxLength);
    const char key = "2345"[i % 4];
    const std::optional<Config> config = answerAndReload(key, line);
    if (!config) continue;
    ++taken;
    // The value the editor held: the field of the line as typed (at most
    // MAX_ANSWER_LENGTH characters), trimmed, and upper-cased for a path.
    const std::optional<std::string> field =
        parseAnswerLine(std::string_view(line).substr(0, MAX_ANSWER_LENGTH));
    ASSERT_TRUE(field.has_value()) << line;
    const bool name = key == '3' || key == '4';
    const std::string held = name ? normalisedName(*field) : normalisedPath(*field);
    const std::string& loaded = key == '2'   ? config->activityLogPath
                                : key == '3' ? config->bbsName
                                : key == '4' ? config->sysopName
                                             : config->outputPath;
    ASSERT_EQ(loaded, held) << "key " << key << ", typed " << ::testing::PrintToString(line);
    // The lines after it are not shifted.
    ASSERT_EQ(config->bbsErrors, "Y") << ::testing::PrintToString(line);
  }
  EXPECT_GT(taken, CASES / 4);
  RecordProperty("answers_taken", taken);
  std::cout << "typed answers taken and read back: " << taken << " of " << CASES << "\n";
}

TEST(CfgRoundTrip, EveryLoadedCfgIsWrittenBackWithTheSameNineValues) {
  // Hand-written CFG lines: the field rule's special bytes, line ends of both
  // kinds and NUL, so the values read hold whatever the rule lets through.
  const std::string bytes("ab ,\"\t\r\n\0\xE9", 10);
  std::mt19937 random(2025);
  constexpr int CASES = 20000;
  int loaded = 0;
  for (int i = 0; i < CASES; ++i) {
    std::string cfg;
    for (int field = 0; field < 9; ++field) cfg += randomText(random, bytes, 10) + "\r\n";
    TestPlatform t;
    t.files.files["LOGTALY.CFG"] = cfg;
    Config before;
    if (failureOf([&] { before = loadConfig(t.files, "LOGTALY.CFG"); })) {
      continue;  // fewer than nine fields, or two on a line: the editor refuses it too
    }
    ASSERT_EQ(runEditor(t, "D"), 0) << ::testing::PrintToString(cfg);
    ++loaded;
    const Config after = loadConfig(t.files, "LOGTALY.CFG");
    const std::string shown = ::testing::PrintToString(cfg);
    // A switch of one letter comes back in upper case, with the same meaning.
    CfgValues expected = valuesOf(before);
    for (std::string* value : {&expected.includeLocal, &expected.append, &expected.scope,
                               &expected.rip, &expected.bbsErrors}) {
      if (value->size() == 1) *value = upperCase(*value);
    }
    ASSERT_EQ(valuesOf(after), expected) << shown;
    ASSERT_EQ(after.switches.scope, before.switches.scope) << shown;
  }
  // Most random files put two values on a line somewhere and are refused.
  EXPECT_GT(loaded, CASES / 20);
  RecordProperty("files_rewritten", loaded);
  std::cout << "CFG files loaded, written and read back: " << loaded << " of " << CASES << "\n";
}

}  // namespace
}  // namespace logtaly::testing
