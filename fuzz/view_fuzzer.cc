// SPDX-License-Identifier: MIT
// logtaly-view's writers over an arbitrary file (the first byte picks iCE
// colours): whatever the file holds, no byte of it may reach the output as a
// control character or as markup. The terminal view holds only glyphs, line
// ends, form feeds and its own escapes; the HTML page only its own tags (for
// a file that starts as a RIP file, its picture's too); the ANSI art only
// text, CR LF, its own escapes, one 0x1A and the SAUCE record, whose line
// count matches the art. The file is drawn as a RIPscrip terminal shows it
// (with a small limit of work, so the target stays quick): its SVG file holds
// only the picture's own tags and a well-formed PNG file of a bounded size.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "support/memory_files.h"
#include "support/string_output.h"
#include "view/ansi_writer.h"
#include "view/both_writers.h"
#include "view/html_writer.h"
#include "view/rip_picture.h"
#include "view/terminal_writer.h"
#include "view/view_file.h"

namespace {

using logtaly::fuzz::undefinedOutcome;

// Whether an escape of the viewers' own forms starts at `at`: ESC [ digits
// and semicolons, then m, H, J, K or D. Returns its length, or 0.
std::size_t ownEscapeAt(std::string_view text, std::size_t at) {
  if (at + 2 >= text.size() || text[at + 1] != '[') return 0;
  std::size_t end = at + 2;
  while (end < text.size() && ((text[end] >= '0' && text[end] <= '9') || text[end] == ';')) ++end;
  if (end == text.size()) return 0;
  const char final = text[end];
  return final == 'm' || final == 'H' || final == 'J' || final == 'K' || final == 'D' ? end + 1 - at
                                                                                      : 0;
}

void checkTerminal(std::string_view out) {
  for (std::size_t i = 0; i < out.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(out[i]);
    if (c == 0x1b) {
      const std::size_t length = ownEscapeAt(out, i);
      if (length == 0) undefinedOutcome("terminal: an escape that is not the viewer's");
      i += length - 1;
    } else if ((c < 0x20 && c != '\n' && c != '\f') || c == 0x7F) {
      undefinedOutcome("terminal: a control byte");
    }
  }
}

// The picture's markup: its own tags, printable text, the PNG file as its
// image. Returns where the markup ends.
std::size_t checkSvg(std::string_view svg) {
  const std::size_t end = svg.find("</svg>\n");
  if (!svg.starts_with("<svg ") || end == std::string_view::npos) undefinedOutcome("svg: no svg");
  static constexpr std::string_view TAGS[] = {"<svg ",  "<title>", "</title>", "<image ",
                                              "<rect ", "</rect>", "</svg>"};
  for (std::size_t i = 0; i < end; ++i) {
    const unsigned char c = static_cast<unsigned char>(svg[i]);
    if ((c < 0x20 && c != '\n') || c == 0x7F) undefinedOutcome("svg: a control byte");
    if (c != '<') continue;
    bool own = false;
    for (const std::string_view tag : TAGS) own = own || svg.substr(i).starts_with(tag);
    if (!own) undefinedOutcome("svg: markup that is not the picture's");
  }
  const std::string_view image = "href=\"data:image/png;base64,";
  const std::size_t data = svg.find(image);
  if (data == std::string_view::npos) undefinedOutcome("svg: no image");
  const std::size_t dataEnd = svg.find('"', data + image.size());
  // The PNG file's header, as base64 ("\x89PNG\r\n\x1a\n" and IHDR).
  if (!svg.substr(data + image.size()).starts_with("iVBORw0KGgoAAAANSUhEUgAAAoAAAAFeBAM")) {
    undefinedOutcome("svg: not a 640x350 PNG image of 16 colours");
  }
  // At most a few hundred kB, however the file draws.
  if (dataEnd - data > 200'000) undefinedOutcome("svg: an image too large");
  return end + 7;
}

void checkPage(std::string_view page) {
  const std::size_t body = page.find("<body>\n");
  if (body == std::string_view::npos) undefinedOutcome("html: no body");
  static constexpr std::string_view TAGS[] = {"<pre>",   "</pre>",  "<span class=\"",
                                              "</span>", "</body>", "</html>"};
  for (std::size_t i = body + 7; i < page.size(); ++i) {
    if (page.substr(i).starts_with("<svg ")) {
      i += checkSvg(page.substr(i)) - 1;
      continue;
    }
    const unsigned char c = static_cast<unsigned char>(page[i]);
    if ((c < 0x20 && c != '\n') || c == 0x7F) undefinedOutcome("html: a control byte");
    if (c != '<') continue;
    bool own = false;
    for (const std::string_view tag : TAGS) own = own || page.substr(i).starts_with(tag);
    if (!own) undefinedOutcome("html: markup that is not the viewer's");
  }
}

void checkArt(std::string_view art) {
  if (art.size() < 129 || art[art.size() - 129] != '\x1a') undefinedOutcome("ans: no 0x1A");
  const std::string_view body = art.substr(0, art.size() - 129);
  const std::string_view sauce = art.substr(art.size() - 128);
  if (!sauce.starts_with("SAUCE00")) undefinedOutcome("ans: no SAUCE record");
  // The rows as an 80-column renderer draws them: a CR LF ends one, and so
  // does a glyph in the last column (the cursor wraps); a screen clear starts
  // the columns again.
  long lines = 0;
  int column = 0;
  for (std::size_t i = 0; i < body.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(body[i]);
    if (c == '\r') {
      if (i + 1 == body.size() || body[i + 1] != '\n') undefinedOutcome("ans: a CR alone");
      ++lines;
      column = 0;
      ++i;
    } else if (c == 0x1b) {
      const std::size_t length = ownEscapeAt(body, i);
      if (length == 0) undefinedOutcome("ans: an escape that is not the viewer's");
      if (body.substr(i).starts_with("\x1b[2J")) column = 0;
      i += length - 1;
    } else if (c < 0x20 || c == 0x7F) {
      undefinedOutcome("ans: a control byte");
    } else if (++column == 80) {
      ++lines;
      column = 0;
    }
  }
  if (lines > 65535) lines = 65535;
  const long recorded =
      static_cast<unsigned char>(sauce[98]) + 256L * static_cast<unsigned char>(sauce[99]);
  if (recorded != lines) undefinedOutcome("ans: the line count is not the art's");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace logtaly;
  if (size == 0) return 0;
  const bool ice = (data[0] & 1) != 0;
  MemoryFileSystem files;
  files.files["F"] = std::string(fuzz::asText(data + 1, size - 1));

  testing::StringOutput terminalOut;
  TerminalViewOptions options;
  options.iceColours = ice;
  TerminalWriter terminal(terminalOut, options);
  terminal.startFile();
  viewFile(*files.openForReading("F"), terminal);
  terminal.finish();
  checkTerminal(terminalOut.text);

  // The page as the program makes it: a RIP file's with its picture.
  constexpr long FUZZ_WORK_LIMIT = 20L * RIP_SCREEN_WIDTH * RIP_SCREEN_HEIGHT;
  testing::StringOutput pageOut;
  HtmlWriter page(pageOut, ice);
  const std::unique_ptr<InputFile> pageFile = files.openForReading("F");
  if (startsWithRipCommandLine(*pageFile)) {
    RipPicture picture(ice, FUZZ_WORK_LIMIT);
    BothWriters both(page, picture.writer());
    page.begin("F", true);
    viewFile(*pageFile, both);
    page.finish(picture.svg("F", SvgForm::Element));
  } else {
    page.begin("F");
    viewFile(*pageFile, page);
    page.finish();
  }
  checkPage(pageOut.text);

  RipPicture picture(ice, FUZZ_WORK_LIMIT);
  viewFile(*files.openForReading("F"), picture.writer());
  const std::string svg = picture.svg("F", SvgForm::Document);
  const std::string_view declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  if (!svg.starts_with(declaration)) undefinedOutcome("svg: no declaration");
  if (checkSvg(std::string_view(svg).substr(declaration.size())) + declaration.size() !=
      svg.size()) {
    undefinedOutcome("svg: something after the picture");
  }
  for (const std::string& line : picture.notDrawnLines("F", true)) {
    for (const char c : line) {
      const unsigned char byte = static_cast<unsigned char>(c);
      if (byte < 0x20 || byte >= 0x7F) undefinedOutcome("verbose: a byte that is not ASCII text");
    }
  }

  testing::StringOutput artOut;
  AnsiWriter art(artOut);
  viewFile(*files.openForReading("F"), art);
  SauceFields fields;
  fields.iceColours = ice;
  art.finish(fields);
  checkArt(artOut.text);
  return 0;
}
