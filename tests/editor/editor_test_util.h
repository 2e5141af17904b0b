// Helpers for the editor's tests: running a scripted editor session on the
// in-memory platform and reading screens and CFG files back.
#pragma once

#include <string>
#include <vector>

#include "editor/config_editor.h"
#include "base/step.h"
#include "platform/keyboard.h"
#include "support/test_support.h"

namespace logtaly::testing {

// The status of a session whose script ran out before the editor ended.
constexpr int INPUT_ENDED = -1;

inline int runEditor(TestPlatform& t, const std::string& script, bool newConfig = false) {
  passStep(0);
  t.keyboard.append(script);
  try {
    return runConfigEditor(t.platform, newConfig);
  } catch (const InputEnded&) {
    return INPUT_ENDED;
  }
}

// The text of a framed row from `column` up to column 79, trailing blanks
// removed (column 80 holds the frame's side bar).
inline std::string textFrom(const Screen& screen, int row, int column) {
  std::string text = textAt(screen, row, column, 80 - column);
  text.resize(text.find_last_not_of(' ') + 1);
  return text;
}

// The lines of a file whose lines end in CR LF; a missing last CR LF shows
// as a final line that is not empty.
inline std::vector<std::string> crlfLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

// A CFG file as the editor writes it, with the nine value lines given (a
// value that needs quotes is given in its quotes).
inline std::string cfgFileText(const std::vector<std::string>& nineLines) {
  std::string text;
  for (const std::string& line : nineLines) text += line + "\r\n";
  text +=
      "\r\n"
      "\r\n"
      "; Line 1  -  Full path\\filename of your ACTIVITY log\r\n"
      "; Line 2  -  Name of your BBS\r\n"
      "; Line 3  -  Sysops full name\r\n"
      "; Line 4  -  Full path\\filename of output file\r\n"
      "; Line 5  -  Include local logons? [Y/N]\r\n"
      "; Line 6  -  Append information to existing file? [Y/N]\r\n"
      "; Line 7  -  [D]aily or [E]ntire log reading\r\n"
      "; Line 8  -  Create RIP file? [Y/N]\r\n"
      "; Line 9  -  Include BBS Errors? [Y/N/E]\r\n"
      ";            (Enter E to exclude the BBS errors line altogether)\r\n";
  return text;
}

// PC attributes of the editor's colours on blue.
constexpr unsigned char WHITE_ON_BLUE = 0x1F;
constexpr unsigned char YELLOW_ON_BLUE = 0x1E;
constexpr unsigned char GREY_ON_BLUE = 0x17;

}  // namespace logtaly::testing
