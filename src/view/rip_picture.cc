// SPDX-License-Identifier: MIT
#include "view/rip_picture.h"

#include <array>
#include <cstdio>

#include "base/markup_text.h"
#include "view/rip/ega_palette.h"
#include "view/rip/png_picture.h"

namespace logtaly {

namespace {

// Turns what the writer has read into a finished picture or into messages about what was left out.
// png() and notDrawnLines() first call finish(), because the writer may still hold commands whose
// effects and failures do not show until they are carried out; svg() gets this through png(). A
// repeated finish() finds nothing held, so the calls may come in any order.
std::string_view reasonFor(RipLeftOut why) {
  switch (why) {
    case RipLeftOut::NotDrawn:
      return "not drawn";
    case RipLeftOut::Incomplete:
      return "not drawn: arguments missing";
    case RipLeftOut::OverLimit:
      return "not drawn: the limit of drawing work was reached";
    case RipLeftOut::TooLong:
      // The number is written out, so it does not follow MOST_COMMAND_BYTES by itself.
      return "not drawn: longer than 8192 bytes";
    case RipLeftOut::Cut:
      return "not drawn: cut at the line bound";
  }
  return "not drawn";
}

// A command's name for the error output: printable ASCII as it is, any other
// byte as \xNN.
std::string printableName(std::string_view name) {
  std::string out;
  for (const char c : name) {
    const unsigned char byte = static_cast<unsigned char>(c);
    // The backslash is escaped too, as \x5C, so a name cannot be mistaken for an escape.
    if (byte > 0x20 && byte < 0x7F && byte != '\\') {
      out += c;
    } else {
      // Backslash, "x", two digits and the closing null; the unsigned byte keeps %02X to two
      // digits.
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      out += escaped;
    }
  }
  return out;
}

std::string commands(long count) {
  return std::to_string(count) + (count == 1 ? " RIPscrip command" : " RIPscrip commands");
}

}  // namespace

std::string RipPicture::png(std::string_view title) {
  writer_.finish();
  std::array<std::uint32_t, RIP_COLOURS> colours{};
  // Read only after finish(), since held commands can still change the palette.
  for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = egaColour(screen_.palette()[i]);
  return pngPicture(screen_.picture(), colours, printableUtf8(title));
}

std::string RipPicture::svg(std::string_view title, SvgForm form) {
  // The arguments may be evaluated in either order: mouseFields() gives a reference, so
  // svgPicture() sees the fields as png() left them.
  return svgPicture(png(title), screen_.mouseFields(), printableUtf8(title), form);
}

std::vector<std::string> RipPicture::notDrawnLines(std::string_view file, bool verbose) {
  writer_.finish();
  std::vector<std::string> lines;
  const long count = writer_.notDrawn();
  if (count == 0) return lines;
  const std::string start = std::string(file) + ": ";
  if (!verbose) {
    lines.push_back(start + commands(count) + " not drawn (--verbose lists them)");
    return lines;
  }
  // One line per name and reason, while the total counts every occurrence: entries of 3 and 1 make
  // two lines, then "4 RIPscrip commands not drawn".
  for (const RipNotDrawn& entry : writer_.notDrawnList()) {
    std::string line = start + "line " + std::to_string(entry.firstLine) + ": " +
                       printableName(entry.name) + " " + std::string(reasonFor(entry.why));
    if (entry.count > 1) line += " (" + std::to_string(entry.count) + " times)";
    lines.push_back(line);
  }
  lines.push_back(start + commands(count) + " not drawn");
  return lines;
}

}  // namespace logtaly
