// RIPscrip command lines: counting the commands, finding the buttons, and
// how a file is split into command runs and text lines.
#include "view/rip_commands.h"

#include <gtest/gtest.h>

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
const std::vector<std::string> kBuiltInPreamble = {
    "!|1K|*|w05082C0Z11|1B0000020PVO040F000F080100000F07000000|Y00000100",
    "!|1U0E0AHB910000<><>|S0201|B0E0AH98Z|Y08000200",
    "!|1B0000020PW00204000F080700000F07000000",
    "!|1U0Z0IGO1H0000<> REP0RT F0R: 12/20/1995 to 12/24/1995<>",
    "!|1B0000020PW0010F00080F0000000F07000000|1U0W1QGR820000<><>",
    "!|1B0000020S9I020F000F080700020407000000|1U2X8A6T8U1V00<>Continue<>C^M",
    "!|1UA48AEE8U2B00<>Stop<>S^M|#|#|#",
};

TEST(RipCommands, TheBuiltInPreamble) {
  const RipCommands commands = commandsOf(kBuiltInPreamble);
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
