// SPDX-License-Identifier: MIT
// The options in front of the command text: how they are taken off, and what
// the real executable prints for them.
#include "app/leading_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/captured_lines.h"
#include "support/cfg_builder.h"
#include "support/test_support.h"

namespace logtaly {
namespace {

using testing::RunResult;
using testing::TempDir;

// The version line, with the version CMake's project() gives.
const std::string VERSION_LINE = std::string("logtaly ") + LOGTALY_PROJECT_VERSION;
// What --version prints, as GNU tools print it.
const std::string VERSION_TEXT = VERSION_LINE +
                                 "\n"
                                 "Copyright (C) 1995-2027 The Logtaly Authors\n"
                                 "License MIT: <https://opensource.org/licenses/MIT>.\n"
                                 "This is free software: you are free to change and redistribute "
                                 "it.\n"
                                 "There is NO WARRANTY, to the extent permitted by law.\n";

// Each row passes its arguments, without a program name, straight to takeLeadingOptions and
// compares the action, the quiet flag, the rest of the command and the problem text. Quiet is
// compared in the error rows too: a -q taken before the bad option stays set, as in {"-qx"}, while
// {"-x"} leaves it false.
TEST(LeadingOptions, AreTakenOffTheFrontOnly) {
  struct Case {
    std::vector<std::string_view> arguments;
    OptionAction action;
    bool quiet;
    // What is left after the options, joined by single blanks: {"-q", "MY.CFG", "/O"} gives
    // "MY.CFG /O". The "--" that ends the options is dropped, but a second one is kept, so {"-q",
    // "--", "--", "x"} gives "-- x".
    const char* commandTail;
    const char* problem;  // for a usage error
  };
  const Case cases[] = {
      {{}, OptionAction::Run, false, "", ""},
      {{"MY.CFG", "/O"}, OptionAction::Run, false, "MY.CFG /O", ""},
      {{"-q", "MY.CFG", "/O"}, OptionAction::Run, true, "MY.CFG /O", ""},
      {{"--quiet", "/C"}, OptionAction::Run, true, "/C", ""},
      {{"-q", "-q"}, OptionAction::Run, true, "", ""},
      {{"--help"}, OptionAction::ShowHelp, false, "", ""},
      {{"-h", "MY.CFG"}, OptionAction::ShowHelp, false, "", ""},
      {{"-q", "--version", "-x"}, OptionAction::ShowVersion, true, "", ""},
      // As GNU tools: any unambiguous abbreviation, short options bundled.
      {{"--vers"}, OptionAction::ShowVersion, false, "", ""},
      {{"--qu", "--he"}, OptionAction::ShowHelp, true, "", ""},
      {{"-qh"}, OptionAction::ShowHelp, true, "", ""},
      {{"-qq", "/C"}, OptionAction::Run, true, "/C", ""},
      {{"-x"}, OptionAction::UsageError, false, "", "invalid option -- 'x'"},
      {{"-qx"}, OptionAction::UsageError, true, "", "invalid option -- 'x'"},
      {{"-q", "--quit"}, OptionAction::UsageError, true, "", "unrecognized option '--quit'"},
      {{"--quiet=yes"},
       OptionAction::UsageError,
       false,
       "",
       "option '--quiet' doesn't allow an argument"},
      {{"--date"}, OptionAction::UsageError, false, "", "option '--date' requires an argument"},
      {{"--help=x"},
       OptionAction::UsageError,
       false,
       "",
       "option '--help' doesn't allow an argument"},
      // An error before --help is the answer; after it nothing is looked at.
      {{"--frob", "--help"}, OptionAction::UsageError, false, "", "unrecognized option '--frob'"},
      {{"--help", "--frob"}, OptionAction::ShowHelp, false, "", ""},
      // "-" alone is no option: it is command text.
      {{"-"}, OptionAction::Run, false, "-", ""},
      // After the first piece of command text, a dash is command text.
      {{"MY.CFG", "-q"}, OptionAction::Run, false, "MY.CFG -q", ""},
      {{"/O", "--help"}, OptionAction::Run, false, "/O --help", ""},
      {{"/C", "/N", "-x"}, OptionAction::Run, false, "/C /N -x", ""},
      // "--" ends the options: a CFG name may then start with "-".
      {{"--", "-MY.CFG"}, OptionAction::Run, false, "-MY.CFG", ""},
      {{"-q", "--", "--", "x"}, OptionAction::Run, true, "-- x", ""},
  };
  for (const Case& c : cases) {
    std::string shown;
    // The arguments joined again serve as the label of a failure, since the rows have no names.
    for (std::string_view a : c.arguments) shown += std::string(a) + " ";
    const LeadingOptions options = takeLeadingOptions(c.arguments);
    EXPECT_EQ(options.action, c.action) << shown;
    EXPECT_EQ(options.quiet, c.quiet) << shown;
    // The tail matters only when a run follows. The row {"-h", "MY.CFG"} has an empty tail in the
    // table although an argument is left over, so comparing it there would claim something the
    // table does not mean.
    if (c.action == OptionAction::Run) {
      EXPECT_EQ(options.commandTail, c.commandTail) << shown;
    }
    // Compared for every action, so help, version and an ordinary run must leave the problem
    // empty.
    EXPECT_EQ(options.usageProblem, c.problem) << shown;
  }
}

// The date in both forms and abbreviated; the last of --date and
// --yesterday counts.
TEST(LeadingOptions, DateInEveryForm) {
  // The lists cover the value joined by "=", the value as an argument of its own, an abbreviation
  // with command text behind it, and a date that overrides an earlier --yesterday. The first list
  // spells out its type because the type of the whole braced range is deduced from it.
  for (const std::vector<std::string_view>& arguments :
       {std::vector<std::string_view>{"--date=2026-01-31"},
        {"--date", "2026-01-31"},
        {"--da", "2026-01-31", "/O"},
        {"--yesterday", "--d=2026-01-31"}}) {
    const LeadingOptions options = takeLeadingOptions(arguments);
    ASSERT_EQ(options.action, OptionAction::Run) << arguments.front();
    EXPECT_EQ(options.reportDay.kind, ReportDay::Kind::Given) << arguments.front();
    EXPECT_EQ(options.reportDay.given.year, 2026);
    EXPECT_EQ(options.reportDay.given.month, 1);
    EXPECT_EQ(options.reportDay.given.day, 31);
  }
  // The reverse of the last list above: --yesterday, shortened to --yes, comes after the date and
  // so replaces it.
  EXPECT_EQ(takeLeadingOptions({"--date", "2026-01-31", "--yes"}).reportDay.kind,
            ReportDay::Kind::Yesterday);
  // The value is the next argument, whatever it looks like.
  EXPECT_EQ(takeLeadingOptions({"--date", "-q"}).usageProblem,
            "--date -q is no date; give one as YYYY-MM-DD");
}

// The options are filled in by hand here, so answerOption is tested apart from the parsing. Each
// answer must return its exit status and use one stream, leaving the other empty.
TEST(LeadingOptions, AnswersGoToTheirStreams) {
  struct Case {
    OptionAction action;
    int status;
    bool toOut;  // else to errors
    const char* firstLine;
  };
  // The pointer taken from VERSION_LINE stays valid because that string is a constant which
  // outlives the table.
  const Case cases[] = {
      {OptionAction::ShowHelp, 0, true, "Usage: logtaly [OPTION]... [CFGFILE] [/O]"},
      {OptionAction::ShowVersion, 0, true, VERSION_LINE.c_str()},
      {OptionAction::UsageError, 2, false, "logtaly: invalid option -- 'z'"},
  };
  for (const Case& c : cases) {
    LeadingOptions options;
    options.action = c.action;
    // Set in every row, though only the usage error is expected to show it, behind the prefix
    // "logtaly: ".
    options.usageProblem = "invalid option -- 'z'";
    CapturedLines out;
    CapturedLines errors;
    EXPECT_EQ(answerOption(options, out, errors), c.status);
    const std::vector<std::string>& used = c.toOut ? out.lines : errors.lines;
    const std::vector<std::string>& unused = c.toOut ? errors.lines : out.lines;
    // front() on an empty vector is undefined, so a missing answer has to end the test here.
    ASSERT_FALSE(used.empty());
    EXPECT_EQ(used.front(), c.firstLine);
    EXPECT_TRUE(unused.empty());
  }
}

// Scope E reports the entire log, so the fixed 1995 dates in LOG give a caller on whatever day the
// tests run.
const std::string ENTIRE_CFG = testing::cfgText({.scope = "E"});
// One complete call, from 14:02 to 14:20, which agrees with the 18 minutes its end line states.
// The lines end in CR LF.
const std::string LOG =
    "BBS up at 08:00                     12/20/95\r\n"
    "14:02 SAMPLE USER [Level 10] - ANYTOWN, ST at 2400 baud 12/20/95\r\n"
    "14:20 Off by carrier loss.  Time logged: 18 minutes\r\n";

// The directory is empty on purpose: a run that went on past the option would miss its CFG file
// and show that in its status or in LOGTALY.ERR.
TEST(LeadingOptionsRun, HelpAndVersionOnStandardOutput) {
  TempDir dir;
  for (const char* option : {"--help", "-h"}) {
    const RunResult help = testing::runLogtaly(dir.path(), {option});
    EXPECT_EQ(help.status, 0) << option;
    // rfind with position 0 can match only at the very start, so this tests for a prefix.
    EXPECT_EQ(help.output.rfind("Usage: logtaly [OPTION]... [CFGFILE] [/O]\n", 0), 0u) << option;
    for (const char* word :
         {"/C", "/N", "/O", "--version", "--date YYYY-MM-DD", "--yesterday", "logtaly(1)",
          // As the README and the manual page have it: nothing on standard
          // output, a failure too.
          "-q, --quiet    print nothing on standard output, whatever the end"}) {
      EXPECT_NE(help.output.find(word), std::string::npos) << option << ": " << word;
    }
    EXPECT_EQ(help.errors, "") << option;
  }
  // Abbreviated and bundled as GNU tools take them.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--version"}, {"--vers"}, {"-q", "--v", "NONE.CFG"}}) {
    // The third list shows that -q does not silence the version text and that NONE.CFG, which does
    // not exist, causes no error.
    const RunResult version = testing::runLogtaly(dir.path(), arguments);
    EXPECT_EQ(version.status, 0) << arguments.front();
    EXPECT_EQ(version.output, VERSION_TEXT) << arguments.front();
    EXPECT_EQ(version.errors, "") << arguments.front();
  }
  const RunResult bundled = testing::runLogtaly(dir.path(), {"-qh"});
  EXPECT_EQ(bundled.status, 0);
  EXPECT_EQ(bundled.output.rfind("Usage: logtaly ", 0), 0u);
  // Neither looked for a CFG file or left an error line.
  EXPECT_FALSE(dir.exists("LOGTALY.ERR"));
}

// The CFG file and the log would be enough for a normal run, so the missing OUT.BUL at the end
// shows that the bad option stopped it first.
TEST(LeadingOptionsRun, UnknownOptionIsAUsageErrorOnStandardError) {
  TempDir dir;
  dir.write("LOGTALY.CFG", ENTIRE_CFG);
  dir.write("ACT.LOG", LOG);
  const struct {
    std::vector<std::string> arguments;
    // The message gives the full option name even where an abbreviation was typed: --he=x is
    // reported as '--help'.
    const char* problem;
  } cases[] = {
      {{"--frobnicate", "/O"}, "unrecognized option '--frobnicate'"},
      {{"-qz"}, "invalid option -- 'z'"},
      {{"--he=x"}, "option '--help' doesn't allow an argument"},
  };
  for (const auto& c : cases) {
    const RunResult result = testing::runLogtaly(dir.path(), c.arguments);
    EXPECT_EQ(result.status, 2) << c.problem;
    EXPECT_EQ(result.output, "") << c.problem;
    EXPECT_EQ(result.errors, std::string("logtaly: ") + c.problem +
                                 "\n"
                                 "Try 'logtaly --help' for more information.\n");
  }
  // One check after the loop covers all cases, as nothing removes the file between them.
  EXPECT_FALSE(dir.exists("OUT.BUL"));
}

// A run without the option supplies the reference bulletin and shows that there is output to
// suppress. The quiet runs must then write the same bytes.
TEST(LeadingOptionsRun, QuietRunPrintsNothingWhenItDidItsJob) {
  TempDir dir;
  dir.write("MY.CFG", ENTIRE_CFG);
  dir.write("ACT.LOG", LOG);
  const RunResult loud = testing::runLogtaly(dir.path(), {"MY.CFG", "/O"});
  ASSERT_EQ(loud.status, 0);
  const std::string bulletin = dir.read("OUT.BUL");
  // An empty reference would make the comparisons below prove little.
  ASSERT_FALSE(bulletin.empty());
  EXPECT_NE(loud.output.find("Now writing File: OUT.BUL"), std::string::npos);

  for (const char* quiet : {"-q", "--quiet"}) {
    // The earlier bulletin is removed first, so that the comparison cannot pass on a file left by
    // the run before.
    std::remove(dir.file("OUT.BUL").c_str());
    const RunResult result = testing::runLogtaly(dir.path(), {quiet, "MY.CFG", "/O"});
    EXPECT_EQ(result.status, 0) << quiet;
    EXPECT_EQ(result.output, "") << quiet;
    EXPECT_EQ(result.errors, "") << quiet;
    EXPECT_EQ(dir.read("OUT.BUL"), bulletin) << quiet;
  }
}

// The directory has a CFG file but no log, so one case fails on the CFG name and the other on the
// log. Both end with status 1, where a usage error gives 2.
TEST(LeadingOptionsRun, QuietRunThatFailsSaysSoOnStandardErrorOnly) {
  TempDir dir;
  dir.write("LOGTALY.CFG", ENTIRE_CFG);
  const struct {
    const char* what;
    std::vector<std::string> arguments;
  } cases[] = {
      {"no CFG file", {"NONE.CFG"}},
      {"no log", {"LOGTALY.CFG"}},
  };
  for (const auto& c : cases) {
    const RunResult loud = testing::runLogtaly(dir.path(), c.arguments);
    ASSERT_EQ(loud.status, 1) << c.what;
    // The loud run must print on both streams, or the quiet comparisons below would hold without
    // -q doing anything.
    ASSERT_NE(loud.output, "") << c.what;
    ASSERT_NE(loud.errors, "") << c.what;
    std::vector<std::string> quietArguments = c.arguments;
    // The option goes in front because a "-q" after the CFG name would be taken as command text.
    quietArguments.insert(quietArguments.begin(), "-q");
    const RunResult quiet = testing::runLogtaly(dir.path(), quietArguments);
    EXPECT_EQ(quiet.status, 1) << c.what;
    EXPECT_EQ(quiet.output, "") << c.what;
    // Quiet affects standard output alone: the error text must be identical to that of the loud
    // run.
    EXPECT_EQ(quiet.errors, loud.errors) << c.what;
  }
}

// The third argument of runLogtaly is the input the editor session reads. With "D" the file is
// written and the status is 0; with no input the session ends early and the status is 1.
TEST(LeadingOptionsRun, QuietEditorSessionPrintsNothingWhenTheFileIsWritten) {
  TempDir dir;
  dir.write("LOGTALY.CFG", ENTIRE_CFG);
  const RunResult written = testing::runLogtaly(dir.path(), {"-q", "/C"}, "D");
  EXPECT_EQ(written.status, 0);
  EXPECT_EQ(written.output, "");
  // Its input ends before "D": a failure, and still nothing on standard
  // output.
  const RunResult ended = testing::runLogtaly(dir.path(), {"-q", "/C"}, "");
  EXPECT_EQ(ended.status, 1);
  EXPECT_EQ(ended.output, "");
  // The same failing session without -q prints its question, which shows that the quiet one had
  // something to hold back.
  const RunResult loud = testing::runLogtaly(dir.path(), {"/C"}, "");
  EXPECT_EQ(loud.status, 1);
  EXPECT_NE(loud.output.find("Change anything?"), std::string::npos);
}

}  // namespace
}  // namespace logtaly
