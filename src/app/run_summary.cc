// SPDX-License-Identifier: MIT
#include "app/run_summary.h"

#include <string_view>

#include "base/cp437.h"

namespace logtaly {

namespace {

// The glyphs of UTF-8 text (each CP437 glyph takes one column).
std::size_t glyphCount(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

// The byte length of the first `glyphs` glyphs of `text`.
std::size_t bytesOfGlyphs(std::string_view text, std::size_t glyphs) {
  std::size_t at = 0;
  for (std::size_t seen = 0; at < text.size(); ++at) {
    if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80 && seen++ == glyphs) break;
  }
  return at;
}

// `text` in lines of at most `columns` glyphs, broken at blanks where it can.
void addWrapped(std::vector<std::string>& lines, std::string_view text, std::size_t columns) {
  while (glyphCount(text) > columns) {
    std::size_t cut = bytesOfGlyphs(text, columns);
    const std::size_t blank = text.rfind(' ', cut);
    if (blank != std::string_view::npos && blank > 0) cut = blank;
    std::string_view line = text.substr(0, cut);
    while (line.ends_with(' ')) line.remove_suffix(1);
    lines.emplace_back(line);
    text.remove_prefix(cut);
    while (text.starts_with(' ')) text.remove_prefix(1);
  }
  if (!text.empty()) lines.emplace_back(text);
}

}  // namespace

std::vector<std::string> runSummaryLines(const RunSummary& summary, int columns) {
  const std::size_t width = columns > 0 ? static_cast<std::size_t>(columns) : 1;
  std::vector<std::string> lines;
  if (!summary.bulletinWritten) {
    addWrapped(lines, NO_BULLETIN_LINE, width);
    return lines;
  }
  addWrapped(lines, "Bulletin written: " + utf8FromCp437(summary.bulletinPath), width);
  if (!summary.ripPath.empty()) {
    addWrapped(lines, "RIP file written: " + utf8FromCp437(summary.ripPath), width);
  }
  addWrapped(lines, "Calls: " + std::to_string(summary.calls), width);
  if (!summary.noDataNotice.empty()) addWrapped(lines, summary.noDataNotice, width);
  return lines;
}

}  // namespace logtaly
