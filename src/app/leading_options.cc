// SPDX-License-Identifier: MIT
#include "app/leading_options.h"

#include <optional>
#include <string>
#include <utility>

#include "base/command_options.h"
#include "base/version_text.h"

namespace logtaly {

namespace {

// Turns the program's arguments into a LeadingOptions value and prints the replies that need no
// run. takeLeadingOptions has scanOptions match the arguments against the OPTIONS table, then
// walks the matches in order and sets the action, the quiet flag, the report day and the command
// text. answerOption later acts on that value alone: help and version go to one output, usage
// errors to the other. It keeps no state between calls.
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
    "  -q, --quiet    print nothing on standard output, whatever the end (a failed",
    "                 run says so on standard error only; /C still draws its form)",
    "  -h, --help     show this help and exit",
    "      --version  show the version and exit",
    "  --             end the options (a CFG file name may then start with -)",
    "",
    "The command text after the options is read as one text, upper-cased.",
    "Exit status: 0 done, 1 a failure (also the end of the input), 2 a usage",
    "error. Stopped by Ctrl-C, SIGTERM, SIGHUP or SIGQUIT it ends by that signal",
    "once the terminal and the files are put right (the shell sees 128+N: 130",
    "for Ctrl-C). Error lines are also appended to LOGTALY.ERR.",
    "See logtaly(1) for the CFG file, the files and the error codes.",
};

// These ids tie the table to the switch in takeLeadingOptions: a row's id comes back as given.id,
// so a new option needs an id, a row and a case.
enum OptionId { HELP, VERSION, QUIET, DATE, YESTERDAY };

constexpr OptionRow OPTIONS[] = {
    {"help", 'h', OptionRow::Value::None, HELP, true},
    {"version", 0, OptionRow::Value::None, VERSION, true},
    {"quiet", 'q', OptionRow::Value::None, QUIET},
    {"date", 0, OptionRow::Value::Required, DATE},
    {"yesterday", 0, OptionRow::Value::None, YESTERDAY},
};

// Takes the options by value and returns the changed copy, so what was set before the problem,
// such as quiet, is kept.
LeadingOptions usageError(LeadingOptions options, std::string problem) {
  options.action = OptionAction::UsageError;
  options.usageProblem = std::move(problem);
  return options;
}

}  // namespace

LeadingOptions takeLeadingOptions(const std::vector<std::string_view>& arguments) {
  LeadingOptions options;
  const OptionScan scan =
      scanOptions("logtaly", std::vector<std::string>(arguments.begin(), arguments.end()), OPTIONS,
                  OperandOrder::OptionsFirst);
  // The first help, version or bad date met ends the walk: "--help --date x" shows the help, while
  // "--date x --help" is a usage error.
  for (const GivenOption& given : scan.options) {
    switch (given.id) {
      case HELP:
        options.action = OptionAction::ShowHelp;
        return options;
      case VERSION:
        options.action = OptionAction::ShowVersion;
        return options;
      case QUIET:
        options.quiet = true;
        break;
      case DATE: {
        const std::optional<DateTime> date = parseIsoDate(given.value);
        if (!date) {
          return usageError(options,
                            "--date " + given.value + " is no date; give one as YYYY-MM-DD");
        }
        // Replaces the whole ReportDay, so "--yesterday --date 2026-01-31" leaves the given date
        // and the reverse order leaves Yesterday.
        options.reportDay = {ReportDay::Kind::Given, *date};
        break;
      }
      case YESTERDAY:
        options.reportDay = {ReportDay::Kind::Yesterday, {}};
        break;
      default:
        break;
    }
  }
  // Looked at only after the loop, so a help or version option already among the scanned options
  // wins over the scan's error.
  if (!scan.error.empty()) return usageError(options, scan.error);
  for (std::size_t i = 0; i < scan.operands.size(); ++i) {
    // The blank goes between operands only: "MY.CFG" and "/O" become "MY.CFG /O", and no operands
    // leave the text empty.
    if (i > 0) options.commandTail += ' ';
    options.commandTail += scan.operands[i];
  }
  return options;
}

int answerOption(const LeadingOptions& options, LineOutput& out, LineOutput& errors) {
  switch (options.action) {
    case OptionAction::ShowHelp:
      for (std::string_view line : USAGE) out.writeLine(line);
      return 0;
    case OptionAction::ShowVersion:
      for (const std::string& line : versionLines("logtaly")) out.writeLine(line);
      return 0;
    case OptionAction::UsageError:
      errors.writeLine("logtaly: " + options.usageProblem);
      errors.writeLine("Try 'logtaly --help' for more information.");
      return USAGE_ERROR_STATUS;
    // Run has nothing to answer: no line is written and the status is 0.
    case OptionAction::Run:
      break;
  }
  return 0;
}

}  // namespace logtaly
