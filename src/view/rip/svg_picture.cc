// SPDX-License-Identifier: MIT
#include "view/rip/svg_picture.h"

#include "base/cp437.h"
#include "base/markup_text.h"

namespace logtaly {

namespace {

// Builds an SVG by appending text in order: the opening tag, a title, the PNG as a base64 data
// URI, then one invisible rectangle per mouse field. The constants are fragments that only join up
// in svgPicture(): either start leaves its tag open for SIZE to close, and IMAGE_START leaves a
// quote open until the image data is in.
constexpr std::string_view DOCUMENT_START =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<svg xmlns=\"http://www.w3.org/2000/svg\"";
// No XML declaration here, since one may stand only at the very start of a document, not inside a
// page.
constexpr std::string_view ELEMENT_START =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"rip\"";
constexpr std::string_view SIZE =
    " width=\"640\" height=\"350\" viewBox=\"0 0 640 350\" role=\"img\">\n";
constexpr std::string_view IMAGE_START =
    "<image width=\"640\" height=\"350\" style=\"image-rendering:pixelated\" "
    "href=\"data:image/png;base64,";

constexpr char BASE64_DIGITS[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Three bytes make four digits; one or two left over are filled up with "=", so "M" gives "TQ=="
// and "Ma" gives "TWE=".
void appendBase64(std::string& out, std::string_view bytes) {
  std::size_t at = 0;
  for (; at + 3 <= bytes.size(); at += 3) {
    // Without the casts to unsigned char, a byte from 0x80 up could be sign-extended and spoil the
    // bits of its neighbours.
    const std::uint32_t group =
        static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) << 16 |
        static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8 |
        static_cast<unsigned char>(bytes[at + 2]);
    for (int shift = 18; shift >= 0; shift -= 6) out += BASE64_DIGITS[(group >> shift) & 0x3F];
  }
  const std::size_t left = bytes.size() - at;
  if (left == 0) return;
  std::uint32_t group = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) << 16;
  if (left == 2)
    group |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8;
  out += BASE64_DIGITS[(group >> 18) & 0x3F];
  out += BASE64_DIGITS[(group >> 12) & 0x3F];
  out += left == 2 ? BASE64_DIGITS[(group >> 6) & 0x3F] : '=';
  out += '=';
}

// What a mouse field's tooltip says: "Continue (C): C^M".
std::string tooltip(const RipMouseField& field) {
  std::string text = utf8FromCp437(field.label);
  // A hot key that is a control code, a space or beyond ASCII is not shown: 13 adds no brackets.
  if (field.hotKey > 0x20 && field.hotKey < 0x7F) {
    if (!text.empty()) text += ' ';
    text += '(';
    text += static_cast<char>(field.hotKey);
    text += ')';
  }
  if (!text.empty()) text += ": ";
  text += utf8FromCp437(field.host);
  return text;
}

}  // namespace

std::string svgPicture(std::string_view png, const std::vector<RipMouseField>& fields,
                       std::string_view title, SvgForm form) {
  std::string svg(form == SvgForm::Document ? DOCUMENT_START : ELEMENT_START);
  svg += SIZE;
  svg += "<title>";
  appendEscaped(svg, title);
  svg += "</title>\n";
  svg += IMAGE_START;
  appendBase64(svg, png);
  svg += "\"/>\n";
  for (const RipMouseField& field : fields) {
    const RipRect& area = field.area;
    // The corners are inclusive, hence the + 1: left 10 and right 19 give width 10. With no fill,
    // pointer-events="all" is what lets the inside still answer the pointer.
    svg += "<rect x=\"" + std::to_string(area.left) + "\" y=\"" + std::to_string(area.top) +
           "\" width=\"" + std::to_string(area.right - area.left + 1) + "\" height=\"" +
           std::to_string(area.bottom - area.top + 1) +
           "\" fill=\"none\" pointer-events=\"all\"><title>";
    // Escaped once, as a whole, so tooltip() must return plain text.
    appendEscaped(svg, tooltip(field));
    svg += "</title></rect>\n";
  }
  svg += "</svg>\n";
  return svg;
}

}  // namespace logtaly
