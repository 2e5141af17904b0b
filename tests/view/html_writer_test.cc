// SPDX-License-Identifier: MIT
// The HTML page: its frame, the colour classes, the screen blocks, the pause
// marker and the escaping of every text.
#include "view/html_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/string_output.h"

namespace logtaly {
namespace {

using testing::StringOutput;

// Feeds bulletin lines to an HtmlWriter and compares the page it leaves in a StringOutput with the
// expected HTML. pageOf makes the calls in the order begin, one textLine per line, finish, and
// fails the test if a textLine returns false. blocksOf then cuts out the screen blocks, so that
// the cases on spans and clears need not spell out the head and style sheet. The writer carries
// the current colour from line to line, which is why the cases hold lists of lines.
std::string pageOf(const std::vector<std::string>& lines, bool ice = false,
                   const std::string& title = "T") {
  StringOutput out;
  HtmlWriter writer(out, ice);
  writer.begin(title);
  for (const std::string& line : lines) EXPECT_TRUE(writer.textLine(line));
  writer.finish();
  return out.text;
}

// The blocks of the page: what stands between <pre> and </pre>, the line
// feed after the tag left out.
std::vector<std::string> blocksOf(const std::string& page) {
  std::vector<std::string> blocks;
  for (std::size_t at = page.find("<pre>\n"); at != std::string::npos;
       at = page.find("<pre>\n", at)) {
    const std::size_t end = page.find("</pre>", at);
    // The 6 is the length of "<pre>\n": in "<pre>\nab\n</pre>" the tag is at 0 and the end at 9,
    // so substr(6, 3) gives "ab\n". The line feed before "</pre>" stays, so expected blocks end in
    // one. A block never closed runs to the end of the page and ends the loop, since a search from
    // npos finds nothing.
    blocks.push_back(page.substr(at + 6, end - at - 6));
    at = end;
  }
  return blocks;
}

// Overlapping matches count, as the search moves on by one character: "aa" stands twice in "aaa".
std::size_t count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++n;
  }
  return n;
}

TEST(HtmlWriter, PageFrame) {
  const std::string page = pageOf({"x"}, false, "A <b>&\"'");
  EXPECT_TRUE(
      page.starts_with("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"));
  EXPECT_NE(page.find("<title>A &lt;b&gt;&amp;&quot;&#39;</title>"), std::string::npos);
  EXPECT_TRUE(page.ends_with("</pre>\n</body>\n</html>\n"));
  // No script, nothing loaded from elsewhere.
  EXPECT_EQ(page.find("<script"), std::string::npos);
  EXPECT_EQ(page.find("src="), std::string::npos);
  EXPECT_EQ(page.find("href="), std::string::npos);
  EXPECT_EQ(page.find("url("), std::string::npos);
}

TEST(HtmlWriter, TheVgaPalette) {
  const std::string page = pageOf({});
  const char* COLOURS[16] = {"#000000", "#0000AA", "#00AA00", "#00AAAA", "#AA0000", "#AA00AA",
                             "#AA5500", "#AAAAAA", "#555555", "#5555FF", "#55FF55", "#55FFFF",
                             "#FF5555", "#FF55FF", "#FFFF55", "#FFFFFF"};
  const char* DIGITS = "0123456789ABCDEF";
  // The class digit is the colour's number in hexadecimal: for 12 the page must hold
  // ".fC{color:#FF5555}" and ".bC{background:#FF5555}".
  for (int c = 0; c < 16; ++c) {
    EXPECT_NE(page.find(std::string(".f") + DIGITS[c] + "{color:" + COLOURS[c] + "}"),
              std::string::npos)
        << c;
    EXPECT_NE(page.find(std::string(".b") + DIGITS[c] + "{background:" + COLOURS[c] + "}"),
              std::string::npos)
        << c;
  }
  // Rows one glyph cell high, 80 columns wide, on black in light grey.
  EXPECT_NE(page.find("width:80ch;background:#000000;color:#AAAAAA;"), std::string::npos);
  EXPECT_NE(page.find("font-size:16px;line-height:1;"), std::string::npos);
  EXPECT_NE(page.find(".k{animation:k 1s step-end infinite}"), std::string::npos);
}

// A span names only what differs from light grey on black (07): 1E gives "fE b1", 17 just "b1",
// and 07 no span. CF has the background digit C, binary 1100: without ice its top bit becomes the
// class k and 4 is left for the background, with ice all four bits give bC. A code that sets the
// colour already in use does not split a span.
TEST(HtmlWriter, SpansAndText) {
  struct Case {
    std::vector<std::string> lines;
    bool ice;
    std::string block;
  };
  for (const Case& c : {
           Case{{"plain"}, false, "plain\n"},
           Case{{""}, false, "\n"},
           Case{{"@0F@Hi"}, false, "<span class=\"fF\">Hi</span>\n"},
           Case{{"@1E@x@07@y"}, false, "<span class=\"fE b1\">x</span>y\n"},
           Case{{"@70@x"}, false, "<span class=\"f0 b7\">x</span>\n"},
           Case{{"@17@x"}, false, "<span class=\"b1\">x</span>\n"},
           // The top bit blinks, or is the fourth bit of the background.
           Case{{"@CF@C"}, false, "<span class=\"fF b4 k\">C</span>\n"},
           Case{{"@87@x"}, false, "<span class=\"k\">x</span>\n"},
           Case{{"@CF@C"}, true, "<span class=\"fF bC\">C</span>\n"},
           Case{{"@87@x"}, true, "<span class=\"b8\">x</span>\n"},
           // The colour carries on to the next line; a span never does.
           Case{
               {"@0C@a", "b"}, false, "<span class=\"fC\">a</span>\n<span class=\"fC\">b</span>\n"},
           Case{{"@0C@@0A@a@0A@b"}, false, "<span class=\"fA\">ab</span>\n"},
           // Every text escaped; glyphs for CP437.
           Case{{"<script>alert(1)</script> & \"q\""},
                false,
                "&lt;script&gt;alert(1)&lt;/script&gt; &amp; &quot;q&quot;\n"},
           Case{{std::string("\xDA\xC4\xB1\x01\x1b\x00\x7F", 7)}, false, "┌─▒☺← ⌂\n"},
           Case{{"@0g@"}, false, "@0g@\n"},
           // A long line goes on in the next row.
           Case{{std::string(85, 'x')},
                false,
                std::string(80, 'x') + "\n" + std::string(5, 'x') + "\n"},
           Case{{std::string(80, 'x')}, false, std::string(80, 'x') + "\n"},
           // The pause marker, a line of its own.
           Case{{"@PAUSE@"}, false, "<span class=\"more\">-- more --</span>\n"},
           Case{{"a@PAUSE@b"}, false, "a\n<span class=\"more\">-- more --</span>\nb\n"},
           Case{{"@0F@a@PAUSE@", "c"},
                false,
                "<span class=\"fF\">a</span>\n<span class=\"more\">-- more --</span>\n"
                "<span class=\"fF\">c</span>\n"},
       }) {
    const std::vector<std::string> blocks = blocksOf(pageOf(c.lines, c.ice));
    // Stops the test on any other count, as front() below needs a block.
    ASSERT_EQ(blocks.size(), 1u) << c.lines.front();
    EXPECT_EQ(blocks.front(), c.block) << c.lines.front();
  }
}

// A clear before anything is written leaves no empty block ahead of it, and a page without lines
// has no block. A line holding only the clear still takes a row, so the new block starts with a
// line feed.
TEST(HtmlWriter, ScreenClearStartsABlock) {
  struct Case {
    std::vector<std::string> lines;
    std::vector<std::string> blocks;
  };
  for (const Case& c : {
           Case{{}, {}},
           Case{{"@CLS@a", "b"}, {"a\nb\n"}},
           Case{{"@CLS@a", "@CLS@b"}, {"a\n", "b\n"}},
           Case{{"a@CLS@b"}, {"a\n", "b\n"}},
           Case{{"@CLS@", "x"}, {"\nx\n"}},
           Case{{"@0F@a@CLS@b"},
                {"<span class=\"fF\">a</span>\n", "<span class=\"fF\">b</span>\n"}},
       }) {
    // The message gives the size because front() would not be valid for the case without lines.
    EXPECT_EQ(blocksOf(pageOf(c.lines)), c.blocks) << c.lines.size();
  }
}

TEST(HtmlWriter, RipSummaryEscaped) {
  StringOutput out;
  HtmlWriter writer(out, false);
  writer.begin("t");
  RipCommands commands;
  commands.commands = 4;
  commands.buttons = {"<b>"};
  writer.ripCommands(commands);
  writer.textLine("@CLS@x");
  writer.finish();
  EXPECT_EQ(blocksOf(out.text),
            (std::vector<std::string>{"[RIPscrip: 4 commands; buttons: &lt;b&gt;]\n", "x\n"}));
  // Counted over the whole page, so that a raw label outside the blocks would be found too.
  EXPECT_EQ(count(out.text, "<b>"), 0u);
}

}  // namespace
}  // namespace logtaly
