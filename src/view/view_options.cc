// SPDX-License-Identifier: MIT
#include "view/view_options.h"

#include <algorithm>
#include <span>

#include "base/command_options.h"

namespace logtaly {

// Turns the argument list into a ViewCommand. The scan sorts the arguments by the option table,
// the options found are applied one by one, and rules that depend on the mode are checked only
// after that, so --title may stand before or after --svg. Errors are returned as a command with
// the UsageError action and a message; nothing is printed or thrown here for them.
const char* const VIEW_USAGE =
    "Usage: logtaly-view [OPTION]... FILE...\n"
    "       logtaly-view --html [OPTION]... [FILE] > PAGE.html\n"
    "       logtaly-view --ans [OPTION]... [FILE] > ART.ANS\n"
    "       logtaly-view --svg [OPTION]... [FILE] > PICTURE.svg\n"
    "       logtaly-view --png [OPTION]... [FILE] > PICTURE.png\n"
    "Shows Logtaly bulletins and RIP files as a caller sees them. FILE - is\n"
    "standard input, as is no FILE with --html, --ans, --svg or --png. On a\n"
    "terminal the view goes to the pager: $PAGER, or less (LESS=FRX when LESS is\n"
    "not set), or more.\n"
    "  --ice            the attribute's top bit is a bright background, not blinking\n"
    "  --no-pager       write straight to the terminal, without a pager\n"
    "  --no-pause       where no pager can be started, no \"-- more --\" prompt\n"
    "  --color[=WHEN]   colours always, never or auto (the default: only to a\n"
    "                   terminal, and none when NO_COLOR is set)\n"
    "  --html           write one HTML page (a RIP file's picture above its text)\n"
    "  --ans            write an ANSI art file with a SAUCE record\n"
    "  --svg            draw the screen a RIPscrip terminal shows, as an SVG file\n"
    "  --png            the same picture as a PNG file\n"
    "  --verbose        list the RIPscrip commands the picture leaves out\n"
    "  --title=TEXT     the title of a page, art or picture (default: the file name)\n"
    "  -h, --help       print this text\n"
    "      --version    print the version\n"
    "Exit status: 0 shown (or the pager quit), 1 a file could not be read or the\n"
    "output failed, 2 a usage error. Stopped by a signal (Ctrl-C at its own\n"
    "prompt, SIGTERM, SIGHUP, SIGQUIT) it ends by that signal, 128+N.\n";

namespace {

// Each id ties a row of OPTIONS to its case in parseViewCommand. An id without a case there
// reaches the default and has no effect.
enum OptionId {
  HELP,
  VERSION,
  ICE,
  NO_PAUSE,
  NO_PAGER,
  COLOUR,
  HTML,
  ANSI,
  SVG,
  PNG,
  VERBOSE,
  TITLE
};

// One row per option: adding one is a row here and a case below.
constexpr OptionRow OPTIONS[] = {
    {"help", 'h', OptionRow::Value::None, HELP, true},
    {"version", 0, OptionRow::Value::None, VERSION, true},
    {"ice", 0, OptionRow::Value::None, ICE},
    {"no-pause", 0, OptionRow::Value::None, NO_PAUSE},
    {"no-pager", 0, OptionRow::Value::None, NO_PAGER},
    {"color", 0, OptionRow::Value::Optional, COLOUR},
    {"html", 0, OptionRow::Value::None, HTML},
    {"ans", 0, OptionRow::Value::None, ANSI},
    {"svg", 0, OptionRow::Value::None, SVG},
    {"png", 0, OptionRow::Value::None, PNG},
    {"verbose", 0, OptionRow::Value::None, VERBOSE},
    {"title", 0, OptionRow::Value::Required, TITLE},
};

// Starts from a fresh ViewCommand, so the options gathered before the error are not in what the
// caller gets.
ViewCommand usageError(std::string error) {
  ViewCommand command;
  command.action = ViewCommand::Action::UsageError;
  command.error = std::move(error);
  return command;
}

// The text is used in setMode's message only. Terminal has no option of its own and is not asked
// for there, as both modes compared come from options.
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
  // The same mode given twice is accepted; only two different ones clash.
  if (options.mode != ViewMode::Terminal && options.mode != mode) {
    // Ordered by the enumerators of ViewMode, so "--svg --html" and "--html --svg" give the same
    // message. Reordering that enum changes the wording.
    const ViewMode first = std::min(options.mode, mode);
    const ViewMode second = std::max(options.mode, mode);
    return std::string(optionOf(first)) + " and " + optionOf(second) + " cannot be used together";
  }
  options.mode = mode;
  return {};
}

// Called for the four mode ids only, which is why the default can stand for PNG. A new mode needs
// its own case here, or it would be taken for PNG.
ViewMode modeOf(int id) {
  switch (id) {
    case HTML:
      return ViewMode::Html;
    case ANSI:
      return ViewMode::Ansi;
    case SVG:
      return ViewMode::Svg;
    default:
      return ViewMode::Png;
  }
}

// The words of --color=WHEN, with the synonyms ls takes; false for others.
bool takeColourChoice(const GivenOption& given, ColourChoice& choice) {
  if (!given.hasValue) {
    choice = ColourChoice::Always;  // "--color" alone, as ls takes it
    return true;
  }
  const std::string& when = given.value;
  if (when == "always" || when == "yes" || when == "force") {
    choice = ColourChoice::Always;
  } else if (when == "never" || when == "no" || when == "none") {
    choice = ColourChoice::Never;
  } else if (when == "auto" || when == "tty" || when == "if-tty") {
    choice = ColourChoice::Auto;
  } else {
    // `choice` keeps the value it had; the caller makes the usage error, quoting the word given.
    return false;
  }
  return true;
}

}  // namespace

ViewCommand parseViewCommand(const std::vector<std::string>& arguments) {
  const OptionScan scan = scanOptions("logtaly-view", arguments, OPTIONS, OperandOrder::Anywhere);
  ViewCommand command;
  ViewOptions& options = command.options;
  // options.colour cannot tell "--color=auto" from no --color at all, auto being the default, but
  // the check for the other modes must refuse both kinds of given colour alike.
  bool colourGiven = false;
  // The first option that returns decides: "--help --html --svg" asks for the help, while "--html
  // --svg --help" is a usage error. scan.error is looked at only after the loop, so a --help among
  // the scanned options goes before it.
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
      case NO_PAGER:
        options.noPager = true;
        break;
      case COLOUR:
        // Given more than once, the last valid word counts, but one invalid word is an error even
        // if a valid one follows.
        if (!takeColourChoice(given, options.colour)) {
          return usageError("invalid argument '" + given.value +
                            "' for '--color'; give always, never or auto");
        }
        colourGiven = true;
        break;
      case VERBOSE:
        options.verbose = true;
        break;
      case HTML:
      case ANSI:
      case SVG:
      case PNG: {
        std::string problem = setMode(options, modeOf(given.id));
        if (!problem.empty()) return usageError(std::move(problem));
        break;
      }
      case TITLE:
        options.title = given.value;
        // Set apart from the text, so that an empty title still counts as one given when the
        // terminal view refuses it.
        options.titleGiven = true;
        break;
      default:
        break;
    }
  }
  if (!scan.error.empty()) return usageError(scan.error);
  options.files = scan.operands;
  // Only the terminal view needs a name; the other modes fall back to standard input at the end.
  if (options.mode == ViewMode::Terminal && options.files.empty()) {
    return usageError("no file named");
  }
  // Must come before the terminal branch, which returns and would let --verbose through unnoticed.
  if (options.verbose && (options.mode == ViewMode::Terminal || options.mode == ViewMode::Ansi)) {
    return usageError("--verbose goes with --html, --svg or --png");
  }
  if (options.mode == ViewMode::Terminal) {
    if (options.titleGiven) return usageError("--title goes with --html, --ans, --svg or --png");
    // The terminal view leaves here with one file or more; the checks that follow are for the
    // modes that write a page, art or picture.
    return command;
  }
  if (options.noPause) return usageError("--no-pause goes with the terminal view only");
  if (colourGiven) return usageError("--color goes with the terminal view only");
  if (options.files.size() > 1) {
    return usageError(options.mode == ViewMode::Html || options.mode == ViewMode::Ansi
                          ? "--html and --ans take one file"
                          : "--svg and --png take one file");
  }
  // A page, an art file or a picture is made from standard input when no
  // file is named.
  if (options.files.empty()) options.files.push_back(STANDARD_INPUT_NAME);
  // In these modes the list now holds exactly one name: more were refused, and none became
  // standard input.
  return command;
}

}  // namespace logtaly
