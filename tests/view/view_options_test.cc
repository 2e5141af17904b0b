// SPDX-License-Identifier: MIT
// The command line of logtaly-view.
#include "view/view_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace logtaly {
namespace {

using Action = ViewCommand::Action;

// Each row is parsed on its own by parseViewCommand and the resulting ViewCommand is compared
// field by field, so rows share no state and their order does not matter. The rows here expect a
// view, the help or the version; refused command lines belong in UsageErrors.
TEST(ViewOptions, CommandLines) {
  struct Case {
    std::vector<std::string> arguments;
    Action action;
    ViewMode mode;
    bool ice, noPause;
    std::string title;  // "-" when none was given
    std::vector<std::string> files;
  };
  // Help and Version rows carry T and the false flags only to fill the members, as the loop stops
  // before comparing them.
  const ViewMode T = ViewMode::Terminal, H = ViewMode::Html, A = ViewMode::Ansi;
  for (const Case& c : {
           // Values fill the members in the order they are declared, so a member added in the
           // middle of Case shifts the meaning of every row.
           Case{{"A.BUL"}, Action::View, T, false, false, "-", {"A.BUL"}},
           Case{{"A.BUL", "B.RIP"}, Action::View, T, false, false, "-", {"A.BUL", "B.RIP"}},
           Case{{"--ice", "A", "--no-pause"}, Action::View, T, true, true, "-", {"A"}},
           Case{{"--html", "A"}, Action::View, H, false, false, "-", {"A"}},
           Case{{"A", "--html", "--ice", "--title", "My page"},
                Action::View,
                H,
                true,
                false,
                "My page",
                {"A"}},
           Case{{"--ans", "--title=X Y", "A"}, Action::View, A, false, false, "X Y", {"A"}},
           Case{{"--ans", "--ans", "A"}, Action::View, A, false, false, "-", {"A"}},
           Case{{"--title", "", "--html", "A"}, Action::View, H, false, false, "", {"A"}},
           // After "--" everything is a file; a lone "-" is a file name.
           Case{{"--", "--ice"}, Action::View, T, false, false, "-", {"--ice"}},
           Case{{"-"}, Action::View, T, false, false, "-", {"-"}},
           Case{{"--help"}, Action::Help, T, false, false, "-", {}},
           Case{{"A", "-h", "--bogus"}, Action::Help, T, false, false, "-", {}},
           // --html and --ans read standard input when no file is named.
           Case{{"--html"}, Action::View, H, false, false, "-", {"-"}},
           Case{{"--ans", "--title", "T"}, Action::View, A, false, false, "T", {"-"}},
           // Abbreviated as GNU tools take them.
           Case{{"--vers"}, Action::Version, T, false, false, "-", {}},
           Case{{"--an", "--t=T", "--i", "A"}, Action::View, A, true, false, "T", {"A"}},
           Case{{"--no-pau", "A"}, Action::View, T, false, true, "-", {"A"}},
       }) {
    const ViewCommand command = parseViewCommand(c.arguments);
    // front() needs at least one argument, so an empty command line cannot be a row here;
    // UsageErrors has it. The name only labels a failure, and several rows share one, such as
    // "--ans".
    const std::string name = c.arguments.front();
    EXPECT_EQ(command.action, c.action) << name;
    // Options mean something only for a view. The row "A", "-h", "--bogus" expects an empty file
    // list although A was named, and passes because its files are not compared. A wrong action has
    // already been reported above.
    if (command.action != Action::View) continue;
    EXPECT_EQ(command.options.mode, c.mode) << name;
    EXPECT_EQ(command.options.iceColours, c.ice) << name;
    EXPECT_EQ(command.options.noPause, c.noPause) << name;
    // titleGiven tells an empty title from none: with --title "" the left side is "" and matches
    // the row, while without --title it becomes "-". A row whose title really is "-" could not be
    // told from one without a title.
    EXPECT_EQ(command.options.titleGiven ? command.options.title : "-", c.title) << name;
    EXPECT_EQ(command.options.files, c.files) << name;
  }
}

TEST(ViewOptions, PagerAndColours) {
  struct Case {
    std::vector<std::string> arguments;
    bool noPager;
    ColourChoice colour;
  };
  // A repeated --color is accepted and the later value decides: "--color=none" followed by
  // "--color=tty" ends as Auto.
  for (const Case& c : {
           Case{{"A"}, false, ColourChoice::Auto},
           Case{{"--no-pager", "A"}, true, ColourChoice::Auto},
           Case{{"A", "--no-pag"}, true, ColourChoice::Auto},
           // "--color" alone is always, as ls takes it; its value only after "=".
           Case{{"--color", "A"}, false, ColourChoice::Always},
           Case{{"--color=always", "A"}, false, ColourChoice::Always},
           Case{{"--col=never", "A"}, false, ColourChoice::Never},
           Case{{"--color=none", "--color=tty", "A"}, false, ColourChoice::Auto},
       }) {
    const ViewCommand command = parseViewCommand(c.arguments);
    // ASSERT leaves the whole test at the first refused row, so later rows do not run; the
    // parser's own message is printed to say why.
    ASSERT_EQ(command.action, Action::View) << c.arguments.front() << command.error;
    EXPECT_EQ(command.options.noPager, c.noPager) << c.arguments.front();
    EXPECT_EQ(command.options.colour, c.colour) << c.arguments.front();
    // All rows name just the file A, so this also shows that an option takes no file as its value:
    // "--color", "A" must give Always and still leave A in the list.
    EXPECT_EQ(command.options.files, std::vector<std::string>{"A"}) << c.arguments.front();
  }
}

// The expected text is the bare message; the program name and the hint about --help are put around
// it when the viewer runs. Messages are compared whole, so a change of wording has to be made here
// too.
TEST(ViewOptions, UsageErrors) {
  struct Case {
    std::vector<std::string> arguments;
    std::string error;
  };
  // Which message is expected depends on how words are sorted first: in "--color", "always",
  // "--html" the word always is a file name, so the complaint is about the mode and not about the
  // colour value.
  for (const Case& c : {
           Case{{}, "no file named"},
           Case{{"--ice"}, "no file named"},
           Case{{"-x", "A"}, "invalid option -- 'x'"},
           Case{{"A", "--colour"}, "unrecognized option '--colour'"},
           Case{{"--h", "A"}, "option '--h' is ambiguous; possibilities: '--help' '--html'"},
           Case{{"--ice=yes", "A"}, "option '--ice' doesn't allow an argument"},
           Case{{"--html", "--ans", "A"}, "--html and --ans cannot be used together"},
           Case{{"--html", "A", "--title"}, "option '--title' requires an argument"},
           Case{{"--title", "T", "A"}, "--title goes with --html, --ans, --svg or --png"},
           Case{{"--html", "--no-pause", "A"}, "--no-pause goes with the terminal view only"},
           Case{{"--ans", "A", "B"}, "--html and --ans take one file"},
           Case{{"--color=sometimes", "A"},
                "invalid argument 'sometimes' for '--color'; give always, never or auto"},
           Case{{"--color", "always", "--html"}, "--color goes with the terminal view only"},
           Case{{"--no-pa", "A"},
                "option '--no-pa' is ambiguous; possibilities: '--no-pause' '--no-pager'"},
           // Two modes are named in the usage's order, whichever came first.
           Case{{"--ans", "--html", "A"}, "--html and --ans cannot be used together"},
           Case{{"--png", "--svg", "A"}, "--svg and --png cannot be used together"},
           Case{{"--svg", "--html", "A"}, "--html and --svg cannot be used together"},
           Case{{"--svg", "A", "B"}, "--svg and --png take one file"},
           Case{{"--png", "--no-pause", "A"}, "--no-pause goes with the terminal view only"},
           Case{{"--verbose", "A"}, "--verbose goes with --html, --svg or --png"},
           Case{{"--ans", "--verbose", "A"}, "--verbose goes with --html, --svg or --png"},
       }) {
    const ViewCommand command = parseViewCommand(c.arguments);
    // Labelled by the expected message, not the first argument, because the first row has no
    // arguments and front() on it would be undefined.
    EXPECT_EQ(command.action, Action::UsageError) << c.error;
    EXPECT_EQ(command.error, c.error);
  }
}

// The picture modes take a title and --verbose, as the page does.
TEST(ViewOptions, PictureModes) {
  struct Case {
    std::vector<std::string> arguments;
    ViewMode mode;
    bool verbose;
    std::string title;  // "-" when none was given
  };
  for (const Case& c : {
           Case{{"--svg", "A.RIP"}, ViewMode::Svg, false, "-"},
           Case{{"A.RIP", "--png", "--verbose", "--title", "Today"}, ViewMode::Png, true, "Today"},
           Case{{"--verbose", "--html", "A.RIP"}, ViewMode::Html, true, "-"},
       }) {
    const ViewCommand command = parseViewCommand(c.arguments);
    ASSERT_EQ(command.action, Action::View) << command.error;
    EXPECT_EQ(command.options.mode, c.mode);
    EXPECT_EQ(command.options.verbose, c.verbose);
    EXPECT_EQ(command.options.titleGiven ? command.options.title : "-", c.title);
    // In the second row the file comes first and Today follows --title, so the list is A.RIP alone
    // only if Today was taken as the title.
    EXPECT_EQ(command.options.files, std::vector<std::string>{"A.RIP"});
  }
}

}  // namespace
}  // namespace logtaly
