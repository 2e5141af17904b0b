// SPDX-License-Identifier: MIT
// RIPscrip command lines: counting the commands, finding the buttons, and
// how a file is split into command runs and text lines.
#include "view/rip_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/memory_files.h"
#include "view/view_file.h"

namespace logtaly {
namespace {

RipCommands commandsOf(const std::vector<std::string>& lines) {
  RipCommands commands;
  for (const std::string& line : lines) addRipCommandLine(line, commands);
  return commands;
}

// The seven lines Logtaly writes when there is no LOGTALY.RIP: a panel, a
// report-for label and the Continue and Stop buttons.
const std::vector<std::string> BUILT_IN_PREAMBLE = {
    "!|1K|*|w05082C0Z11|1B0000020PVO040F000F080100000F07000000|Y00000100",
    "!|1U0E0AHB910000<><>|S0201|B0E0AH98Z|Y08000200",
    "!|1B0000020PW00204000F080700000F07000000",
    "!|1U0Z0IGO1H0000<> REP0RT F0R: 12/20/1995 to 12/24/1995<>",
    "!|1B0000020PW0010F00080F0000000F07000000|1U0W1QGR820000<><>",
    "!|1B0000020S9I020F000F080700020407000000|1U2X8A6T8U1V00<>Continue<>C^M",
    "!|1UA48AEE8U2B00<>Stop<>S^M|#|#|#",
};

TEST(RipCommands, TheBuiltInPreamble) {
  const RipCommands commands = commandsOf(BUILT_IN_PREAMBLE);
  EXPECT_EQ(commands.commands, 5 + 4 + 1 + 1 + 2 + 2 + 4);
  EXPECT_EQ(commands.buttons, (std::vector<std::string>{"Continue", "Stop"}));
  EXPECT_EQ(ripSummaryLine(commands), "[RIPscrip: 19 commands; buttons: Continue, Stop]");
}

TEST(RipCommands, CommandsAndButtons) {
  struct Case {
    std::vector<std::string> lines;
    long commands;
    std::vector<std::string> buttons;
  };
  for (const Case& c : {
           Case{{"!|"}, 0, {}},
           Case{{"!|#"}, 1, {}},
           Case{{"!||#||#|"}, 2, {}},  // empty commands are none
           // A button needs a host command; a label alone is none.
           Case{{"!|1U00000000000000<>Label<>"}, 1, {}},
           Case{{"!|1U00000000000000<>Go<>G^M"}, 1, {"Go"}},
           Case{{"!|1U00000000000000<><>H^M"}, 1, {"H^M"}},
           Case{{"!|1U00000000000000icon.ico<>Quit<>Q"}, 1, {"Quit"}},
           // Too short for a button's parameters.
           Case{{"!|1U0000<>A<>B"}, 1, {}},
           // "\|" is part of the text, not a separator.
           Case{{"!|1U00000000000000<>A\\|B<>X|#"}, 2, {"A|B"}},
           // A line ending in "\" goes on in the next.
           Case{{"!|1U00000000000000<>Go<>\\", "G^M|#"}, 2, {"Go"}},
           Case{{"!|1B000000\\", "00|1U00000000000000<>Next<>N"}, 2, {"Next"}},
           Case{{"!|#", "!|#|#"}, 3, {}},
       }) {
    const RipCommands commands = commandsOf(c.lines);
    EXPECT_EQ(commands.commands, c.commands) << c.lines.front();
    EXPECT_EQ(commands.buttons, c.buttons) << c.lines.front();
  }
}

TEST(RipCommands, SummaryLines) {
  RipCommands one;
  one.commands = 1;
  EXPECT_EQ(ripSummaryLine(one), "[RIPscrip: 1 command; no buttons]");
  RipCommands three;
  three.commands = 3;
  three.buttons = {"Yes"};
  EXPECT_EQ(ripSummaryLine(three), "[RIPscrip: 3 commands; buttons: Yes]");
}

// The summary fits two screen rows whatever the buttons: they are listed
// while they fit, then counted.
TEST(RipCommands, SummaryLinesAreBounded) {
  const std::string longLabel(300, 'L');
  struct Case {
    const char* what;
    std::vector<std::string> buttons;
    long moreButtons;
    std::uint64_t leftOut;
    std::string summary;
  };
  for (const Case& c : {
           Case{"what fits stays as it was",
                {"Continue", "Stop", std::string(111, 'x')},
                0,
                0,
                "[RIPscrip: 9 commands; buttons: Continue, Stop, " + std::string(111, 'x') + "]"},
           Case{"one more does not fit",
                {"Continue", "Stop", std::string(112, 'x')},
                0,
                0,
                "[RIPscrip: 9 commands; buttons: Continue, Stop, and 1 more]"},
           Case{"the rest counted",
                {"A", "B"},
                40,
                0,
                "[RIPscrip: 9 commands; buttons: A, B, and 40 more]"},
           Case{"a first label too long is cut",
                {longLabel, "B"},
                0,
                0,
                "[RIPscrip: 9 commands; buttons: " + std::string(112, 'L') + "..., B]"},
           Case{"bytes of cut lines left out",
                {"Go"},
                0,
                123,
                "[RIPscrip: 9 commands; buttons: Go; 123 bytes left out]"},
           Case{"no buttons, bytes left out",
                {},
                0,
                5,
                "[RIPscrip: 9 commands; no buttons; 5 bytes left out]"},
       }) {
    RipCommands commands;
    commands.commands = 9;
    commands.buttons = c.buttons;
    commands.moreButtons = c.moreButtons;
    commands.leftOut = c.leftOut;
    EXPECT_EQ(ripSummaryLine(commands), c.summary) << c.what;
    EXPECT_LE(ripSummaryLine(commands).size(), RIP_SUMMARY_COLUMNS) << c.what;
  }
}

// However many buttons and however long their commands, what is kept while
// reading is bounded, and the summary lists the first buttons in order.
TEST(RipCommands, ManyButtonsAreCountedNotKept) {
  RipCommands commands;
  constexpr int BUTTONS = 100000;
  for (int i = 0; i < BUTTONS; i += 10) {
    std::string line = "!|";
    for (int j = i; j < i + 10; ++j) line += "1U00000000000000<>B" + std::to_string(j) + "<>X^M|";
    addRipCommandLine(line, commands);
  }
  EXPECT_EQ(commands.commands, BUTTONS);
  EXPECT_EQ(static_cast<long>(commands.buttons.size()) + commands.moreButtons, BUTTONS);
  EXPECT_LE(commands.buttons.size(), RIP_SUMMARY_COLUMNS / 3);
  const std::string summary = ripSummaryLine(commands);
  EXPECT_LE(summary.size(), RIP_SUMMARY_COLUMNS);
  EXPECT_TRUE(summary.starts_with("[RIPscrip: 100000 commands; buttons: B0, B1, B2, B3, "))
      << summary;
  EXPECT_TRUE(summary.ends_with(" more]")) << summary;
  // The names listed and the number after "and" add up to every button.
  const std::size_t list = summary.find("buttons: ") + 9;
  const std::size_t more = summary.rfind(", and ");
  const std::string listed = summary.substr(list, more - list);
  const long listedCount = 1 + static_cast<long>(std::count(listed.begin(), listed.end(), ','));
  EXPECT_EQ(listedCount + std::stol(summary.substr(more + 6)), BUTTONS) << summary;
  EXPECT_TRUE(listed.ends_with("B" + std::to_string(listedCount - 1))) << summary;

  // A label of ten million characters over a thousand continuation lines.
  RipCommands longOne;
  addRipCommandLine("!|1U00000000000000<>\\", longOne);
  for (int i = 0; i < 1000; ++i) addRipCommandLine(std::string(10000, 'L') + "\\", longOne);
  EXPECT_LE(longOne.pending.label.size(), RIP_SUMMARY_COLUMNS + 1);
  addRipCommandLine("<>G^M", longOne);
  ASSERT_EQ(longOne.buttons.size(), 1u);
  EXPECT_EQ(ripSummaryLine(longOne),
            "[RIPscrip: 1 command; buttons: " + std::string(125, 'L') + "...]");
}

// A command line cut at the line bound: the commands on each side count, the
// one across the cut does not, and the bytes left out are said.
TEST(RipCommands, ACutCommandLine) {
  struct Case {
    std::string start;  // up to the cut
    std::string end;    // after it
    long commands;
    std::vector<std::string> buttons;
    bool continued;
  };
  for (const Case& c : {
           Case{"!|#|1U00000000000000<>A<>", "A^M|1U00000000000000<>B<>B^M", 2, {"B"}, false},
           Case{"!|1U00000000000000<>A<>A^M|", "|#", 2, {"A"}, false},
           Case{"!|#|#\\", "|#", 2, {}, false},
           // The line ends in "\": the next one goes on with the dropped command.
           Case{"!|#|1U00", "00\\", 1, {}, true},
       }) {
    RipCommands commands;
    addCutRipCommandLine(c.start + c.end, c.start.size(), 7777, commands);
    EXPECT_EQ(commands.commands, c.commands) << c.start;
    EXPECT_EQ(commands.buttons, c.buttons) << c.start;
    EXPECT_EQ(commands.leftOut, 7777u) << c.start;
    EXPECT_EQ(commands.continued, c.continued) << c.start;
    if (c.continued) {
      addRipCommandLine("<>X<>Y|#", commands);
      EXPECT_EQ(commands.commands, c.commands + 1) << c.start;
      EXPECT_TRUE(commands.buttons.empty()) << c.start;
    }
  }
}

// Records what a file hands to a view.
class RecordingWriter : public ViewWriter {
 public:
  void ripCommands(const RipCommands& commands) override {
    seen.push_back("RIP " + std::to_string(commands.commands));
  }
  bool textLine(std::string_view line) override {
    seen.push_back("text " + std::string(line));
    return line != "stop";
  }
  bool cutLine(std::string_view line, std::size_t cutAt, std::uint64_t leftOut) override {
    seen.push_back("cut " + std::to_string(line.size()) + " at " + std::to_string(cutAt) + ", " +
                   std::to_string(leftOut) + " left out");
    return true;
  }
  std::vector<std::string> seen;
};

TEST(ViewFile, CommandRunsAndTextLines) {
  struct Case {
    std::string file;
    std::vector<std::string> seen;
    bool complete;
  };
  for (const Case& c : {
           Case{"", {}, true},
           Case{"one\r\ntwo\r\n", {"text one", "text two"}, true},
           Case{"last line without end", {"text last line without end"}, true},
           Case{"!|#|#\r\n!|#\r\n@CLS@Hi\r\n", {"RIP 3", "text @CLS@Hi"}, true},
           Case{"!|#\r\n", {"RIP 1"}, true},
           // A continuation line is part of the run even without "!|".
           Case{"!|#\\\r\n#|#\r\ntext\r\n", {"RIP 2", "text text"}, true},
           // Each run of command lines is summed up where it stands.
           Case{"!|#\r\na\r\n!|#|#\r\nb\n", {"RIP 1", "text a", "RIP 2", "text b"}, true},
           // A line that only mentions "!|" later is text.
           Case{" !|#\r\n", {"text  !|#"}, true},
           Case{"a\r\nstop\r\nc\r\n", {"text a", "text stop"}, false},
           // Lines over the bound come as cut lines; a cut command line is
           // summed up with the bytes it lost.
           Case{"a\r\n" + std::string(1048576 + 5000, 'x') + "\r\nb\r\n",
                {"text a", "cut 1048575 at 1044480, 5001 left out", "text b"},
                true},
           Case{"!|#|" + std::string(1048576 + 10, '#') + "|#\r\nb\r\n", {"RIP 2", "text b"}, true},
       }) {
    MemoryFileSystem files;
    files.files["F"] = c.file;
    const auto in = files.openForReading("F");
    RecordingWriter writer;
    EXPECT_EQ(viewFile(*in, writer), c.complete) << c.file;
    EXPECT_EQ(writer.seen, c.seen) << c.file;
  }
}

}  // namespace
}  // namespace logtaly
