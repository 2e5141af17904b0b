// SPDX-License-Identifier: MIT
// The command line of logtaly-view:
//
//   logtaly-view [--ice] [--no-pager] [--no-pause] [--color[=WHEN]] FILE...
//   logtaly-view --html [--ice] [--title TEXT] [--verbose] [FILE]
//   logtaly-view --ans [--ice] [--title TEXT] [FILE]
//   logtaly-view --svg|--png [--ice] [--title TEXT] [--verbose] [FILE]
//   logtaly-view --help
//   logtaly-view --version
//
// Options are taken as GNU tools take them (abbreviated, anywhere among the
// files, "--" to end them). A FILE of "-" is standard input; so is no FILE
// with --html, --ans, --svg or --png.
#pragma once

#include <string>
#include <vector>

namespace logtaly {

enum class ViewMode { Terminal, Html, Ansi, Svg, Png };

// --color: colour codes as SGR escapes always, never, or only when the view
// goes to a terminal (and NO_COLOR is not set).
enum class ColourChoice { Auto, Always, Never };

struct ViewOptions {
  ViewMode mode = ViewMode::Terminal;
  bool iceColours = false;
  bool noPause = false;
  bool noPager = false;
  ColourChoice colour = ColourChoice::Auto;
  // List the RIPscrip commands a picture leaves out.
  bool verbose = false;
  bool titleGiven = false;
  std::string title;
  std::vector<std::string> files;
};

struct ViewCommand {
  enum class Action { View, Help, Version, UsageError };
  Action action = Action::View;
  ViewOptions options;
  std::string error;  // for UsageError: what is wrong, one line
};

ViewCommand parseViewCommand(const std::vector<std::string>& arguments);

// The usage text --help prints, lines ending in LF.
extern const char* const VIEW_USAGE;

// The file name that stands for standard input.
inline constexpr const char* STANDARD_INPUT_NAME = "-";

}  // namespace logtaly
