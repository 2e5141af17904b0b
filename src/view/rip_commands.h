// SPDX-License-Identifier: MIT
// RIPscrip in a RIP file: the command lines at its start ("!|" and the
// commands, each after a "|"), which a viewer does not draw but sums up in
// one line: how many commands they hold and which buttons they define. The
// summary fits two screen rows whatever the file holds: the first buttons,
// then how many more; so what is kept while the lines are read is bounded too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace logtaly {

// The most columns (bytes) a summary line takes: two screen rows.
constexpr std::size_t RIP_SUMMARY_COLUMNS = 160;

// The command being read, as far as the summary needs it: whether it is a
// button, and the start of its label and host command. Bounded, however long
// the command.
struct RipCommandInProgress {
  // After a button's parameters: its icon file, label and host command,
  // parted by "<>".
  enum class Part { Icon, Label, Host };
  std::size_t length = 0;      // characters so far
  bool buttonCommand = false;  // it starts "1U" (while fewer than two are read: as far as read)
  // It lies across a cut line's cut: it is not counted.
  bool dropped = false;
  Part part = Part::Icon;
  bool afterLess = false;  // the last character of the part so far is "<"
  std::string label;       // its first RIP_SUMMARY_COLUMNS + 1 characters
  std::size_t labelLength = 0;
  std::string host;  // likewise
  std::size_t hostLength = 0;
};

struct RipCommands {
  long commands = 0;
  // The labels of the first buttons, in file order: the text between the two
  // "<>" of a `1U` command that sends something when clicked (a host command
  // after the second "<>"). `1U` commands without one are labels or panels.
  // Only as many as a summary line can show are kept, each cut to one
  // character more than the line holds; `moreButtons` counts the others.
  std::vector<std::string> buttons;
  long moreButtons = 0;
  // Bytes left out of command lines cut at the line bound (the commands
  // across a cut are not counted).
  std::uint64_t leftOut = 0;
  // The last line ended in an unescaped "\": the next line goes on with it,
  // and `pending` holds what the summary needs of the command it cut.
  bool continued = false;
  RipCommandInProgress pending;
};

// Whether `line` starts a RIPscrip command line.
bool isRipCommandLine(std::string_view line);

// Adds the commands of one command line (or a continuation line, when
// `commands.continued`) to `commands`. A "\" escapes the character after it,
// so "\|" is no separator.
void addRipCommandLine(std::string_view line, RipCommands& commands);

// The same for a command line cut at the line bound: `line` holds its start
// up to `cutAt` and its end after it, `leftOut` bytes were left out between.
// The command in progress at the cut and the rest of the one the end starts
// in are dropped.
void addCutRipCommandLine(std::string_view line, std::size_t cutAt, std::uint64_t leftOut,
                          RipCommands& commands);

// The line shown in place of the command lines, in CP437, at most
// RIP_SUMMARY_COLUMNS long: "[RIPscrip: 19 commands; buttons: Continue,
// Stop]". Buttons are listed while they fit, then "and N more" counts the
// rest; a first label too long to fit is cut and ends in "...". Bytes left
// out of cut lines are said before the "]".
std::string ripSummaryLine(const RipCommands& commands);

}  // namespace logtaly
