// SPDX-License-Identifier: MIT
#include "app/leading_options.h"

#include <optional>
#include <string>
#include <utility>

#include "base/version.h"

namespace logtaly {

namespace {

constexpr std::string_view USAGE[] = {
    "Usage: logtaly [OPTION]... [CFGFILE] [/O]",
    "       logtaly [OPTION]... /C [/N]",
    "Reads the BBS's ACTIVITY log and writes the bulletin of today's calls (or",
    "of the whole log) that the CFG file asks for; /C edits the CFG file.",
    "",
    "  CFGFILE        the settings to use (default LOGTALY.CFG in the current",
    "                 directory)",
    "  /O             long-log mode: every call of the period is reported",
    "  /C             edit LOGTALY.CFG (or write a new CFG file) on a form",
    "  /N             with /C: ask every question afresh",
    "      --date YYYY-MM-DD",
    "                 a DAILY run reports the calls of that day, not today's",
    "      --yesterday",
    "                 a DAILY run reports yesterday's calls (run after midnight)",
    "  -q, --quiet    print nothing on standard output when the run did its job",
    "  -h, --help     show this help and exit",
    "      --version  show the version and exit",
    "  --             end the options (a CFG file name may then start with -)",
    "",
    "The command text after the options is read as one text, upper-cased.",
    "Exit status: 0 done, 1 a failure (also Ctrl-C or the end of the input),",
    "2 an unknown option. Error lines are also appended to LOGTALY.ERR.",
    "See logtaly(1) for the CFG file, the files and the error codes.",
};

constexpr std::string_view END_OF_OPTIONS = "--";
constexpr std::string_view DATE_OPTION = "--date";

LeadingOptions usageError(LeadingOptions options, std::string problem) {
  options.action = OptionAction::UsageError;
  options.usageProblem = std::move(problem);
  return options;
}

// "--date" with its value: the next argument, or after "=" in the same one.
// `next` is left on the last argument taken.
bool takeDate(const std::vector<std::string_view>& arguments, std::size_t& next,
              LeadingOptions& options) {
  const std::string_view argument = arguments[next];
  std::string_view value;
  if (argument.size() > DATE_OPTION.size()) {
    value = argument.substr(DATE_OPTION.size() + 1);
  } else {
    if (next + 1 == arguments.size()) {
      options = usageError(options, "option --date needs a date, YYYY-MM-DD");
      return false;
    }
    value = arguments[++next];
  }
  const std::optional<DateTime> date = parseIsoDate(value);
  if (!date) {
    options =
        usageError(options, "--date " + std::string(value) + " is no date; give one as YYYY-MM-DD");
    return false;
  }
  options.reportDay = {ReportDay::Kind::Given, *date};
  return true;
}

}  // namespace

LeadingOptions takeLeadingOptions(const std::vector<std::string_view>& arguments) {
  LeadingOptions options;
  std::size_t next = 0;
  for (; next < arguments.size(); ++next) {
    const std::string_view argument = arguments[next];
    if (argument == "--help" || argument == "-h") {
      options.action = OptionAction::ShowHelp;
      return options;
    }
    if (argument == "--version") {
      options.action = OptionAction::ShowVersion;
      return options;
    }
    if (argument == "--quiet" || argument == "-q") {
      options.quiet = true;
      continue;
    }
    if (argument == DATE_OPTION || argument.starts_with("--date=")) {
      if (!takeDate(arguments, next, options)) return options;
      continue;
    }
    if (argument == "--yesterday") {
      options.reportDay = {ReportDay::Kind::Yesterday, {}};
      continue;
    }
    if (argument == END_OF_OPTIONS) {
      ++next;
      break;
    }
    if (argument.starts_with('-')) {
      options.action = OptionAction::UsageError;
      options.unknownOption = argument;
      return options;
    }
    break;
  }
  for (std::size_t i = next; i < arguments.size(); ++i) {
    if (i > next) options.commandTail += ' ';
    options.commandTail += arguments[i];
  }
  return options;
}

int answerOption(const LeadingOptions& options, LineOutput& out, LineOutput& errors) {
  switch (options.action) {
    case OptionAction::ShowHelp:
      for (std::string_view line : USAGE) out.writeLine(line);
      return 0;
    case OptionAction::ShowVersion:
      out.writeLine("logtaly " + std::string(PROGRAM_VERSION));
      return 0;
    case OptionAction::UsageError:
      errors.writeLine("logtaly: " + (options.usageProblem.empty()
                                          ? "unknown option " + options.unknownOption
                                          : options.usageProblem));
      errors.writeLine("Try 'logtaly --help' for more information.");
      return USAGE_ERROR_STATUS;
    case OptionAction::Run:
      break;
  }
  return 0;
}

}  // namespace logtaly
