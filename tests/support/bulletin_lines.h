// SPDX-License-Identifier: MIT
// Reading files back in tests: the CR LF lines of a bulletin or CFG file, the
// table lines of a bulletin, and the visible text of a line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace logtaly::testing {

// The lines of a file whose every line ends in CR LF; a last piece without
// CR LF is returned too, so a missing line end shows in a comparison.
inline std::vector<std::string> crlfLines(const std::string& file) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = file.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(file.substr(start, end - start));
  }
  if (start < file.size()) lines.push_back(file.substr(start));
  return lines;
}

// The table lines of a bulletin: after the ten header lines, up to the
// table's bottom edge.
inline std::vector<std::string> tableOf(const std::string& bulletin) {
  const std::vector<std::string> lines = crlfLines(bulletin);
  std::vector<std::string> table;
  for (std::size_t i = 10; i < lines.size() && lines[i].rfind("@0F@\xC0\xC4", 0) != 0; ++i) {
    table.push_back(lines[i]);
  }
  return table;
}

// The line without its "@XX@" colour codes and "@CLS@": what a caller sees.
inline std::string visibleText(std::string_view line) {
  std::string text;
  for (std::size_t i = 0; i < line.size();) {
    const auto isHex = [&](std::size_t at) {
      const char c = line[at];
      return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
    };
    if (line[i] == '@' && i + 3 < line.size() && isHex(i + 1) && isHex(i + 2) &&
        line[i + 3] == '@') {
      i += 4;
    } else if (line.compare(i, 5, "@CLS@") == 0) {
      i += 5;
    } else {
      text += line[i++];
    }
  }
  return text;
}

}  // namespace logtaly::testing
