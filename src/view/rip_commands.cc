// SPDX-License-Identifier: MIT
#include "view/rip_commands.h"

namespace logtaly {

namespace {

constexpr std::string_view LINE_START = "!|";
constexpr std::string_view BUTTON_COMMAND = "1U";
// A button's corners (four two-digit numbers), hotkey (two), flags and a
// reserved digit come before its text.
constexpr std::size_t BUTTON_PARAMETERS = 12;
constexpr std::size_t BUTTON_TEXT_START = BUTTON_COMMAND.size() + BUTTON_PARAMETERS;
// One more than a summary line can show, so a label too long to show whole
// is known as such.
constexpr std::size_t KEPT_TEXT = RIP_SUMMARY_COLUMNS + 1;
constexpr std::size_t LIST_SEPARATOR = 2;  // ", "

void clear(RipCommandInProgress& command) {
  command.length = 0;
  command.buttonCommand = false;
  command.dropped = false;
  command.part = RipCommandInProgress::Part::Icon;
  command.afterLess = false;
  command.label.clear();
  command.labelLength = 0;
  command.host.clear();
  command.hostLength = 0;
}

void keepStart(std::string& kept, std::size_t& length, char c) {
  ++length;
  if (kept.size() < KEPT_TEXT) kept += c;
}

// One character of a command, escapes resolved. The text of a button comes
// after its parameters: the icon file, "<>", the label, "<>", the host
// command (the first "<>" of each part ends it).
void addCharacter(RipCommandInProgress& command, char c) {
  using Part = RipCommandInProgress::Part;
  if (command.dropped) return;
  const std::size_t index = command.length++;
  if (index < BUTTON_COMMAND.size()) {
    command.buttonCommand = (index == 0 || command.buttonCommand) && c == BUTTON_COMMAND[index];
  }
  if (index < BUTTON_TEXT_START || !command.buttonCommand) return;
  const bool separator = command.afterLess && c == '>';
  command.afterLess = !separator && c == '<';
  switch (command.part) {
    case Part::Icon:
      if (separator) command.part = Part::Label;
      break;
    case Part::Label:
      if (separator) {
        // The "<" was taken for the label.
        --command.labelLength;
        if (command.label.size() > command.labelLength) command.label.pop_back();
        command.part = Part::Host;
      } else {
        keepStart(command.label, command.labelLength, c);
      }
      break;
    case Part::Host:
      keepStart(command.host, command.hostLength, c);
      break;
  }
}

// Keeps a button's name while a summary line could still list it.
void addButton(RipCommands& commands, const std::string& name) {
  if (commands.moreButtons == 0) {
    std::size_t columns = name.size() + LIST_SEPARATOR;
    for (const std::string& kept : commands.buttons) columns += kept.size() + LIST_SEPARATOR;
    if (commands.buttons.empty() || columns <= RIP_SUMMARY_COLUMNS) {
      commands.buttons.push_back(name);
      return;
    }
  }
  ++commands.moreButtons;
}

// Counts a finished command and takes a button from it.
void endCommand(RipCommands& commands) {
  RipCommandInProgress& command = commands.pending;
  if (command.length > 0 && !command.dropped) {
    ++commands.commands;
    if (command.buttonCommand && command.part == RipCommandInProgress::Part::Host &&
        command.hostLength > 0) {
      addButton(commands, command.labelLength == 0 ? command.host : command.label);
    }
  }
  clear(command);
}

// Reads the commands of `text` from `at`. A text that ends in an unescaped
// "\" leaves its command in progress and `continued` set; otherwise the last
// command ends with the text when `lineEnds`.
void readCommands(std::string_view text, std::size_t at, bool lineEnds, RipCommands& commands) {
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '\\') {
      if (at + 1 == text.size()) {
        commands.continued = true;
        return;
      }
      addCharacter(commands.pending, text[++at]);
    } else if (c == '|') {
      endCommand(commands);
    } else {
      addCharacter(commands.pending, c);
    }
  }
  if (lineEnds) endCommand(commands);
}

// Where a line's commands start: at its first "|", or where the line before
// left off.
std::size_t startLine(RipCommands& commands) {
  const bool continued = commands.continued;
  commands.continued = false;
  if (continued) return 0;
  clear(commands.pending);
  return LINE_START.size() - 1;
}

std::string moreButtons(long count) {
  return count > 0 ? ", and " + std::to_string(count) + " more" : std::string();
}

}  // namespace

bool isRipCommandLine(std::string_view line) { return line.starts_with(LINE_START); }

void addRipCommandLine(std::string_view line, RipCommands& commands) {
  readCommands(line, startLine(commands), true, commands);
}

void addCutRipCommandLine(std::string_view line, std::size_t cutAt, std::uint64_t leftOut,
                          RipCommands& commands) {
  commands.leftOut += leftOut;
  readCommands(line.substr(0, cutAt), startLine(commands), false, commands);
  // A "\" just before the cut escaped a byte left out.
  commands.continued = false;
  commands.pending.dropped = true;
  readCommands(line.substr(cutAt), 0, true, commands);
}

std::string ripSummaryLine(const RipCommands& commands) {
  std::string line = "[RIPscrip: " + std::to_string(commands.commands) +
                     (commands.commands == 1 ? " command; " : " commands; ");
  const std::string leftOut =
      commands.leftOut > 0 ? "; " + std::to_string(commands.leftOut) + " bytes left out" : "";
  const long buttons = static_cast<long>(commands.buttons.size()) + commands.moreButtons;
  if (buttons == 0) return line + "no buttons" + leftOut + "]";
  line += "buttons: ";
  long listed = 0;
  for (const std::string& label : commands.buttons) {
    const std::size_t separator = listed > 0 ? LIST_SEPARATOR : 0;
    const std::size_t end = moreButtons(buttons - listed - 1).size() + leftOut.size() + 1;
    const std::size_t used = line.size() + separator + end;
    const std::size_t room = used < RIP_SUMMARY_COLUMNS ? RIP_SUMMARY_COLUMNS - used : 0;
    if (label.size() <= room) {
      if (separator > 0) line += ", ";
      line += label;
    } else if (listed == 0 && room > 3) {
      line += label.substr(0, room - 3) + "...";
    } else {
      break;
    }
    ++listed;
  }
  return line + moreButtons(buttons - listed) + leftOut + "]";
}

}  // namespace logtaly
