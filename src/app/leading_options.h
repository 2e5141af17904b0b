// SPDX-License-Identifier: MIT
// The options a shell user expects, taken off the front of the arguments
// before the command text as GNU tools take them (abbreviated, bundled):
// "--help" and "-h", "--version", "--quiet" and "-q", "--date YYYY-MM-DD"
// and "--yesterday" for the day a DAILY run reports, and "--" to end them.
// What follows them is the command text, read by parseCommandLine as it
// always was, so "logtaly -q MY.CFG /O" works.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/report_day.h"
#include "platform/line_output.h"

namespace logtaly {

enum class OptionAction {
  Run,          // run the program on commandTail
  ShowHelp,     // the usage text on standard output, status 0
  ShowVersion,  // the version line on standard output, status 0
  UsageError,   // an unknown option or a bad date: two lines on standard error, status 2
};

struct LeadingOptions {
  OptionAction action = OptionAction::Run;
  bool quiet = false;
  // --date or --yesterday (the last one given counts).
  ReportDay reportDay;
  // The remaining arguments joined by single blanks.
  std::string commandTail;
  // UsageError: what is wrong, the text after "logtaly: ".
  std::string usageProblem;
};

constexpr int USAGE_ERROR_STATUS = 2;

// Takes options from the front of `arguments` (the program's arguments
// without its name) until one is not an option ("-" alone is none). "--help"
// or "--version" acts at once, whatever follows. An option that is none of
// ours is a usage error, as is a --date without a real date after it
// ("--date 2026-01-31" or "--date=2026-01-31"); after "--" every argument
// is command text.
LeadingOptions takeLeadingOptions(const std::vector<std::string_view>& arguments);

// For the actions other than Run: writes the help, the version or the usage
// error and returns the exit status.
int answerOption(const LeadingOptions& options, LineOutput& out, LineOutput& errors);

}  // namespace logtaly
