// Helpers for reading bulletin text in tests: the visible text of a line and
// a file split into its CR LF lines.
#pragma once

#include <string>
#include <vector>

namespace logtaly::testing {

// The line without its "@XX@" colour codes and "@CLS@": what a caller sees.
inline std::string visibleText(const std::string& line) {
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

inline std::string repeated(int count, char c) {
  return std::string(static_cast<std::size_t>(count), c);
}

}  // namespace logtaly::testing
