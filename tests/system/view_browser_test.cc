// SPDX-License-Identifier: MIT
// The HTML page in a real browser: headless Chromium draws the page made from
// the example bulletin and from blocks of every colour, and the screenshot's
// pixels are counted per VGA colour; its DOM shows that a caller's name full
// of markup stayed text. The RIP file's picture, in the page and as an SVG
// file, shows each command at its pixels.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "support/png_image.h"
#include "view/rip_every_command.h"
#include "view/view_test_util.h"

namespace logtaly {
namespace {

using testing::TempDir;
using testing::VGA;

class Browser : public ::testing::Test {
 protected:
  void SetUp() override {
    chromium_ = testing::findOnPath("chromium");
    if (chromium_.empty()) GTEST_SKIP() << "chromium is not installed";
  }

  // The arguments every run gets: no network, no profile of its own kept.
  std::vector<std::string> command(const TempDir& profile) const {
    std::vector<std::string> arguments = {chromium_,
                                          "--headless",
                                          "--disable-gpu",
                                          "--disable-quic",
                                          "--no-first-run",
                                          "--disable-background-networking",
                                          "--disable-component-update",
                                          "--disable-sync",
                                          "--user-data-dir=" + profile.path(),
                                          "--hide-scrollbars",
                                          "--force-device-scale-factor=1"};
    if (::geteuid() == 0) arguments.push_back("--no-sandbox");
    return arguments;
  }

  testing::PngImage screenshot(const std::string& page) const {
    return screenshot(page, "900,900");
  }

  testing::PngImage screenshot(const std::string& page, const std::string& size) const {
    TempDir profile;
    std::vector<std::string> arguments = command(profile);
    const std::string png = profile.file("shot.png");
    arguments.insert(arguments.end(),
                     {"--window-size=" + size, "--screenshot=" + png, "file://" + page});
    testing::runQuietly(arguments);
    return testing::readPng(png);
  }

  std::string dom(const std::string& page) const {
    TempDir profile;
    std::vector<std::string> arguments = command(profile);
    arguments.insert(arguments.end(), {"--dump-dom", "file://" + page});
    return testing::runQuietly(arguments).output;
  }

  std::string chromium_;
};

// How many pixels of the screenshot have each VGA colour exactly.
std::array<long, 16> colourCounts(const testing::PngImage& image) {
  std::array<long, 16> counts{};
  for (const std::uint32_t pixel : image.pixels) {
    for (std::size_t c = 0; c < VGA.size(); ++c) {
      if (pixel == VGA[c]) ++counts[c];
    }
  }
  return counts;
}

std::string describe(const std::array<long, 16>& counts) {
  std::string text;
  for (std::size_t c = 0; c < counts.size(); ++c) {
    char line[48];
    std::snprintf(line, sizeof line, "%s#%06X %ld", c == 0 ? "" : ", ",
                  static_cast<unsigned>(VGA[c]), counts[c]);
    text += line;
  }
  return text;
}

// Writes the page logtaly-view makes of `file` in `work` as PAGE.html.
std::string pageOf(const TempDir& work, const std::string& file, bool ice) {
  std::vector<std::string> arguments = {"--html", file};
  if (ice) arguments.insert(arguments.begin(), "--ice");
  const testing::ViewResult result = testing::runView(work.path(), arguments);
  EXPECT_EQ(result.status, 0) << result.errors;
  const std::string name = ice ? "PAGE-ICE.html" : "PAGE.html";
  work.write(name, result.output);
  return work.file(name);
}

// Blocks of eight cells: every colour as full-block glyphs, then the dim
// backgrounds as blanks.
std::string everyColourFile() {
  const char* digits = "0123456789ABCDEF";
  std::string file;
  for (int c = 0; c < 16; ++c) {
    file += std::string("@0") + digits[c] + "@" + std::string(8, '\xDB') + "\r\n";
  }
  for (int c = 0; c < 8; ++c) file += std::string("@") + digits[c] + "0@        \r\n";
  return file;
}

// Blanks on the eight backgrounds with the top bit: blinking on a dim
// background, or bright ones with iCE colours.
std::string brightBackgroundFile() {
  std::string file;
  for (const char* code : {"@80@", "@90@", "@A0@", "@B0@", "@C0@", "@D0@", "@E0@", "@F0@"}) {
    file += std::string(code) + "        \r\n" + code + "        \r\n";
  }
  return file;
}

// A cell-sized area of a colour, as drawn; a little less than 8 cells of
// 16-pixel rows.
constexpr long EIGHT_CELLS = 8 * 8 * 12;

TEST_F(Browser, EveryColourOfThePalette) {
  TempDir work;
  work.write("COLOURS.BUL", everyColourFile());
  for (const bool ice : {false, true}) {
    const testing::PngImage image = screenshot(pageOf(work, "COLOURS.BUL", ice));
    ASSERT_EQ(image.error, "");
    const std::array<long, 16> counts = colourCounts(image);
    std::cout << (ice ? "iCE " : "") << "colour blocks: " << describe(counts) << "\n";
    for (std::size_t c = 0; c < counts.size(); ++c) {
      EXPECT_GE(counts[c], EIGHT_CELLS) << "colour " << c << (ice ? " with iCE" : "");
    }
  }
}

TEST_F(Browser, TheTopBitBlinksOrIsABrightBackground) {
  TempDir work;
  work.write("BRIGHT.BUL", brightBackgroundFile());
  for (const bool ice : {false, true}) {
    const testing::PngImage image = screenshot(pageOf(work, "BRIGHT.BUL", ice));
    ASSERT_EQ(image.error, "");
    const std::array<long, 16> counts = colourCounts(image);
    std::cout << (ice ? "iCE " : "") << "top-bit backgrounds: " << describe(counts) << "\n";
    for (std::size_t c = 1; c < 8; ++c) {
      // Blinking blanks show their dim background; with iCE the bright one.
      if (ice) {
        EXPECT_EQ(counts[c], 0) << "dim colour " << c << " with iCE";
        EXPECT_GE(counts[c + 8], 2 * EIGHT_CELLS) << "bright colour " << c + 8 << " with iCE";
      } else {
        EXPECT_GE(counts[c], 2 * EIGHT_CELLS) << "dim colour " << c;
        EXPECT_EQ(counts[c + 8], 0) << "bright colour " << c + 8;
      }
    }
    EXPECT_EQ(counts[8] > 0, ice) << "dark grey";
  }
}

TEST_F(Browser, ExampleBulletin) {
  TempDir work;
  ASSERT_TRUE(testing::makeExampleBulletin(work));
  const testing::PngImage plain = screenshot(pageOf(work, "TODAY.BUL", false));
  const testing::PngImage ice = screenshot(pageOf(work, "TODAY.BUL", true));
  ASSERT_EQ(plain.error, "");
  ASSERT_EQ(ice.error, "");
  const std::array<long, 16> plainCounts = colourCounts(plain);
  const std::array<long, 16> iceCounts = colourCounts(ice);
  std::cout << "example bulletin " << plain.width << "x" << plain.height << ": "
            << describe(plainCounts) << "\n";
  std::cout << "example bulletin, iCE: " << describe(iceCounts) << "\n";
  // Every colour the bulletin uses shows: the box and texts in white, the
  // magentas, greys, blues, greens, reds, brown and yellow.
  for (const int c : {2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}) {
    EXPECT_GT(plainCounts[static_cast<std::size_t>(c)], 0) << "colour " << c;
  }
  // The one flag cell with the top bit (white on red): a red cell, which
  // with iCE colours is light red instead. The rest is drawn the same.
  const long cell = 8 * 12;
  EXPECT_GE(plainCounts[4] - iceCounts[4], cell);
  EXPECT_GE(iceCounts[12] - plainCounts[12], cell);
}

TEST_F(Browser, MarkupInACallerNameIsText) {
  TempDir work;
  const std::string row = "@07@\xB3   @0F@14:02 @0C@<script>alert(1)</script>  @0D@ANYTOWN, ST\r\n";
  const std::string image =
      "@07@\xB3   @0F@14:03 @0C@<img src=x onerror=\"document.title='ran'\">\r\n";
  work.write("EVIL.BUL", "@CLS@" + row + image + "@PAUSE@\r\n");
  const std::string page = pageOf(work, "EVIL.BUL", false);
  const std::string tree = dom(page);
  ASSERT_NE(tree.find("<body>"), std::string::npos) << "no DOM from the browser";
  EXPECT_NE(tree.find("&lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos) << tree;
  EXPECT_NE(tree.find("&lt;img src=x onerror=\"document.title='ran'\"&gt;"), std::string::npos)
      << tree;
  EXPECT_EQ(tree.find("<script"), std::string::npos);
  EXPECT_EQ(tree.find("<img"), std::string::npos);
  EXPECT_NE(tree.find("<title>EVIL.BUL</title>"), std::string::npos);
  EXPECT_NE(tree.find("-- more --"), std::string::npos);
}

// The picture's pixels in a screenshot whose picture starts at (left, top).
void expectPicture(const testing::PngImage& image, const std::vector<testing::PicturePixel>& pixels,
                   int left, int top, const std::string& where) {
  for (const testing::PicturePixel& pixel : pixels) {
    char shown[8];
    std::snprintf(shown, sizeof shown, "%06X",
                  static_cast<unsigned>(image.at(left + pixel.x, top + pixel.y)));
    char wanted[8];
    std::snprintf(wanted, sizeof wanted, "%06X", static_cast<unsigned>(pixel.rgb));
    EXPECT_STREQ(shown, wanted) << where << ": " << pixel.what << " at (" << pixel.x << ", "
                                << pixel.y << ")";
  }
}

// The page's picture stands above its text at the body's margin, 16 pixels
// in; an SVG file of its own is drawn from the window's corner.
constexpr int PAGE_MARGIN = 16;

TEST_F(Browser, TheExampleRipFileDrawn) {
  TempDir work;
  ASSERT_TRUE(testing::makeExampleBulletin(work));
  const std::string ripFile = work.read("TODAY.RIP");
  const std::string start = "!|1U0Z0IGO1H0000<>";
  const std::size_t at = ripFile.find(start) + start.size();
  const std::vector<testing::PicturePixel> pixels = testing::preamblePixels(
      ripFile.substr(at, ripFile.find("<>", at) - at), work.read("TODAY.BUL"));

  const testing::PngImage page = screenshot(pageOf(work, "TODAY.RIP", false));
  ASSERT_EQ(page.error, "");
  expectPicture(page, pixels, PAGE_MARGIN, PAGE_MARGIN, "page");
  // The text follows below the picture: its first block's black, right of
  // the summary line, below the page's dark grey.
  EXPECT_EQ(page.at(PAGE_MARGIN + 700, PAGE_MARGIN + 350 + 16 + 8), 0x000000u);
  EXPECT_EQ(page.at(PAGE_MARGIN + 700, PAGE_MARGIN + 350 + 8), 0x202020u);

  const testing::ViewResult svg = testing::runView(work.path(), {"--svg", "TODAY.RIP"});
  ASSERT_EQ(svg.status, 0) << svg.errors;
  work.write("TODAY.svg", svg.output);
  const testing::PngImage file = screenshot(work.file("TODAY.svg"), "640,350");
  ASSERT_EQ(file.error, "");
  ASSERT_EQ(file.width, 640);
  expectPicture(file, pixels, 0, 0, "SVG file");
}

TEST_F(Browser, ATemplateOfEveryCommandDrawn) {
  TempDir work;
  ASSERT_TRUE(testing::makeExampleBulletin(work));
  work.write("LOGTALY.RIP", testing::everyCommandTemplate());
  ASSERT_EQ(testing::runLogtaly(work.path(), {}).status, 0);
  std::vector<testing::PicturePixel> pixels = testing::everyCommandPixels();
  pixels.push_back(testing::firstGlyphPixel(
      testing::topLineOf(work.read("TODAY.BUL"), testing::TEMPLATE_TEXT_ROWS), 0,
      testing::TEMPLATE_TEXT_TOP, 8));
  const testing::PngImage page = screenshot(pageOf(work, "TODAY.RIP", false));
  ASSERT_EQ(page.error, "");
  expectPicture(page, pixels, PAGE_MARGIN, PAGE_MARGIN, "page");
}

// A button labelled with markup: in the page's DOM its label and what it
// sends are text of the picture's tooltip, never an element.
TEST_F(Browser, MarkupInAButtonIsText) {
  TempDir work;
  work.write("EVIL.RIP",
             "!|1B0000020S9I020F000F080700020407000000|"
             "1U0A0A1E1E0000<><script>alert(1)</script><><img src=x onerror=alert(2)>\r\n"
             "@CLS@text\r\n");
  const std::string tree = dom(pageOf(work, "EVIL.RIP", false));
  ASSERT_NE(tree.find("<body>"), std::string::npos) << "no DOM from the browser";
  EXPECT_NE(tree.find("<title>&lt;script&gt;alert(1)&lt;/script&gt;: &lt;img src=x "
                      "onerror=alert(2)&gt;</title>"),
            std::string::npos)
      << tree;
  EXPECT_EQ(tree.find("<script"), std::string::npos);
  EXPECT_EQ(tree.find("<img"), std::string::npos);
  EXPECT_NE(tree.find("<image "), std::string::npos);
}

}  // namespace
}  // namespace logtaly
