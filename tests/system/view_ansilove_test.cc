// SPDX-License-Identifier: MIT
// The ANSI art export read by a renderer nobody here wrote: ansilove draws
// the exported files (8x16 pixel cells), and chosen cells of its picture must
// show the VGA colours the bulletin asks for; ansilove must read the SAUCE
// record as written. Also the export of a bulletin with hostile bytes in a
// caller's name.
//
// With LOGTALY_DOCS_PICTURE set to a file name, the picture of the example
// bulletin is copied there (that is how docs/example-bulletin.png is made).
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/png_image.h"
#include "view/view_test_util.h"

namespace logtaly {
namespace {

using testing::TempDir;
using testing::VGA;

constexpr int CELL_WIDTH = 8;
constexpr int CELL_HEIGHT = 16;

class Ansilove : public ::testing::Test {
 protected:
  void SetUp() override {
    ansilove_ = testing::findOnPath("ansilove");
    if (ansilove_.empty()) GTEST_SKIP() << "ansilove is not installed";
  }

  // Exports `file` in `work` as ANSI art; the .ANS file's path.
  std::string exportArt(const TempDir& work, const std::string& file, bool ice) {
    std::vector<std::string> arguments = {"--ans", file};
    if (ice) arguments.insert(arguments.begin(), "--ice");
    const testing::ViewResult result = testing::runView(work.path(), arguments);
    EXPECT_EQ(result.status, 0) << result.errors;
    const std::string name = file + (ice ? ".ICE.ANS" : ".ANS");
    work.write(name, result.output);
    return work.file(name);
  }

  // ansilove's picture of `art`, drawn with `options` (such as "-i").
  testing::PngImage draw(const std::string& art, const std::vector<std::string>& options = {}) {
    std::vector<std::string> arguments = {ansilove_, "-q"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    const std::string png = art + ".png";
    arguments.insert(arguments.end(), {"-o", png, art});
    testing::runQuietly(arguments);
    return testing::readPng(png);
  }

  // The SAUCE fields as `ansilove -s` prints them ("Tinfo2" to "33").
  std::map<std::string, std::string> sauceFields(const std::string& art) {
    std::map<std::string, std::string> fields;
    const std::string text = testing::runQuietly({ansilove_, "-s", art}).output;
    std::size_t start = 0;
    while (start < text.size()) {
      std::size_t end = text.find('\n', start);
      if (end == std::string::npos) end = text.size();
      const std::string line = text.substr(start, end - start);
      const std::size_t colon = line.find(": ");
      if (colon != std::string::npos) fields[line.substr(0, colon)] = line.substr(colon + 2);
      start = end + 1;
    }
    return fields;
  }

  std::string ansilove_;
};

// The colours found in the cell at (row, column), counting from 1.
std::set<std::uint32_t> cellColours(const testing::PngImage& image, int row, int column) {
  std::set<std::uint32_t> colours;
  for (int y = (row - 1) * CELL_HEIGHT; y < row * CELL_HEIGHT && y < image.height; ++y) {
    for (int x = (column - 1) * CELL_WIDTH; x < column * CELL_WIDTH && x < image.width; ++x) {
      colours.insert(image.at(x, y));
    }
  }
  return colours;
}

struct CellCheck {
  int row, column;
  int foreground, background;  // VGA colour numbers
};

// Checks that each cell shows exactly its two colours; returns how many did not.
int wrongCells(const testing::PngImage& image, const std::vector<CellCheck>& checks) {
  int wrong = 0;
  for (const CellCheck& c : checks) {
    const std::set<std::uint32_t> expected = {VGA[static_cast<std::size_t>(c.foreground)],
                                              VGA[static_cast<std::size_t>(c.background)]};
    if (cellColours(image, c.row, c.column) != expected) {
      ++wrong;
      ADD_FAILURE() << "cell " << c.row << "," << c.column << " is not " << c.foreground << " on "
                    << c.background;
    }
  }
  return wrong;
}

// The bulletin's lines that the export keeps: all but the pause lines.
long exportedLines(const std::string& bulletin) {
  long lines = 0;
  for (std::size_t start = 0; start < bulletin.size();) {
    std::size_t end = bulletin.find("\r\n", start);
    if (end == std::string::npos) end = bulletin.size();
    if (bulletin.substr(start, end - start) != "@PAUSE@") ++lines;
    start = end + 2;
  }
  return lines;
}

TEST_F(Ansilove, ExampleBulletinCells) {
  TempDir work;
  ASSERT_TRUE(testing::makeExampleBulletin(work));
  for (const bool ice : {false, true}) {
    const std::string art = exportArt(work, "TODAY.BUL", ice);
    const testing::PngImage image =
        draw(art, ice ? std::vector<std::string>{"-i"} : std::vector<std::string>{});
    ASSERT_EQ(image.error, "");
    EXPECT_EQ(image.width, 80 * CELL_WIDTH);
    // Rows as written: the box, the name bar, the caller rows, the statistics.
    const std::vector<CellCheck> checks = {
        {1, 1, 15, 0},
        {1, 3, 5, 0},
        {1, 5, 13, 0},
        {1, 7, 7, 0},
        {1, 9, 8, 0},
        {1, 79, 15, 0},
        {2, 1, 15, 0},
        {2, 34, 15, 0},
        {3, 1, 15, 0},
        {4, 30, 9, 0},
        {4, 31, 11, 0},
        {7, 1, 5, 0},
        {7, 2, 5, 0},
        {7, 4, 13, 0},
        {11, 1, 7, 0},
        {11, 5, 15, 0},
        {11, 11, 12, 0},
        {11, 31, 13, 0},
        {11, 52, 10, 0},
        // The carrier-drop flag: white on red with the top bit.
        {11, 65, 15, ice ? 12 : 4},
        {11, 66, 10, 0},
        {11, 67, 8, 0},
        {19, 30, 14, 0},
        {20, 2, 5, 0},
        {20, 25, 15, 0},
    };
    const int wrong = wrongCells(image, checks);
    std::cout << (ice ? "iCE: " : "") << checks.size() << " cells checked, " << wrong << " wrong\n";
    EXPECT_EQ(wrong, 0);

    const std::map<std::string, std::string> sauce = sauceFields(art);
    const long lines = exportedLines(work.read("TODAY.BUL"));
    EXPECT_EQ(sauce.at("Id"), "SAUCE v00");
    EXPECT_EQ(sauce.at("Title"), "TODAY.BUL" + std::string(26, ' '));
    EXPECT_EQ(sauce.at("Author"), "Sam Sysop" + std::string(11, ' '));
    EXPECT_EQ(sauce.at("Group"), "The Sample BBS" + std::string(6, ' '));
    EXPECT_EQ(sauce.at("Datatype"), "1");
    EXPECT_EQ(sauce.at("Filetype"), "1");
    EXPECT_EQ(sauce.at("Tinfo1"), "80");
    EXPECT_EQ(sauce.at("Tinfo2"), std::to_string(lines));
    // ansilove prints the flags only when some are set.
    EXPECT_EQ(sauce.count("Flags") ? sauce.at("Flags") : "none", ice ? "0b00000001" : "none");
    EXPECT_EQ(sauce.at("Tinfos"), "IBM VGA");
    EXPECT_EQ(sauce.at("Date").size(), 8u);
    for (const auto& [name, value] : sauce) std::cout << "  " << name << ": " << value << "\n";
    // The picture ends with the last line that shows something (the rule
    // under the credit line; an empty line follows it).
    EXPECT_EQ(image.height, (lines - 1) * CELL_HEIGHT);

    const char* docs = std::getenv("LOGTALY_DOCS_PICTURE");
    if (!ice && docs != nullptr && *docs != '\0') {
      std::ofstream(docs, std::ios::binary) << testing::readFile(art + ".png");
    }
  }
}

TEST_F(Ansilove, TheSauceIceFlagIsRead) {
  TempDir work;
  ASSERT_TRUE(testing::makeExampleBulletin(work));
  // With -S ansilove takes its options from the record: the flag alone must
  // turn the red flag cell light red.
  const testing::PngImage fromSauce = draw(exportArt(work, "TODAY.BUL", true), {"-S"});
  const testing::PngImage plain = draw(exportArt(work, "TODAY.BUL", false), {"-S"});
  EXPECT_EQ(wrongCells(fromSauce, {{11, 65, 15, 12}}), 0);
  EXPECT_EQ(wrongCells(plain, {{11, 65, 15, 4}}), 0);
}

// Every attribute: a row per background, a left-half block in each of the
// sixteen foregrounds, so each cell shows its foreground on the left half and
// its background on the right.
TEST_F(Ansilove, EveryAttribute) {
  const char* digits = "0123456789ABCDEF";
  std::string file;
  for (int background = 0; background < 16; ++background) {
    for (int foreground = 0; foreground < 16; ++foreground) {
      file += std::string("@") + digits[background] + digits[foreground] + "@\xDD";
    }
    file += "\r\n";
  }
  TempDir work;
  work.write("EVERY.BUL", file);
  for (const bool ice : {false, true}) {
    const testing::PngImage image =
        draw(exportArt(work, "EVERY.BUL", ice),
             ice ? std::vector<std::string>{"-i"} : std::vector<std::string>{});
    ASSERT_EQ(image.error, "");
    int checked = 0, wrong = 0;
    for (int background = 0; background < 16; ++background) {
      for (int foreground = 0; foreground < 16; ++foreground) {
        const int row = background + 1, column = foreground + 1;
        // Without iCE colours the top bit blinks: the picture shows the dim background.
        const std::uint32_t back = VGA[static_cast<std::size_t>(ice ? background : background & 7)];
        const std::uint32_t fore = VGA[static_cast<std::size_t>(foreground)];
        bool right = true;
        for (int y = (row - 1) * CELL_HEIGHT; y < row * CELL_HEIGHT; ++y) {
          for (int x = 0; x < CELL_WIDTH; ++x) {
            const std::uint32_t pixel = image.at((column - 1) * CELL_WIDTH + x, y);
            if (pixel != (x < CELL_WIDTH / 2 ? fore : back)) right = false;
          }
        }
        ++checked;
        if (!right) {
          ++wrong;
          ADD_FAILURE() << "attribute " << background << "/" << foreground
                        << (ice ? " with iCE" : "");
        }
      }
    }
    std::cout << (ice ? "iCE: " : "") << "every attribute: " << checked << " cells checked, "
              << wrong << " wrong\n";
    EXPECT_EQ(wrong, 0);
  }
}

// Lines that fill the 80 columns take one row each in ansilove's picture:
// 16 pixels a line, the lines of 80 and 160 columns and those around them.
TEST_F(Ansilove, LinesOfEightyColumnsTakeOneRowEach) {
  const std::string w80(80, '\xDB');
  struct Case {
    const char* what;
    std::string file;
    int rows;
  };
  for (const Case& c : {
           Case{"80 columns", "@1F@" + w80 + "\r\n@0E@next\r\n", 2},
           Case{"80 columns, three lines",
                "@0C@" + w80 + "\r\n@0A@" + w80 + "\r\n@09@" + w80 + "\r\n@0E@end\r\n", 4},
           Case{"160 columns", "@0C@" + w80 + w80 + "\r\n@0E@next\r\n", 3},
           Case{"79 columns", "@0C@" + w80.substr(1) + "\r\n@0E@next\r\n", 2},
       }) {
    TempDir work;
    work.write("WIDE.BUL", c.file);
    const testing::PngImage image = draw(exportArt(work, "WIDE.BUL", false));
    ASSERT_EQ(image.error, "") << c.what;
    std::cout << c.what << ": " << image.width << "x" << image.height << " pixels\n";
    EXPECT_EQ(image.height, c.rows * CELL_HEIGHT) << c.what;
    // The last line stands in the last row, in its colour (yellow on black).
    const std::set<std::uint32_t> last = cellColours(image, c.rows, 1);
    EXPECT_TRUE(last.count(VGA[14]) == 1 && last.count(VGA[0]) == 1) << c.what;
  }
}

TEST_F(Ansilove, HostileBytesInACallerName) {
  TempDir work;
  ASSERT_TRUE(testing::makeExampleBulletin(work));
  const std::string hostile(
      "EV\x1b[31mIL\x1aN\x07"
      "A\x00ME",
      16);
  work.write("ACTIVITY.LOG",
             "BBS up at 08:00                                         12/20/95\r\n"
             "14:02 " +
                 hostile +
                 " [Level 10] - ANYTOWN, ST at 2400 baud 12/20/95\r\n"
                 "14:20 Off by carrier loss.  Time logged: 18 minutes\r\n");
  ASSERT_EQ(testing::runLogtaly(work.path(), {}).status, 0);
  // Logtaly writes such a name with "?" in place of its control bytes; a
  // bulletin made elsewhere, or edited by hand, may still hold them raw.
  std::string bulletin = work.read("TODAY.BUL");
  const std::size_t cleaned = bulletin.find("EV?[31mIL?N?A?ME");
  ASSERT_NE(cleaned, std::string::npos);
  bulletin.replace(cleaned, hostile.size(), hostile);
  work.write("TODAY.BUL", bulletin);

  const std::string art = testing::readFile(exportArt(work, "TODAY.BUL", false));
  ASSERT_GT(art.size(), 129u);
  const std::string body = art.substr(0, art.size() - 129);
  EXPECT_EQ(art[art.size() - 129], '\x1a');
  EXPECT_NE(body.find("EV?[31mIL?N?A?ME"), std::string::npos);
  // Nothing but the escapes of colours and the screen clear, and CR LF.
  for (std::size_t i = 0; i < body.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(body[i]);
    if (c == '\r') {
      EXPECT_EQ(body[i + 1], '\n') << i;
    } else if (c == '\n') {
      EXPECT_EQ(body[i - 1], '\r') << i;
    } else if (c == 0x1b) {
      const std::size_t end = body.find_first_not_of("0123456789;", i + 2);
      ASSERT_NE(end, std::string::npos);
      EXPECT_EQ(body[i + 1], '[') << i;
      EXPECT_TRUE(body[end] == 'm' || body.compare(i, 4, "\x1b[2J") == 0 ||
                  body.compare(i, 3, "\x1b[H") == 0)
          << i;
    } else {
      EXPECT_TRUE(c >= 0x20 && c != 0x7F) << "control byte " << int(c) << " at " << i;
    }
  }
  // ansilove reads the whole art and the record behind it.
  std::map<std::string, std::string> sauce = sauceFields(work.file("TODAY.BUL.ANS"));
  EXPECT_EQ(sauce["Tinfo2"], std::to_string(exportedLines(work.read("TODAY.BUL"))));
  EXPECT_EQ(sauce["Author"], "Sam Sysop" + std::string(11, ' '));
}

}  // namespace
}  // namespace logtaly
