// RIPscrip in a RIP file: the command lines at its start ("!|" and the
// commands, each after a "|"), which a viewer does not draw but sums up in
// one line: how many commands they hold and which buttons they define.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace logtaly {

struct RipCommands {
  long commands = 0;
  // The labels of the buttons, in file order: the text between the two "<>"
  // of a `1U` command that sends something when clicked (a host command
  // after the second "<>"). `1U` commands without one are labels or panels.
  std::vector<std::string> buttons;
  // The last line ended in an unescaped "\": the next line goes on with it,
  // and `pending` holds the start of the command it cut.
  bool continued = false;
  std::string pending;
};

// Whether `line` starts a RIPscrip command line.
bool isRipCommandLine(std::string_view line);

// Adds the commands of one command line (or a continuation line, when
// `commands.continued`) to `commands`. A "\" escapes the character after it,
// so "\|" is no separator.
void addRipCommandLine(std::string_view line, RipCommands& commands);

// The line shown in place of the command lines, in CP437:
// "[RIPscrip: 19 commands; buttons: Continue, Stop]".
std::string ripSummaryLine(const RipCommands& commands);

}  // namespace logtaly
