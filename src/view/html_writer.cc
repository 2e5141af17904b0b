// SPDX-License-Identifier: MIT
#include "view/html_writer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "base/cp437.h"
#include "base/markup_text.h"
#include "view/pc_colours.h"

namespace logtaly {

namespace {

constexpr int SCREEN_COLUMNS = 80;
constexpr std::size_t SEND_SIZE = OutputBlock::SEND_SIZE;
// Room for what a line adds besides its bytes: the block's start, a <span>,
// the line's end, and the sixteen bytes a copy may write past its end.
constexpr std::size_t LINE_ROOM = 128;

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
constexpr std::string_view BLOCK_START = "<pre>\n";
constexpr const char* BLOCK_END = "</pre>\n";
// With its terminating zero: eight bytes, copied as one.
constexpr std::string_view SPAN_END = "</span>";
constexpr std::size_t SPAN_END_SLOT = SPAN_END.size() + 1;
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
// (the five HTML specials escaped), every other byte its CP437 glyph. Each
// is kept in an 8-byte slot, written whole and counted by its length: a
// byte costs the same whatever it becomes.
struct PageGlyph {
  char bytes[8];
  std::size_t length;
};
constexpr std::size_t GLYPH_SLOT = 8;

std::array<PageGlyph, 256> makePageGlyphs() {
  std::array<PageGlyph, 256> table{};
  for (int b = 0; b < 256; ++b) {
    const unsigned char byte = static_cast<unsigned char>(b);
    std::string text;
    if (byte >= 0x20 && byte < 0x7F) {
      appendEscaped(text, static_cast<char>(byte));
    } else {
      text = cp437ToUtf8(byte);
    }
    std::memcpy(table[byte].bytes, text.data(), std::min(text.size(), GLYPH_SLOT));
    table[byte].length = text.size();
  }
  return table;
}

// Made at the first use, then only looked up.
inline const std::array<PageGlyph, 256>& pageGlyphs() {
  static const std::array<PageGlyph, 256> glyphs = makePageGlyphs();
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
  pending_.append(PAGE_START);
  if (withPicture) pending_.append(PICTURE_POLICY);
  pending_.append(POLICY_END);
  std::string escapedTitle;
  for (const char c : title) appendEscaped(escapedTitle, c);
  pending_.append(escapedTitle);
  pending_.append(STYLE_START);
  pending_.append(colourClasses());
  if (withPicture) pending_.append(PICTURE_STYLE);
  pending_.append(STYLE_END);
  sendAll();
}

void HtmlWriter::openPage() {
  if (pageOpen_) return;
  pending_.append(BLOCK_START);
  pageOpen_ = true;
  column_ = 0;
}

void HtmlWriter::closePage() {
  if (!pageOpen_) return;
  if (column_ > 0) endLine();
  pending_.append(BLOCK_END);
  pageOpen_ = false;
  afterMore_ = false;
}

inline HtmlWriter::SpanTag& HtmlWriter::spanTag(unsigned char attribute) {
  SpanTag& tag = spanTags_[attribute];
  if (!tag.made) {
    const std::string text = spanTagOf(attribute, iceColours_);
    std::memcpy(tag.text, text.data(), text.size());
    tag.length = text.size();
    tag.attribute = text.empty() ? -1 : attribute;  // none for the block's own colours
    tag.made = true;
  }
  return tag;
}

void HtmlWriter::closeSpan() {
  if (spanAttribute_ < 0) return;
  pending_.append(SPAN_END);
  spanAttribute_ = -1;
}

inline char* HtmlWriter::switchSpan(char* out) {
  const SpanTag& tag = spanTag(attribute_);
  // The end tag and the tag as whole slots, each counted by its length.
  if (spanAttribute_ >= 0) {
    std::memcpy(out, SPAN_END.data(), SPAN_END_SLOT);
    out += SPAN_END.size();
  }
  std::memcpy(out, tag.text, TAG_SLOT);
  spanAttribute_ = tag.attribute;
  return out + tag.length;
}

inline char* HtmlWriter::startText(char* out, int& column) {
  if (!pageOpen_) {
    std::memcpy(out, BLOCK_START.data(), BLOCK_START.size());
    out += BLOCK_START.size();
    pageOpen_ = true;
    column = 0;
  }
  if (spanAttribute_ != attribute_) out = switchSpan(out);
  afterMore_ = false;
  return out;
}

void HtmlWriter::startText() {
  pending_.reserve(BLOCK_START.size() + SPAN_END_SLOT + TAG_SLOT);
  pending_.moveTo(startText(pending_.cursor(), column_));
}

bool HtmlWriter::textLine(std::string_view line) {
  const char* const start = line_.copy(line);
  const char* const end = start + line.size();
  // Each byte of the line makes at most eight of the page (a glyph and a
  // row's end; a code its tags, a pause its line), besides the line's own.
  pending_.reserve(line.size() * 8 + LINE_ROOM);
  const std::array<PageGlyph, 256>& glyphs = pageGlyphs();
  // The cursor and the column are kept here, and handed back to the
  // writer's own steps for a clear or a pause.
  // So are the attribute and the open <span>'s.
  char* out = pending_.cursor();
  int column = column_;
  unsigned char attribute = attribute_;
  int span = spanAttribute_;
  const char* next = start;
  bool textStarts = true;  // the next text byte starts a piece
  while (next != end) {
    if (*next == '@') {
      // A colour code, the most of them, read here; the others as any.
      if (const int colour = colourCodeAt(next, end); colour >= 0) {
        attribute = static_cast<unsigned char>(colour);
        next += 4;
        textStarts = true;
        continue;
      }
      LinePiece code;
      std::size_t length = 0;
      if (codeAt(line, static_cast<std::size_t>(next - start), code, length)) {
        next += length;
        textStarts = true;
        pending_.moveTo(out);
        column_ = column;
        attribute_ = attribute;
        spanAttribute_ = span;
        if (code.kind == PieceKind::ClearScreen) clearScreen();
        if (code.kind == PieceKind::Pause) pause();
        out = pending_.cursor();
        column = column_;
        span = spanAttribute_;
        continue;
      }
    }
    if (textStarts) {
      // What startText() does, on the values kept here.
      if (!pageOpen_) {
        std::memcpy(out, BLOCK_START.data(), BLOCK_START.size());
        out += BLOCK_START.size();
        pageOpen_ = true;
        column = 0;
      }
      if (span != attribute) {
        const SpanTag& tag = spanTag(attribute);
        if (span >= 0) {
          std::memcpy(out, SPAN_END.data(), SPAN_END_SLOT);
          out += SPAN_END.size();
        }
        std::memcpy(out, tag.text, TAG_SLOT);
        out += tag.length;
        span = tag.attribute;
      }
      afterMore_ = false;
      textStarts = false;
    }
    if (column == SCREEN_COLUMNS) {
      *out++ = '\n';
      column = 0;
    }
    // The plain bytes up to the row's end, sixteen at a time; then the
    // first byte that is not plain as its glyph. The line's end needs no
    // test: the "@" after it stop the copy there.
    const std::size_t limit = static_cast<std::size_t>(SCREEN_COLUMNS - column);
    std::size_t plain = 0;
    for (;;) {
      const std::uint32_t stops = copyPagePlain(next + plain, out + plain);
      if (stops != 0) {
        plain += static_cast<std::size_t>(std::countr_zero(stops));
        break;
      }
      plain += SCAN_BLOCK;
      if (plain >= limit) break;
    }
    plain = std::min(plain, limit);
    if (plain > 0) {
      next += plain;
      out += plain;
      column += static_cast<int>(plain);
      continue;
    }
    const PageGlyph& glyph = glyphs[static_cast<unsigned char>(*next++)];
    std::memcpy(out, glyph.bytes, GLYPH_SLOT);
    out += glyph.length;
    ++column;
  }
  pending_.moveTo(out);
  column_ = column;
  attribute_ = attribute;
  spanAttribute_ = span;
  endTextLine();
  return true;
}

void HtmlWriter::putText(std::string_view text) {
  startText();
  const std::array<PageGlyph, 256>& glyphs = pageGlyphs();
  // Each byte writes a whole slot and keeps at most six of it; a full row
  // adds its line feed.
  pending_.reserve(text.size() * 7 + GLYPH_SLOT);
  char* out = pending_.cursor();
  const unsigned char* next = reinterpret_cast<const unsigned char*>(text.data());
  const unsigned char* const end = next + text.size();
  int column = column_;
  while (next != end) {
    // The bytes that fit in the row; a full row goes on in the next one.
    if (column == SCREEN_COLUMNS) {
      *out++ = '\n';
      column = 0;
    }
    const std::size_t room = static_cast<std::size_t>(SCREEN_COLUMNS - column);
    const unsigned char* const rowEnd = next + std::min(room, static_cast<std::size_t>(end - next));
    column += static_cast<int>(rowEnd - next);
    for (; next != rowEnd; ++next) {
      const PageGlyph& glyph = glyphs[*next];
      std::memcpy(out, glyph.bytes, GLYPH_SLOT);
      out += glyph.length;
    }
  }
  column_ = column;
  pending_.moveTo(out);
}

void HtmlWriter::endLine() {
  openPage();
  closeSpan();
  pending_.push('\n');
  column_ = 0;
}

bool HtmlWriter::pause() {
  openPage();
  if (column_ > 0) endLine();
  closeSpan();
  pending_.append(MORE_LINE);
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
  pending_.append(picture);
  pending_.append(PAGE_END);
  sendAll();
  out_.flush();
}

void HtmlWriter::send() {
  // Handed over in large pieces: the page of a long bulletin is written in
  // one pass without holding more than this.
  if (pending_.size() >= SEND_SIZE) sendAll();
}

void HtmlWriter::sendAll() { pending_.send(); }

}  // namespace logtaly
