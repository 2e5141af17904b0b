// SPDX-License-Identifier: MIT
#include "view/view_options.h"

#include <algorithm>

namespace logtaly {

const char* const VIEW_USAGE =
    "usage: logtaly-view [--ice] [--no-pause] FILE...\n"
    "       logtaly-view --html [--ice] [--title TEXT] [--verbose] FILE > PAGE.html\n"
    "       logtaly-view --ans [--ice] [--title TEXT] FILE > ART.ANS\n"
    "       logtaly-view --svg [--ice] [--title TEXT] [--verbose] FILE > PICTURE.svg\n"
    "       logtaly-view --png [--ice] [--title TEXT] [--verbose] FILE > PICTURE.png\n"
    "Shows Logtaly bulletins and RIP files as a caller sees them; FILE - is\n"
    "standard input. On a terminal it stops after each screenful.\n"
    "  --ice       the attribute's top bit is a bright background, not blinking\n"
    "  --no-pause  no \"-- more --\" prompt, at @PAUSE@ or after a screenful\n"
    "  --html      write one HTML page (a RIP file's picture above its text)\n"
    "  --ans       write an ANSI art file with a SAUCE record\n"
    "  --svg       draw the screen a RIPscrip terminal shows, as an SVG picture\n"
    "  --png       the same picture as a PNG file\n"
    "  --verbose   list the RIPscrip commands the picture leaves out\n"
    "  --title T   the title of the page, art or picture (default: the file name)\n"
    "  --help      print this text\n"
    "  --version   print the version\n";

namespace {

ViewCommand usageError(std::string error) {
  ViewCommand command;
  command.action = ViewCommand::Action::UsageError;
  command.error = std::move(error);
  return command;
}

const char* optionOf(ViewMode mode) {
  switch (mode) {
    case ViewMode::Html:
      return "--html";
    case ViewMode::Ansi:
      return "--ans";
    case ViewMode::Svg:
      return "--svg";
    case ViewMode::Png:
      return "--png";
    case ViewMode::Terminal:
      break;
  }
  return "";
}

// Empty, or what is wrong: two modes, named in the usage's order.
std::string setMode(ViewOptions& options, ViewMode mode) {
  if (options.mode != ViewMode::Terminal && options.mode != mode) {
    const ViewMode first = std::min(options.mode, mode);
    const ViewMode second = std::max(options.mode, mode);
    return std::string(optionOf(first)) + " and " + optionOf(second) + " cannot be used together";
  }
  options.mode = mode;
  return {};
}

ViewMode modeOf(const std::string& option) {
  if (option == "--html") return ViewMode::Html;
  if (option == "--ans") return ViewMode::Ansi;
  if (option == "--svg") return ViewMode::Svg;
  return ViewMode::Png;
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
    } else if (argument == "--verbose") {
      options.verbose = true;
    } else if (argument == "--html" || argument == "--ans" || argument == "--svg" ||
               argument == "--png") {
      std::string problem = setMode(options, modeOf(argument));
      if (!problem.empty()) return usageError(std::move(problem));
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
    return usageError("--title goes with --html, --ans, --svg or --png");
  }
  if (options.verbose && (options.mode == ViewMode::Terminal || options.mode == ViewMode::Ansi)) {
    return usageError("--verbose goes with --html, --svg or --png");
  }
  if (options.mode != ViewMode::Terminal) {
    if (options.noPause) return usageError("--no-pause goes with the terminal view only");
    if (options.files.size() > 1) {
      return usageError(options.mode == ViewMode::Html || options.mode == ViewMode::Ansi
                            ? "--html and --ans take one file"
                            : "--svg and --png take one file");
    }
  }
  return command;
}

}  // namespace logtaly
