#include "view/rip_commands.h"

namespace logtaly {

namespace {

constexpr std::string_view kLineStart = "!|";
constexpr std::string_view kButtonCommand = "1U";
// A button's corners (four two-digit numbers), hotkey (two), flags and a
// reserved digit come before its text.
constexpr std::size_t BUTTON_PARAMETERS = 12;
constexpr std::string_view kTextSeparator = "<>";

// Counts a finished command and takes a button from it.
void endCommand(std::string& command, RipCommands& commands) {
  if (command.empty()) return;
  ++commands.commands;
  if (command.starts_with(kButtonCommand) &&
      command.size() > kButtonCommand.size() + BUTTON_PARAMETERS) {
    const std::string_view text =
        std::string_view(command).substr(kButtonCommand.size() + BUTTON_PARAMETERS);
    const std::size_t first = text.find(kTextSeparator);
    const std::size_t second =
        first == std::string_view::npos ? first : text.find(kTextSeparator, first + 2);
    if (second != std::string_view::npos && second + 2 < text.size()) {
      const std::string_view label = text.substr(first + 2, second - first - 2);
      const std::string_view host = text.substr(second + 2);
      commands.buttons.emplace_back(label.empty() ? host : label);
    }
  }
  command.clear();
}

}  // namespace

bool isRipCommandLine(std::string_view line) { return line.starts_with(kLineStart); }

void addRipCommandLine(std::string_view line, RipCommands& commands) {
  std::string& command = commands.pending;
  std::size_t at = 0;
  if (!commands.continued) {
    command.clear();
    at = kLineStart.size() - 1;  // at the first "|"
  }
  commands.continued = false;
  for (; at < line.size(); ++at) {
    const char c = line[at];
    if (c == '\\') {
      if (at + 1 == line.size()) {
        commands.continued = true;
        return;
      }
      command += line[++at];
    } else if (c == '|') {
      endCommand(command, commands);
    } else {
      command += c;
    }
  }
  endCommand(command, commands);
}

std::string ripSummaryLine(const RipCommands& commands) {
  std::string line = "[RIPscrip: " + std::to_string(commands.commands) +
                     (commands.commands == 1 ? " command; " : " commands; ");
  if (commands.buttons.empty()) {
    line += "no buttons";
  } else {
    line += "buttons: ";
    for (std::size_t i = 0; i < commands.buttons.size(); ++i) {
      if (i > 0) line += ", ";
      line += commands.buttons[i];
    }
  }
  return line + "]";
}

}  // namespace logtaly
