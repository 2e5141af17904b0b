// SPDX-License-Identifier: MIT
#include "view/view_options.h"

namespace logtaly {

const char* const VIEW_USAGE =
    "usage: logtaly-view [--ice] [--no-pause] FILE...\n"
    "       logtaly-view --html [--ice] [--title TEXT] FILE > PAGE.html\n"
    "       logtaly-view --ans [--ice] [--title TEXT] FILE > ART.ANS\n"
    "Shows Logtaly bulletins and RIP files as a caller sees them; FILE - is\n"
    "standard input. On a terminal it stops after each screenful.\n"
    "  --ice       the attribute's top bit is a bright background, not blinking\n"
    "  --no-pause  no \"-- more --\" prompt, at @PAUSE@ or after a screenful\n"
    "  --html      write one HTML page\n"
    "  --ans       write an ANSI art file with a SAUCE record\n"
    "  --title T   the page's or the art's title (default: the file name)\n"
    "  --help      print this text\n"
    "  --version   print the version\n";

namespace {

ViewCommand usageError(std::string error) {
  ViewCommand command;
  command.action = ViewCommand::Action::UsageError;
  command.error = std::move(error);
  return command;
}

bool setMode(ViewOptions& options, ViewMode mode) {
  if (options.mode != ViewMode::Terminal && options.mode != mode) return false;
  options.mode = mode;
  return true;
}

}  // namespace

ViewCommand parseViewCommand(const std::vector<std::string>& arguments) {
  ViewCommand command;
  ViewOptions& options = command.options;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
      options.files.push_back(argument);
    } else if (argument == "--") {
      optionsEnded = true;
    } else if (argument == "--help" || argument == "-h") {
      command.action = ViewCommand::Action::Help;
      return command;
    } else if (argument == "--version") {
      command.action = ViewCommand::Action::Version;
      return command;
    } else if (argument == "--ice") {
      options.iceColours = true;
    } else if (argument == "--no-pause") {
      options.noPause = true;
    } else if (argument == "--html" || argument == "--ans") {
      if (!setMode(options, argument == "--html" ? ViewMode::Html : ViewMode::Ansi)) {
        return usageError("--html and --ans cannot be used together");
      }
    } else if (argument == "--title" || argument.starts_with("--title=")) {
      if (argument == "--title") {
        if (i + 1 == arguments.size()) return usageError("--title needs a text");
        options.title = arguments[++i];
      } else {
        options.title = argument.substr(8);
      }
      options.titleGiven = true;
    } else {
      return usageError("unknown option " + argument);
    }
  }
  if (options.files.empty()) return usageError("no file named");
  if (options.mode == ViewMode::Terminal && options.titleGiven) {
    return usageError("--title goes with --html or --ans");
  }
  if (options.mode != ViewMode::Terminal) {
    if (options.noPause) return usageError("--no-pause goes with the terminal view only");
    if (options.files.size() > 1) return usageError("--html and --ans take one file");
  }
  return command;
}

}  // namespace logtaly
