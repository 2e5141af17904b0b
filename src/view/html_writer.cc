// SPDX-License-Identifier: MIT
#include "view/html_writer.h"

#include <algorithm>
#include <array>

#include "base/cp437.h"
#include "base/markup_text.h"
#include "view/pc_colours.h"

namespace logtaly {

namespace {

constexpr int SCREEN_COLUMNS = 80;
constexpr std::size_t SEND_SIZE = 32 * 1024;

constexpr const char* PAGE_START =
    "<!DOCTYPE html>\n"
    "<html lang=\"en\">\n"
    "<head>\n"
    "<meta charset=\"utf-8\">\n"
    // Nothing but the page's own style may load or run, whatever a file holds.
    "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
    "style-src 'unsafe-inline'";
// A picture's image is its own, in the page.
constexpr const char* PICTURE_POLICY = "; img-src data:";
constexpr const char* POLICY_END =
    "\">\n"
    "<meta name=\"viewport\" content=\"width=device-width\">\n"
    "<title>";
// One block per screen; the line height is the font size, so the rows of box
// characters touch.
constexpr const char* STYLE_START =
    "</title>\n"
    "<style>\n"
    "body{margin:16px;background:#202020}\n"
    "pre{margin:0 0 16px;padding:0;width:80ch;background:#000000;color:#AAAAAA;"
    "font-family:monospace;font-size:16px;line-height:1;overflow:hidden}\n"
    ".k{animation:k 1s step-end infinite}\n"
    "@keyframes k{50%{color:transparent}}\n"
    "@media (prefers-reduced-motion:reduce){.k{animation:none}}\n"
    ".more{color:#000000;background:#AAAAAA}\n";
// The picture, written after the text, stands above it, at its own size.
constexpr const char* PICTURE_STYLE =
    "body{display:flex;flex-direction:column;align-items:flex-start}\n"
    "svg.rip{order:-1;flex:none;margin:0 0 16px}\n";
constexpr const char* STYLE_END =
    "</style>\n"
    "</head>\n"
    "<body>\n";
constexpr const char* PAGE_END = "</body>\n</html>\n";
// The line feed after the tag is dropped by the parser, so a screen that
// starts with an empty line keeps it.
constexpr const char* BLOCK_START = "<pre>\n";
constexpr const char* BLOCK_END = "</pre>\n";
constexpr const char* MORE_LINE = "<span class=\"more\">-- more --</span>\n";

constexpr char HEX_DIGITS[] = "0123456789ABCDEF";

void appendColour(std::string& out, std::uint32_t rgb) {
  out += '#';
  for (int shift = 20; shift >= 0; shift -= 4) out += HEX_DIGITS[(rgb >> shift) & 0xF];
}

// One class per colour: f0-fF foreground, b0-bF background.
std::string colourClasses() {
  std::string css;
  for (int colour = 0; colour < 16; ++colour) {
    css += ".f";
    css += HEX_DIGITS[colour];
    css += "{color:";
    appendColour(css, VGA_PALETTE[colour]);
    css += "}.b";
    css += HEX_DIGITS[colour];
    css += "{background:";
    appendColour(css, VGA_PALETTE[colour]);
    css += "}\n";
  }
  return css;
}

// What each byte of the file becomes in the page: printable ASCII as it is
// (the five HTML specials escaped), every other byte its CP437 glyph. A byte
// that stays itself is "plain": a run of them is copied at once.
struct PageGlyphs {
  std::array<std::string, 256> text;
  std::array<bool, 256> plain{};
};

const PageGlyphs& pageGlyphs() {
  static const PageGlyphs glyphs = [] {
    PageGlyphs table;
    for (int b = 0; b < 256; ++b) {
      const unsigned char byte = static_cast<unsigned char>(b);
      if (byte >= 0x20 && byte < 0x7F) {
        appendEscaped(table.text[byte], static_cast<char>(byte));
      } else {
        table.text[byte] = cp437ToUtf8(byte);
      }
      table.plain[byte] = table.text[byte] == std::string(1, static_cast<char>(byte));
    }
    return table;
  }();
  return glyphs;
}

// The opening tag of the <span> of `attribute`: its classes; empty for the
// block's own colours.
std::string spanTagOf(unsigned char attribute, bool iceColours) {
  std::string tag;
  const int foreground = foregroundOf(attribute);
  int background = backgroundOf(attribute);
  const bool blink = background >= 8 && !iceColours;
  if (blink) background &= 7;
  if (foreground == 7 && background == 0 && !blink) return tag;  // the block's own colours
  tag += "<span class=\"";
  const char* separator = "";
  if (foreground != 7) {
    tag += 'f';
    tag += HEX_DIGITS[foreground];
    separator = " ";
  }
  if (background != 0) {
    tag += separator;
    tag += 'b';
    tag += HEX_DIGITS[background];
    separator = " ";
  }
  if (blink) {
    tag += separator;
    tag += 'k';
  }
  tag += "\">";
  return tag;
}

}  // namespace

void HtmlWriter::begin(std::string_view title, bool withPicture) {
  pending_ += PAGE_START;
  if (withPicture) pending_ += PICTURE_POLICY;
  pending_ += POLICY_END;
  for (const char c : title) appendEscaped(pending_, c);
  pending_ += STYLE_START;
  pending_ += colourClasses();
  if (withPicture) pending_ += PICTURE_STYLE;
  pending_ += STYLE_END;
  sendAll();
}

void HtmlWriter::openPage() {
  if (pageOpen_) return;
  pending_ += BLOCK_START;
  pageOpen_ = true;
  column_ = 0;
}

void HtmlWriter::closePage() {
  if (!pageOpen_) return;
  if (column_ > 0) endLine();
  pending_ += BLOCK_END;
  pageOpen_ = false;
  afterMore_ = false;
}

void HtmlWriter::openSpan() {
  const unsigned char attribute = attribute_;
  if (!spanTagMade_[attribute]) {
    spanTags_[attribute] = spanTagOf(attribute, iceColours_);
    spanTagMade_[attribute] = true;
  }
  const std::string& tag = spanTags_[attribute];
  if (tag.empty()) return;  // the block's own colours
  pending_ += tag;
  spanAttribute_ = attribute;
}

void HtmlWriter::closeSpan() {
  if (spanAttribute_ >= 0) pending_ += "</span>";
  spanAttribute_ = -1;
}

void HtmlWriter::putText(std::string_view text) {
  openPage();
  if (spanAttribute_ != attribute_) {
    closeSpan();
    openSpan();
  }
  afterMore_ = false;
  const PageGlyphs& glyphs = pageGlyphs();
  const char* next = text.data();
  const char* const end = next + text.size();
  while (next != end) {
    // The bytes that fit in the row; a full row goes on in the next one.
    if (column_ == SCREEN_COLUMNS) {
      pending_ += '\n';
      column_ = 0;
    }
    const std::size_t room = static_cast<std::size_t>(SCREEN_COLUMNS - column_);
    const char* const rowEnd = next + std::min(room, static_cast<std::size_t>(end - next));
    column_ += static_cast<int>(rowEnd - next);
    while (next != rowEnd) {
      const char* plainEnd = next;
      while (plainEnd != rowEnd && glyphs.plain[static_cast<unsigned char>(*plainEnd)]) ++plainEnd;
      pending_.append(next, static_cast<std::size_t>(plainEnd - next));
      next = plainEnd;
      if (next != rowEnd) pending_ += glyphs.text[static_cast<unsigned char>(*next++)];
    }
  }
}

void HtmlWriter::endLine() {
  openPage();
  closeSpan();
  pending_ += '\n';
  column_ = 0;
}

bool HtmlWriter::pause() {
  openPage();
  if (column_ > 0) endLine();
  closeSpan();
  pending_ += MORE_LINE;
  afterMore_ = true;
  return true;
}

void HtmlWriter::endTextLine() {
  // A line that ends in a pause has ended with its "-- more --" line.
  if (!afterMore_) endLine();
  afterMore_ = false;
  send();
}

void HtmlWriter::finish(std::string_view picture) {
  closePage();
  pending_ += picture;
  pending_ += PAGE_END;
  sendAll();
  out_.flush();
}

void HtmlWriter::send() {
  // Handed over in large pieces: the page of a long bulletin is written in
  // one pass without holding more than this.
  if (pending_.size() >= SEND_SIZE) sendAll();
}

void HtmlWriter::sendAll() {
  out_.write(pending_);
  pending_.clear();
}

}  // namespace logtaly
