// SPDX-License-Identifier: MIT
#include "scan/line_end_search.h"

#include <gtest/gtest.h>

#include <string>

namespace logtaly {
namespace {

// Checks a search for the first line that ends in a key, and a count of LF bytes, against small
// texts with worked-out positions. A table drives the search through its edge cases; loops then
// shift the text one byte at a time so that a match falls at many offsets. A result gives the
// line's start, its length without CR LF, and where the next line begins. A key with no line end
// after it is no match.
constexpr std::string_view KEY = "12/25/95";

struct FindCase {
  const char* what;
  std::string bytes;
  bool found;
  // Left at zero in the cases that find nothing, where the test returns before it compares them.
  std::size_t start = 0;
  std::size_t length = 0;
  std::size_t next = 0;
};

// GoogleTest finds this by argument-dependent lookup, so it stays in the namespace of FindCase; a
// failing case is then named by its text.
void PrintTo(const FindCase& c, std::ostream* out) { *out << c.what; }

const FindCase FIND_CASES[] = {
    {"CR LF after the key", "x\r\nA 12/25/95\r\nB\r\n", true, 3, 10, 15},
    {"bare LF after the key", "x\nA 12/25/95\nB\n", true, 2, 10, 13},
    {"the block's first line", "12/25/95\nB\n", true, 0, 8, 9},
    {"the first of two", "1 12/25/95\n2 12/25/95\n", true, 0, 10, 11},
    {"a line that is only the key after an empty line", "\n12/25/95\r\n", true, 1, 8, 11},
    {"the key inside a line", "A 12/25/95 B\n", false},
    {"a lone CR stays in the line", "A 12/25/95\rB\nC 12/25/95\r\r\n", false},
    {"a line shorter than the key", "x\n2/25/95\r\n", false},
    {"a line end beyond the block: CR last", "A 12/25/95\r", false},
    {"a line end beyond the block: key last", "A 12/25/95", false},
    {"another day", "A 12/24/95\r\nB 11/25/95\n", false},
    {"first and last bytes alike, middle not", "1xxxxxx5\n12/25/9x\n1 12/25/95\n", true, 18, 10,
     29},
    {"empty", "", false},
};

class FindLineEndingIn : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindLineEndingIn, FindsTheFirstLineEndingInTheKey) {
  const FindCase& c = GetParam();
  const std::optional<KeyedLine> line = findLineEndingIn(c.bytes, KEY);
  // Stops the test on a mismatch, so an empty optional is not dereferenced below.
  ASSERT_EQ(line.has_value(), c.found);
  if (!c.found) return;
  EXPECT_EQ(line->start, c.start);
  EXPECT_EQ(line->length, c.length);
  EXPECT_EQ(line->next, c.next);
}

INSTANTIATE_TEST_SUITE_P(Cases, FindLineEndingIn, ::testing::ValuesIn(FIND_CASES));

// The wide compare looks at blocks of positions: a match, and a near miss
// before it, at every offset across several blocks.
TEST(FindLineEndingInBlocks, FindsTheLineAtEveryOffset) {
  for (std::size_t pad = 0; pad < 200; ++pad) {
    // With pad 3 the first LF is at 3, the near miss at 4 to 11 and its LF at 12; the match starts
    // at 13 and is 10 bytes long, and its CR LF at 23 and 24 puts the next line at 25.
    const std::string bytes = std::string(pad, 'x') + "\n12/25/9x\nA 12/25/95\r\nB\n";
    const std::optional<KeyedLine> line = findLineEndingIn(bytes, KEY);
    ASSERT_TRUE(line.has_value()) << pad;
    EXPECT_EQ(line->start, pad + 10) << pad;
    EXPECT_EQ(line->length, 10u) << pad;
    EXPECT_EQ(line->next, pad + 22) << pad;
  }
}

TEST(FindLineEndingInBlocks, NoMatchAtAnyOffsetWithoutALineEnd) {
  for (std::size_t pad = 0; pad < 100; ++pad) {
    EXPECT_FALSE(findLineEndingIn(std::string(pad, '\n') + "A 12/25/95", KEY).has_value()) << pad;
  }
}

TEST(CountLineEnds, CountsEveryLf) {
  struct Case {
    std::size_t lines;
    std::string unit;
  };
  // Counts past 255 per lane, and lengths around the block width.
  const Case CASES[] = {{0, "ab\n"},
                        {1, "ab\n"},
                        {11, "ab\n"},
                        {3000, "ab\n"},
                        {9000, "\n"},
                        {5, "\r\n\r"},
                        {700, "0123456789abcdefghijklmnopqrstuvwxyz\n"}};
  for (const Case& c : CASES) {
    std::string bytes;
    for (std::size_t i = 0; i < c.lines; ++i) bytes += c.unit;
    EXPECT_EQ(countLineEnds(bytes), c.lines) << c.lines << " of " << c.unit.size();
    // Bytes after the last LF add no line.
    EXPECT_EQ(countLineEnds(bytes + "tail"), c.lines);
  }
  EXPECT_EQ(countLineEnds(std::string(100, 'x')), 0u);
}

}  // namespace
}  // namespace logtaly
