// The options a shell user expects, taken off the front of the arguments
// before the command text: "--help" and "-h", "--version", "--quiet" and
// "-q", and "--" to end them. What follows them is the command text, read by
// parseCommandLine as it always was, so "logtaly -q MY.CFG /O" works.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/line_output.h"

namespace logtaly {

enum class OptionAction {
  Run,          // run the program on commandTail
  ShowHelp,     // the usage text on standard output, status 0
  ShowVersion,  // the version line on standard output, status 0
  UsageError,   // an unknown option: a message on standard error, status 2
};

struct LeadingOptions {
  OptionAction action = OptionAction::Run;
  bool quiet = false;
  // The remaining arguments joined by single blanks.
  std::string commandTail;
  // UsageError: the argument that is no option.
  std::string unknownOption;
};

constexpr int USAGE_ERROR_STATUS = 2;

// Takes options from the front of `arguments` (the program's arguments
// without its name) until one is not an option. "--help" or "--version" acts
// at once, whatever follows. An argument that starts with "-" and is no
// option is a usage error; after "--" every argument is command text.
LeadingOptions takeLeadingOptions(const std::vector<std::string_view>& arguments);

// For the actions other than Run: writes the help, the version or the usage
// error and returns the exit status.
int answerOption(const LeadingOptions& options, LineOutput& out, LineOutput& errors);

}  // namespace logtaly
