// SPDX-License-Identifier: MIT
// CP437 text as UTF-8, for the lines the program writes beside the screen.
#include "base/cp437.h"

#include <gtest/gtest.h>

#include <string>

namespace logtaly {
namespace {

TEST(Utf8FromCp437, EachByteBecomesItsGlyph) {
  struct Case {
    std::string cp437;
    std::string utf8;
  };
  const Case cases[] = {
      {"", ""},
      {"Bad input filename: MY.CFG!", "Bad input filename: MY.CFG!"},
      {"\x82t\x82 \x9C!", "été £!"},
      {"\xB3\xCD\xD5", "│═╒"},
      // Control bytes show as their pictures, never as controls.
      {"LOG\x1b[2J\x07\x0d\x0a", "LOG←[2J•♪◙"},
      {std::string("a\0b", 3), "a b"},
      {"\x7F\xFF", "⌂\u00A0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(utf8FromCp437(c.cp437), c.utf8) << c.utf8;
  }
}

// A title typed on the command line: its CP437 bytes, "?" where CP437 has no
// character or the bytes are not UTF-8.
TEST(Cp437Text, FromUtf8) {
  const struct {
    std::string utf8;
    std::string cp437;
  } cases[] = {
      {"", ""},
      {"TODAY.BUL", "TODAY.BUL"},
      {"été £ │═╒", "\x82t\x82 \x9C \xB3\xCD\xD5"},
      {"日本", "??"},                // no CP437 character
      {"a\xC3", "a?"},               // a sequence cut short
      {"\xC3(", "?("},               // a lead without its continuation
      {"\x80\xC0\xAF\xF8", "????"},  // no lead, an overlong lead, no such lead
  };
  for (const auto& c : cases) {
    EXPECT_EQ(utf8ToCp437(c.utf8), c.cp437) << c.utf8;
  }
}

}  // namespace
}  // namespace logtaly
