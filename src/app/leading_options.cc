#include "app/leading_options.h"

#include "base/version.h"

namespace logtaly {

namespace {

constexpr std::string_view kUsage[] = {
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

constexpr std::string_view kEndOfOptions = "--";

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
    if (argument == kEndOfOptions) {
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
      for (std::string_view line : kUsage) out.writeLine(line);
      return 0;
    case OptionAction::ShowVersion:
      out.writeLine("logtaly " + std::string(PROGRAM_VERSION));
      return 0;
    case OptionAction::UsageError:
      errors.writeLine("logtaly: unknown option " + options.unknownOption);
      errors.writeLine("Try 'logtaly --help' for more information.");
      return USAGE_ERROR_STATUS;
    case OptionAction::Run:
      break;
  }
  return 0;
}

}  // namespace logtaly
