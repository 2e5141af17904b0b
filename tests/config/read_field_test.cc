// SPDX-License-Identifier: MIT
#include "config/read_field.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "base/error_codes.h"
#include "base/failure.h"
#include "support/memory_files.h"

namespace logtaly {
namespace {

// Reads fields until the end of the file; the last entry is "<62>" when the
// read after the last field failed with code 62.
std::vector<std::string> fieldsOf(const std::string& bytes, int count) {
  MemoryFileSystem fs;
  fs.files["F"] = bytes;
  // The file is opened once and each readField goes on where the one before stopped, so the list
  // holds the fields in file order.
  auto file = fs.openForReading("F");
  std::vector<std::string> fields;
  for (int i = 0; i < count; ++i) {
    try {
      fields.push_back(readField(*file));
    } catch (const Failure& failure) {
      fields.push_back("<" + std::to_string(failure.errorCode) + ">");
      // Reading stops at the first failure, so a list has at most one mark and it comes last.
      break;
    }
  }
  return fields;
}

// One file content and the list fieldsOf must give for it, end mark included.
struct FieldCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> fields;
};

// Names the case in test names and messages (instead of its bytes).
void PrintTo(const FieldCase& c, std::ostream* out) { *out << c.name; }

class ReadFieldTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(ReadFieldTest, ReadsFieldsByTheRule) {
  const FieldCase& c = GetParam();
  // The limit of 12 is well above the longest list below, which has four entries, so each case
  // reads on to its end mark and a surplus field would show up.
  EXPECT_EQ(fieldsOf(c.bytes, 12), c.fields);
}

// The reader drops a bare LF instead of ending the field there: "a\nb\nc,d\n" gives "abc" up to
// the comma, then "d", then the failure. An empty line between two others is a value of its own,
// while a comma or blanks right before the end of the file add none. The NUL case passes its
// length of 5, because a string built from the bare literal would stop at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadFieldTest,
    ::testing::Values(
        FieldCase{"OneValuePerLine", "A\r\nB\r\n", {"A", "B", "<62>"}},
        FieldCase{"LastLineWithoutLineEnd", "A\r\nB", {"A", "B", "<62>"}},
        FieldCase{"BlanksAroundTrimmedInsideKept", "  Joe  Place  \r\n", {"Joe  Place", "<62>"}},
        FieldCase{"CommaSplitsUnquotedValue",
                  "Joe's Place, Inc.\r\nX\r\n",
                  {"Joe's Place", "Inc.", "X", "<62>"}},
        FieldCase{"QuotedValueKeepsComma",
                  "\"Joe's Place, Inc.\"\r\nX\r\n",
                  {"Joe's Place, Inc.", "X", "<62>"}},
        FieldCase{"QuotedValueKeepsBlanks", "\"  a b  \"  \r\nX", {"  a b  ", "X", "<62>"}},
        FieldCase{"TextAfterClosingQuoteStartsNextField", "\"ab\"cd\r\n", {"ab", "cd", "<62>"}},
        FieldCase{"QuoteRunsOverLineEnds", "\"a\r\nb\"\r\nc", {"a\r\nb", "c", "<62>"}},
        FieldCase{"MissingClosingQuoteRunsToEnd", "\"abc\r\ndef", {"abc\r\ndef", "<62>"}},
        FieldCase{"EmptyLineGivesEmptyValue", "A\r\n\r\nB\r\n", {"A", "", "B", "<62>"}},
        FieldCase{"BlankLineGivesEmptyValue", "   \r\nB", {"", "B", "<62>"}},
        FieldCase{"BareLineFeedsJoinLines", "a\nb\nc,d\n", {"abc", "d", "<62>"}},
        FieldCase{
            "CarriageReturnAfterDroppedLineFeedIsDropped", "a\n\rb\r\nc", {"ab", "c", "<62>"}},
        FieldCase{"NulBytesDropped", std::string("a\0b\r\n", 5), {"ab", "<62>"}},
        FieldCase{"LeadingTabsTrimmedTrailingTabsKept", "\tab\t\r\n", {"ab\t", "<62>"}},
        FieldCase{"YFollowedByRemarkIsNotY", "Y  remark\r\n", {"Y  remark", "<62>"}},
        FieldCase{"TrailingCommaThenEnd", "a,", {"a", "<62>"}},
        FieldCase{"OnlyBlanksAtEnd", "a\r\n   ", {"a", "<62>"}},
        FieldCase{"EmptyFile", "", {"<62>"}},
        FieldCase{"CarriageReturnAloneEndsLine", "a\rb", {"a", "b", "<62>"}}));

}  // namespace
}  // namespace logtaly
