// SPDX-License-Identifier: MIT
// The ANSI art file: text and escapes line by line, pauses and blanks left
// out, control bytes made harmless, and the SAUCE record at the end.
#include "view/ansi_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/string_output.h"

namespace logtaly {
namespace {

using testing::StringOutput;

struct Art {
  std::string body;   // before the 0x1A
  std::string sauce;  // the 128 bytes after it
};

Art artOf(const std::vector<std::string>& lines, SauceFields fields = {}) {
  StringOutput out;
  AnsiWriter writer(out);
  for (const std::string& line : lines) EXPECT_TRUE(writer.textLine(line));
  writer.finish(fields);
  Art art;
  if (out.text.size() < 129 || out.text[out.text.size() - 129] != '\x1a') {
    ADD_FAILURE() << "no end-of-file byte and SAUCE record";
    return art;
  }
  art.body = out.text.substr(0, out.text.size() - 129);
  art.sauce = out.text.substr(out.text.size() - 128);
  return art;
}

unsigned littleEndian(const std::string& record, std::size_t at, int bytes) {
  unsigned value = 0;
  for (int i = bytes - 1; i >= 0; --i) {
    value = value * 256 + static_cast<unsigned char>(record[at + static_cast<std::size_t>(i)]);
  }
  return value;
}

TEST(AnsiWriter, LinesAndEscapes) {
  struct Case {
    std::vector<std::string> lines;
    std::string body;
  };
  for (const Case& c : {
           Case{{}, ""},
           Case{{"Hi", ""}, "Hi\r\n\r\n"},
           Case{{"@0F@Hi"}, "\x1b[1mHi\r\n\x1b[0m"},
           // A line starts from the reset state.
           Case{{"@0F@a", "b"}, "\x1b[1ma\r\n\x1b[0;1mb\r\n\x1b[0m"},
           Case{{"@0F@a", "@07@b"}, "\x1b[1ma\r\n\x1b[0mb\r\n"},
           Case{{"@0C@a@0C@b@04@c@CF@d"}, "\x1b[1;31mab\x1b[0;31mc\x1b[1;5;37;41md\r\n\x1b[0m"},
           Case{{"@1E@x@07@y"}, "\x1b[1;33;44mx\x1b[0my\r\n"},
           // The screen clear, wherever it stands.
           Case{{"@CLS@@0F@x"}, "\x1b[2J\x1b[H\x1b[1mx\r\n\x1b[0m"},
           Case{{"a@CLS@b"}, "a\x1b[2J\x1b[Hb\r\n"},
           // Blanks on black at the end of a line show nothing; others do.
           Case{{"Hi   "}, "Hi\r\n"},
           Case{{"   "}, "\r\n"},
           Case{{"@0F@Hi@07@  @0F@  "}, "\x1b[1mHi\r\n\x1b[0m"},
           Case{{"@1F@Hi  "}, "\x1b[1;44mHi  \r\n\x1b[0m"},
           // The top bit is a dark grey background in iCE mode: kept.
           Case{{"@87@x  "}, "\x1b[5mx  \r\n\x1b[0m"},
           Case{{" x"}, " x\r\n"},
           // A pause line is left out, its colours kept; a pause elsewhere is dropped.
           Case{{"a", "@PAUSE@", "b"}, "a\r\nb\r\n"},
           Case{{"@0F@@PAUSE@  ", "b"}, "\x1b[1mb\r\n\x1b[0m"},
           Case{{"x@PAUSE@"}, "x\r\n"},
           Case{{"@PAUSE@x"}, "x\r\n"},
           Case{{"@CLS@@PAUSE@"}, "\x1b[2J\x1b[H\r\n"},
           // Codes that are none stay text.
           Case{{"@0f@@@0G@"}, "@0f@@@0G@\r\n"},
       }) {
    EXPECT_EQ(artOf(c.lines).body, c.body) << (c.lines.empty() ? "" : c.lines.front());
  }
}

// A line that fills the 80 columns (or twice 80) has wrapped the cursor
// already and ends without CR LF; one column less, or more, ends as usual.
// The columns count from a screen clear in the line.
TEST(AnsiWriter, ALineThatFillsTheWidthEndsWithoutCrLf) {
  // The SAUCE record's line count is the rows a renderer draws: a wrap at
  // the 80th column ends one, and so does a CR LF.
  const std::string w80(80, 'w');
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    std::string body;
    unsigned rows;
  };
  for (const Case& c : {
           Case{"80", {w80, "b"}, w80 + "b\r\n", 2},
           Case{"79", {w80.substr(1), "b"}, w80.substr(1) + "\r\nb\r\n", 2},
           Case{"81", {w80 + "x", "b"}, w80 + "x\r\nb\r\n", 3},
           Case{"160", {w80 + w80, "b"}, w80 + w80 + "b\r\n", 3},
           Case{"80 coloured", {"@1F@" + w80}, "\x1b[1;44m" + w80 + "\x1b[0m", 1},
           // Blanks on black after the 80th do not count: they are left out.
           Case{"80 and blanks", {w80 + "   ", "b"}, w80 + "b\r\n", 2},
           Case{"79 and a blank", {w80.substr(1) + " ", "b"}, w80.substr(1) + "\r\nb\r\n", 2},
           Case{"80 after a clear", {"ab@CLS@" + w80, "b"}, "ab\x1b[2J\x1b[H" + w80 + "b\r\n", 2},
           Case{"80 before a clear", {w80 + "@CLS@", "b"}, w80 + "\x1b[2J\x1b[H\r\nb\r\n", 3},
       }) {
    const Art art = artOf(c.lines);
    EXPECT_EQ(art.body, c.body) << c.what;
    EXPECT_EQ(littleEndian(art.sauce, 98, 2), c.rows) << c.what;
  }
}

TEST(AnsiWriter, ControlBytesBecomeQuestionMarks) {
  const std::string hostile(
      "A\x1b[2JB\x1a"
      "C\x07"
      "D\x00"
      "E\x7F"
      "F\r\x0C\t\x01\xFF",
      19);
  const Art art = artOf({"@0C@" + hostile});
  EXPECT_EQ(art.body, "\x1b[1;31mA?[2JB?C?D?E?F????\xFF\r\n\x1b[0m");
}

TEST(AnsiWriter, SauceFieldsFromTheArt) {
  SauceFields fields;
  fields.title = "TODAY.BUL";
  fields.date = DateTime{2026, 1, 2, 0, 0, 0};
  const Art art = artOf({"one", "@PAUSE@", "two", "", "@0F@three"}, fields);
  EXPECT_EQ(art.sauce.substr(0, 7), "SAUCE00");
  EXPECT_EQ(art.sauce.substr(7, 9), "TODAY.BUL");
  EXPECT_EQ(art.sauce.substr(42, 20), std::string(20, ' '));  // not a Logtaly bulletin
  EXPECT_EQ(art.sauce.substr(62, 20), std::string(20, ' '));
  EXPECT_EQ(art.sauce.substr(82, 8), "20260102");
  EXPECT_EQ(littleEndian(art.sauce, 90, 4), art.body.size());
  EXPECT_EQ(littleEndian(art.sauce, 96, 2), 80u);
  EXPECT_EQ(littleEndian(art.sauce, 98, 2), 4u);  // the pause line is not one
  EXPECT_EQ(art.sauce[105], 0);
}

TEST(AnsiWriter, AuthorAndGroupFromTheBulletinHeader) {
  const std::string shade(10, '\xB1');
  SauceFields fields;
  fields.iceColours = true;
  const Art art = artOf(
      {"@CLS@@0F@\xDA\xC4 box", "@0F@\xB3" + shade + " Night Owl BBS " + shade + "\xB3",
       "@0F@\xC0\xC4 box",
       "   @0F@@09@Y@0B@0@07@U@08@R @09@S@0B@Y@07@S@08@0P: @09@A Very Long Sysop Name Indeed   "},
      fields);
  EXPECT_EQ(art.sauce.substr(42, 20), "A Very Long Sysop Na");
  EXPECT_EQ(art.sauce.substr(62, 20), "Night Owl BBS       ");
  EXPECT_EQ(art.sauce[105], 1);
}

}  // namespace
}  // namespace logtaly
