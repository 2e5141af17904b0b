// SPDX-License-Identifier: MIT
#include "view/view_options.h"

#include <span>

#include "base/command_options.h"

namespace logtaly {

const char* const VIEW_USAGE =
    "Usage: logtaly-view [OPTION]... FILE...\n"
    "       logtaly-view --html [--ice] [--title TEXT] FILE > PAGE.html\n"
    "       logtaly-view --ans [--ice] [--title TEXT] FILE > ART.ANS\n"
    "Shows Logtaly bulletins and RIP files as a caller sees them; FILE - is\n"
    "standard input. On a terminal it stops after each screenful.\n"
    "  --ice            the attribute's top bit is a bright background, not blinking\n"
    "  --no-pause       no \"-- more --\" prompt, at @PAUSE@ or after a screenful\n"
    "  --html           write one HTML page\n"
    "  --ans            write an ANSI art file with a SAUCE record\n"
    "  --title=TEXT     the page's or the art's title (default: the file name)\n"
    "  -h, --help       print this text\n"
    "      --version    print the version\n"
    "Exit status: 0 shown, 1 a file could not be read, the output failed or\n"
    "Ctrl-C stopped it, 2 a usage error.\n";

namespace {

enum OptionId { HELP, VERSION, ICE, NO_PAUSE, HTML, ANSI, TITLE };

// One row per option: adding one is a row here and a case below.
constexpr OptionSpec OPTIONS[] = {
    {"help", 'h', OptionSpec::Value::None, HELP, true},
    {"version", 0, OptionSpec::Value::None, VERSION, true},
    {"ice", 0, OptionSpec::Value::None, ICE},
    {"no-pause", 0, OptionSpec::Value::None, NO_PAUSE},
    {"html", 0, OptionSpec::Value::None, HTML},
    {"ans", 0, OptionSpec::Value::None, ANSI},
    {"title", 0, OptionSpec::Value::Required, TITLE},
};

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
  const OptionScan scan = scanOptions("logtaly-view", arguments, OPTIONS, OperandOrder::Anywhere);
  ViewCommand command;
  ViewOptions& options = command.options;
  for (const GivenOption& given : scan.options) {
    switch (given.id) {
      case HELP:
        command.action = ViewCommand::Action::Help;
        return command;
      case VERSION:
        command.action = ViewCommand::Action::Version;
        return command;
      case ICE:
        options.iceColours = true;
        break;
      case NO_PAUSE:
        options.noPause = true;
        break;
      case HTML:
      case ANSI:
        if (!setMode(options, given.id == HTML ? ViewMode::Html : ViewMode::Ansi)) {
          return usageError("--html and --ans cannot be used together");
        }
        break;
      case TITLE:
        options.title = given.value;
        options.titleGiven = true;
        break;
      default:
        break;
    }
  }
  if (!scan.error.empty()) return usageError(scan.error);
  options.files = scan.operands;
  if (options.files.empty()) return usageError("no file named");
  if (options.mode == ViewMode::Terminal) {
    if (options.titleGiven) return usageError("--title goes with --html or --ans");
    return command;
  }
  if (options.noPause) return usageError("--no-pause goes with the terminal view only");
  if (options.files.size() > 1) return usageError("--html and --ans take one file");
  return command;
}

}  // namespace logtaly
