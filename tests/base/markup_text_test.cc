// SPDX-License-Identifier: MIT
// Text for markup: printable UTF-8 kept, anything markup cannot hold
// replaced, the markup characters escaped.
#include "base/markup_text.h"

#include <gtest/gtest.h>

#include <string>

namespace logtaly {
namespace {

TEST(MarkupText, OnlyPrintableUtf8IsKept) {
  const std::string R = "\xEF\xBF\xBD";  // U+FFFD
  struct Case {
    std::string text;
    std::string printable;
  };
  for (const Case& c : {
           Case{"Caf\xC3\xA9 \xE2\x98\xBA \xF0\x9F\x98\x80",
                "Caf\xC3\xA9 \xE2\x98\xBA \xF0\x9F\x98\x80"},
           Case{"a\x07z\x7F", "a" + R + "z" + R},  // control characters, DEL
           Case{"\xC2\x85", R},                    // a C1 control
           Case{"\xFF\xC3", R + R},                // stray bytes, a sequence cut short
           Case{"\xE0\x80\xAF", R},                // an overlong "/"
           Case{"\xED\xA0\x80", R},                // a surrogate
           Case{"\xEF\xBF\xBE", R},                // U+FFFE
           Case{"\xF4\x90\x80\x80", R},            // past U+10FFFF
       }) {
    EXPECT_EQ(printableUtf8(c.text), c.printable) << c.text;
  }
}

TEST(MarkupText, MarkupCharactersAreEscaped) {
  std::string out;
  appendEscaped(out, "<a href=\"x\">Tom & Jerry's</a>");
  EXPECT_EQ(out, "&lt;a href=&quot;x&quot;&gt;Tom &amp; Jerry&#39;s&lt;/a&gt;");
}

}  // namespace
}  // namespace logtaly
