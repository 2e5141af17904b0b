// SPDX-License-Identifier: MIT
#include "config/field_text.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "config/read_field.h"
#include "support/memory_files.h"

namespace logtaly {
namespace {

// What readField gives for a file holding `line` and a CR LF.
std::string readBack(const std::string& line) {
  MemoryFileSystem fs;
  fs.files["F"] = line + "\r\nNEXT\r\n";
  auto file = fs.openForReading("F");
  std::string value = readField(*file);
  // The line is consumed whole: the next field is the next line.
  if (readField(*file) != "NEXT") value += "<line not consumed>";
  return value;
}

TEST(FieldText, QuotesExactlyWhereTheFieldRuleWouldChangeTheValue) {
  struct Case {
    std::string value;
    bool needsQuotes, writable;
  };
  const Case cases[] = {
      {"plain", false, true},
      {"", false, true},
      {"a,b", true, true},
      {" a", true, true},
      {"a ", true, true},
      {"\ta", true, true},
      {"a\t", false, true},
      {"a\rb", true, true},
      {"a\nb", true, true},
      {std::string("a\0b", 3), true, true},
      {"in \"the\" middle", false, true},
      {"\"lead", true, true},  // written after a tab
      {"\"lead\" and, comma", true, false},
      {"\"lead and blank ", true, false},
      {"a, \"b\"", true, false},
      {" \"b\"", true, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fieldNeedsQuotes(c.value), c.needsQuotes) << "[" << c.value << "]";
    EXPECT_EQ(fieldCanBeWritten(c.value), c.writable) << "[" << c.value << "]";
    if (c.writable) {
      EXPECT_EQ(readBack(fieldText(c.value)), c.value) << "[" << c.value << "]";
    }
  }
}

// Any byte string the field rule can be asked to hold: every writable one
// reads back as itself from the line fieldText makes of it.
TEST(FieldText, EveryWritableValueReadsBack) {
  const std::string alphabet("ab ,\"\t\r\n\0\xE9\xFF;", 13);
  std::mt19937 random(20251224);
  int writable = 0;
  constexpr int CASES = 20000;
  for (int i = 0; i < CASES; ++i) {
    std::string value;
    const int length = static_cast<int>(random() % 12);
    for (int k = 0; k < length; ++k) value += alphabet[random() % alphabet.size()];
    if (!fieldCanBeWritten(value)) continue;
    ++writable;
    ASSERT_EQ(readBack(fieldText(value)), value) << ::testing::PrintToString(value);
  }
  // Most values of this alphabet can be written; a rule that refused them
  // all would pass the loop.
  EXPECT_GT(writable, CASES / 2);
  RecordProperty("writable_values", writable);
}

}  // namespace
}  // namespace logtaly
