// SPDX-License-Identifier: MIT
// The picture's files: the PNG file holds every pixel in its colour (read
// back through zlib, which did not write it), the compressor's stream
// inflates to its input whatever the input, and the SVG file carries the
// PNG and escapes every text of the RIP file.
#include "view/rip_picture.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <array>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "support/memory_files.h"
#include "support/png_image.h"
#include "support/test_support.h"
#include "view/rip/deflate.h"
#include "view/rip/ega_palette.h"
#include "view/rip/png_picture.h"
#include "view/rip_every_command.h"
#include "view/rip_test_util.h"
#include "view/view_file.h"
#include "view/view_test_util.h"

namespace logtaly {
namespace {

using testing::TempDir;

// zlib's uncompress reads the stream, its checksum included. It takes the room in `out` through
// `length` and gives back the bytes it wrote. The caller's size is the input's plus one: a stream
// that is a byte too long comes back longer and fails the comparison, a longer one fails with no
// room left, and the empty input still has a buffer.
std::string inflated(const std::string& stream, std::size_t size) {
  std::string out(size, '\0');
  uLongf length = static_cast<uLongf>(size);
  const int status =
      uncompress(reinterpret_cast<Bytef*>(out.data()), &length,
                 reinterpret_cast<const Bytef*>(stream.data()), static_cast<uLong>(stream.size()));
  EXPECT_EQ(status, Z_OK);
  out.resize(length);
  return out;
}

TEST(RipPicture, TheCompressedStreamInflatesToItsInput) {
  // A fixed seed gives the same bytes on every run, so a failure can be repeated.
  std::mt19937 random(7);
  // The first input stays empty: a stream of nothing must inflate too.
  std::vector<std::vector<std::uint8_t>> inputs(5);
  inputs[1].assign(300'000, 9);  // one long run
  for (int i = 0; i < 200'000; ++i) {
    inputs[2].push_back(static_cast<std::uint8_t>(random()));  // no repeats
    // 300 times the byte 17, then 21 bytes of 0 to 3, over and over. A run is longer than the 258
    // bytes deflate can copy in one match, so it has to be split.
    inputs[3].push_back(static_cast<std::uint8_t>(i % 321 < 300 ? 17 : random() % 4));
    // Seven random bytes, then fourteen that repeat after five: short matches at a small distance,
    // mixed with literals.
    inputs[4].push_back(static_cast<std::uint8_t>((i / 7) % 3 == 0 ? random() : i % 5));
  }
  for (const std::vector<std::uint8_t>& input : inputs) {
    const std::string stream = zlibCompress(input);
    EXPECT_EQ(inflated(stream, input.size() + 1), std::string(input.begin(), input.end()))
        << input.size() << " bytes";
  }
  // Runs and rows of a picture shrink to a small part.
  EXPECT_LT(zlibCompress(inputs[1]).size(), 3'000u);
  // The 21 odd bytes of a period hold two random bits each, about 3,300 bytes over the whole
  // input, so a working match search stays well under the 20,000 allowed here.
  EXPECT_LT(zlibCompress(inputs[3]).size(), inputs[3].size() / 10);
}

// The example's preamble, a palette change and every colour in a row.
std::string sampleFile() {
  // The palette change has to follow the "*", since a reset brings the default palette back. The
  // sixteen bars, ten pixels square along the bottom edge, make sure that no colour is missing
  // from the picture.
  std::string file =
      "!|1K|*|w05082C0Z11|1B0000020PVO040F000F080100000F07000000|Y00000100\r\n"
      "!|1U0E0AHB910000<><>|S0201|B0E0AH98Z|Y08000200\r\n"
      "!|a03" +
      testing::mega(36) + "\r\n";
  for (int colour = 0; colour < 16; ++colour) {
    file += "!|S01" + testing::mega(colour) + "|" +
            testing::rip("B", {colour * 10, 340, colour * 10 + 9, 349}) + "\r\n";
  }
  return file + "@1E@text\r\n";
}

TEST(RipPicture, ThePngFileHoldsEveryPixelInItsColour) {
  MemoryFileSystem files;
  files.files["F"] = sampleFile();
  RipScreen screen;
  RipPictureWriter writer(screen, false);
  viewFile(*files.openForReading("F"), writer);
  writer.finish();
  const RipRaster& raster = screen.picture();
  std::array<std::uint32_t, RIP_COLOURS> colours{};
  // The raster holds colour numbers, not RGB. They are looked up in the palette as it stands at
  // the end, so a palette change also recolours what was drawn before it.
  for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = egaColour(screen.palette()[i]);
  // 36 is 32 + 4, both red bits of an EGA colour: 0x55 + 0xAA = 0xFF.
  ASSERT_EQ(colours[3], 0xFF0000u);
  const std::string png = pngPicture(raster, colours, "Tod\xC3\xA4y");
  TempDir work;
  work.write("P.png", png);
  const testing::PngImage image = testing::readPng(work.file("P.png"));
  ASSERT_EQ(image.error, "");
  ASSERT_EQ(image.width, RIP_SCREEN_WIDTH);
  ASSERT_EQ(image.height, RIP_SCREEN_HEIGHT);
  std::set<std::uint32_t> shown;
  for (int y = 0; y < RIP_SCREEN_HEIGHT; ++y) {
    for (int x = 0; x < RIP_SCREEN_WIDTH; ++x) {
      // ASSERT stops at the first wrong pixel; EXPECT could print 224,000 failures.
      ASSERT_EQ(image.at(x, y), colours[raster.at(x, y)]) << x << ", " << y;
      shown.insert(image.at(x, y));
    }
  }
  EXPECT_EQ(shown.size(), 16u);
  // The five zero bytes end the keyword, give the compression flag and method as 0, and end an
  // empty language tag and an empty translated keyword. The title follows as plain UTF-8.
  EXPECT_NE(png.find(std::string("iTXtTitle") + std::string(5, '\0') + "Tod\xC3\xA4y"),
            std::string::npos);
  // A plain picture is small.
  EXPECT_LT(png.size(), 20'000u);
}

// Six bits go in per character and a byte comes out once eight are there. "TQ==" gives 19 and 16:
// 19 * 64 + 16 = 1232, and 1232 >> 4 = 77, "M". The four bits left at the "=" are padding and
// dropped.
std::string base64Decoded(std::string_view text) {
  const std::string digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  std::uint32_t group = 0;
  int bits = 0;
  for (const char c : text) {
    if (c == '=') break;
    group = (group << 6) | static_cast<std::uint32_t>(digits.find(c));
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>((group >> bits) & 0xFF);
    }
  }
  return out;
}

TEST(RipPicture, TheSvgFileCarriesThePngAndEscapesEveryText) {
  MemoryFileSystem files;
  // The button's label is a script element, and its host command holds both kinds of quote, an
  // ampersand and a control byte.
  files.files["F"] =
      "!|1B0000020S9I020F000F080700020407000000|"
      "1U0A0A1E1E0000<><script>alert(1)</script><>\"&'\x01\r\n";
  RipPicture picture(false);
  viewFile(*files.openForReading("F"), picture.writer());
  const std::string title = "A&B <b>\x07\xFF";
  const std::string svg = picture.svg(title, SvgForm::Document);
  EXPECT_TRUE(svg.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg "));
  EXPECT_TRUE(svg.ends_with("</svg>\n"));
  // XML has no place for the control byte 0x07, and 0xFF is not UTF-8, so each becomes U+FFFD.
  EXPECT_NE(svg.find("<title>A&amp;B &lt;b&gt;\xEF\xBF\xBD\xEF\xBF\xBD</title>"),
            std::string::npos);
  // Texts of the RIP file are read as code page 437 instead, where byte 0x01 is a smiling face,
  // U+263A.
  EXPECT_NE(svg.find("<title>&lt;script&gt;alert(1)&lt;/script&gt;: &quot;&amp;&#39;\xE2\x98\xBA"
                     "</title>"),
            std::string::npos)
      << svg.substr(svg.size() - 300);
  EXPECT_EQ(svg.find("<script"), std::string::npos);
  // Corners count as part of the button: 0A is 10 and 1E is 50, so 50 - 10 + 1 = 41 pixels.
  EXPECT_NE(svg.find("<rect x=\"10\" y=\"10\" width=\"41\" height=\"41\""), std::string::npos);
  // The image is the PNG file, whole.
  const std::string start = "href=\"data:image/png;base64,";
  const std::size_t at = svg.find(start) + start.size();
  const std::string data = svg.substr(at, svg.find('"', at) - at);
  // The PNG file holds the title as well, so it must be made with the same one to match byte for
  // byte.
  EXPECT_EQ(base64Decoded(data), picture.png(title));
  for (const char c : svg) {
    const unsigned char byte = static_cast<unsigned char>(c);
    ASSERT_TRUE(byte >= 0x20 || byte == '\n') << "control byte " << int{byte};
  }
  // An element goes inside another document, where an XML declaration may not stand.
  const std::string element = picture.svg("t", SvgForm::Element);
  EXPECT_TRUE(element.starts_with("<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"rip\""));
}

// The label Logtaly gave the report-for button of the built-in preamble.
std::string reportForLabel(const std::string& ripFile) {
  // The corners in this text, (35, 18) and (600, 53), pick out the button. It ends with the first
  // "<>", so the label starts right after it and runs to the next.
  const std::string start = "!|1U0Z0IGO1H0000<>";
  const std::size_t at = ripFile.find(start) + start.size();
  return ripFile.substr(at, ripFile.find("<>", at) - at);
}

void expectPixels(const testing::PngImage& image, const std::vector<testing::PicturePixel>& pixels,
                  int left, int top) {
  for (const testing::PicturePixel& pixel : pixels) {
    // Colours are compared as six hex digits, so that a failure prints them readably.
    char shown[8];
    std::snprintf(shown, sizeof shown, "%06X", image.at(left + pixel.x, top + pixel.y));
    char wanted[8];
    std::snprintf(wanted, sizeof wanted, "%06X", pixel.rgb);
    EXPECT_STREQ(shown, wanted) << pixel.what << " at (" << pixel.x << ", " << pixel.y << ")";
  }
}

// The view program writes the PNG file to its standard output. With --verbose its error output
// lists the commands left out, which do not make the run fail: the status is 0 either way.
testing::PngImage pictureOf(const TempDir& work, const std::string& file,
                            std::string* errors = nullptr) {
  const testing::ViewResult run = testing::runView(work.path(), {"--verbose", "--png", file});
  EXPECT_EQ(run.status, 0) << run.errors;
  if (errors != nullptr) *errors = run.errors;
  work.write("PICTURE.png", run.output);
  return testing::readPng(work.file("PICTURE.png"));
}

// The example's RIP file, with the built-in preamble and with a template
// that uses every command: each at its pixels in the PNG file.
TEST(RipPicture, TheExampleAndATemplateOfEveryCommand) {
  TempDir work;
  ASSERT_TRUE(testing::makeExampleBulletin(work));
  const std::string bulletin = work.read("TODAY.BUL");
  std::string errors;
  const testing::PngImage preamble = pictureOf(work, "TODAY.RIP", &errors);
  ASSERT_EQ(preamble.error, "");
  EXPECT_EQ(errors, "");
  expectPixels(preamble, testing::preamblePixels(reportForLabel(work.read("TODAY.RIP")), bulletin),
               0, 0);

  // The template has to be there before Logtaly runs again and writes TODAY.RIP anew.
  work.write("LOGTALY.RIP", testing::everyCommandTemplate());
  ASSERT_EQ(testing::runLogtaly(work.path(), {}).status, 0);
  const testing::PngImage everything = pictureOf(work, "TODAY.RIP", &errors);
  ASSERT_EQ(everything.error, "");
  std::vector<testing::PicturePixel> pixels = testing::everyCommandPixels();
  // This pixel depends on the bulletin's text, so it is worked out here and not in the fixed list.
  pixels.push_back(testing::firstGlyphPixel(
      testing::topLineOf(bulletin, testing::TEMPLATE_TEXT_ROWS), 0, testing::TEMPLATE_TEXT_TOP, 8));
  expectPixels(everything, pixels, 0, 0);
  EXPECT_EQ(errors,
            "logtaly-view: TODAY.RIP: line 8: 1U not drawn\n"
            "logtaly-view: TODAY.RIP: 1 RIPscrip command not drawn\n");
}

}  // namespace
}  // namespace logtaly
