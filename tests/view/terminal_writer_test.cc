// SPDX-License-Identifier: MIT
// The terminal view: glyphs, SGR colours, the screen clear and the pause, on
// a terminal and in a pipe.
#include "view/terminal_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/console/script_keyboard.h"
#include "support/string_output.h"

namespace logtaly {
namespace {

using testing::StringOutput;

// The SGR escapes the writer sends for a few attributes, written out.
const std::string GREY = "\x1b[0;37;40m";
const std::string WHITE = "\x1b[0;97;40m";
const std::string RESET = "\x1b[0m";
const std::string PROMPT = "\x1b[0;30;47m-- more --\x1b[0m";
const std::string ERASE = "\x1b[10D\x1b[K";

struct ViewRun {
  std::string output;
  std::vector<bool> shown;  // what textLine returned for each line
};

ViewRun view(const std::vector<std::string>& lines, TerminalViewOptions options = {}) {
  StringOutput out;
  TerminalWriter writer(out, options);
  writer.startFile();
  ViewRun run;
  for (const std::string& line : lines) {
    run.shown.push_back(writer.textLine(line));
    if (!run.shown.back()) break;
  }
  writer.finish();
  run.output = out.text;
  return run;
}

TEST(TerminalWriter, ColoursInAPipe) {
  struct Case {
    std::vector<std::string> lines;
    std::string output;
  };
  for (const Case& c : {
           Case{{"Hi"}, GREY + "Hi" + RESET + "\n"},
           Case{{""}, "\n"},
           Case{{"@0F@Hi"}, WHITE + "Hi" + RESET + "\n"},
           // PC colours in ANSI numbers: PC blue is ANSI 4, PC red ANSI 1.
           Case{{"@01@a@04@b@06@c@03@d"},
                "\x1b[0;34;40ma\x1b[0;31;40mb\x1b[0;33;40mc\x1b[0;36;40md" + RESET + "\n"},
           Case{{"@1E@x"}, "\x1b[0;93;44mx" + RESET + "\n"},
           Case{{"@08@x@70@y"}, "\x1b[0;90;40mx\x1b[0;30;47my" + RESET + "\n"},
           // The top bit blinks.
           Case{{"@CF@C"}, "\x1b[0;5;97;41mC" + RESET + "\n"},
           Case{{"@80@x"}, "\x1b[0;5;30;40mx" + RESET + "\n"},
           // A code changes nothing until a character is shown; the same
           // colour twice is one escape.
           Case{{"@0C@@0F@a@0F@b@0A@"}, WHITE + "ab" + RESET + "\n"},
           // The colour carries on to the next line, sent again there.
           Case{{"@0F@a", "b", ""}, WHITE + "a" + RESET + "\n" + WHITE + "b" + RESET + "\n\n"},
           // Codes that are none are shown.
           Case{{"@0f@@0G@"}, GREY + "@0f@@0G@" + RESET + "\n"},
       }) {
    EXPECT_EQ(view(c.lines).output, c.output) << c.lines.front();
  }
}

TEST(TerminalWriter, IceColoursAreBrightBackgrounds) {
  TerminalViewOptions ice;
  ice.iceColours = true;
  EXPECT_EQ(view({"@CF@C@80@x@4F@y"}, ice).output,
            "\x1b[0;97;101mC\x1b[0;30;100mx\x1b[0;97;41my" + RESET + "\n");
}

TEST(TerminalWriter, GlyphsNeverControlBytes) {
  // The box characters, a shade, and the control bytes as the PC pictures.
  const std::string output =
      view({std::string("\xDA\xC4\xB3\xB1\x01\x1b\x07\x7F\x0C\r\x00", 11)}).output;
  EXPECT_EQ(output, GREY + "┌─│▒☺←•⌂♀♪ " + RESET + "\n");
}

TEST(TerminalWriter, ScreenClearAndPauseInAPipe) {
  struct Case {
    std::vector<std::string> lines;
    std::string output;
  };
  for (const Case& c : {
           // A form feed on a line of its own.
           Case{{"@CLS@@0F@x"}, "\f\n" + WHITE + "x" + RESET + "\n"},
           Case{{"a@CLS@b"}, GREY + "a" + RESET + "\n\f\n" + GREY + "b" + RESET + "\n"},
           // A pause is left out; its line end stays.
           Case{{"@PAUSE@"}, "\n"},
           Case{{"a@PAUSE@b"}, GREY + "ab" + RESET + "\n"},
       }) {
    EXPECT_EQ(view(c.lines).output, c.output) << c.lines.front();
  }
}

TEST(TerminalWriter, ScreenClearOnATerminal) {
  TerminalViewOptions terminal;
  terminal.target = ViewTarget::Terminal;
  EXPECT_EQ(view({"@0F@a@CLS@b"}, terminal).output,
            WHITE + "a" + RESET + "\x1b[H\x1b[2J" + WHITE + "b" + RESET + "\n");
}

// Into the user's pager, which pages: a screen clear only ends the line it
// stands in, and a pause is left out, whatever keys there are.
TEST(TerminalWriter, IntoAPager) {
  ScriptKeyboard noKeys;  // a prompt would end the input
  TerminalViewOptions pager;
  pager.target = ViewTarget::Pager;
  pager.pauseKeys = &noKeys;
  pager.pageRows = 2;
  EXPECT_EQ(view({"@CLS@@0F@x", "a@CLS@b@PAUSE@c", "@PAUSE@", "d"}, pager).output,
            WHITE + "x" + RESET + "\n" + WHITE + "a" + RESET + "\n" + WHITE + "bc" + RESET +
                "\n\n" + WHITE + "d" + RESET + "\n");
}

// Without colours no escape at all is written, but on a terminal the
// screen clear and the prompt's erasing.
TEST(TerminalWriter, WithoutColours) {
  TerminalViewOptions plain;
  plain.colours = false;
  EXPECT_EQ(view({"@0F@a@CLS@b", "@CF@c"}, plain).output, "a\n\f\nb\nc\n");
  ScriptKeyboard keys(" ");
  TerminalViewOptions terminal;
  terminal.colours = false;
  terminal.target = ViewTarget::Terminal;
  terminal.pauseKeys = &keys;
  EXPECT_EQ(view({"@0F@a@CLS@b@PAUSE@c"}, terminal).output,
            "a\x1b[H\x1b[2Jb-- more --" + ERASE + "c\n");
}

TEST(TerminalWriter, PausePrompts) {
  struct Case {
    std::string keys;
    std::vector<std::string> lines;
    std::string output;
    std::vector<bool> shown;
  };
  for (const Case& c : {
           Case{" ",
                {"x@PAUSE@y"},
                GREY + "x" + RESET + PROMPT + ERASE + GREY + "y" + RESET + "\n",
                {true}},
           Case{"\r",
                {"@PAUSE@", "z"},
                PROMPT + ERASE + "\n" + GREY + "z" + RESET + "\n",
                {true, true}},
           // Other keys, and a cursor key (0 and its scan code), wait on.
           Case{std::string("a\0H\n", 4),
                {"@PAUSE@", "z"},
                PROMPT + ERASE + "\n" + GREY + "z" + RESET + "\n",
                {true, true}},
           // q stops: the prompt goes, the line is ended, nothing more shown.
           Case{"q", {"x@PAUSE@y", "z"}, GREY + "x" + RESET + PROMPT + ERASE + "\n", {false}},
           // A pause at a line's end waits when the next line comes, where
           // it stood.
           Case{"xQ", {"@PAUSE@", "z"}, PROMPT + ERASE, {true, false}},
           Case{" ",
                {"a@PAUSE@@0F@", "b"},
                GREY + "a" + RESET + PROMPT + ERASE + "\n" + WHITE + "b" + RESET + "\n",
                {true, true}},
           // With nothing after it, it waits for nothing.
           Case{"", {"a", "@PAUSE@"}, GREY + "a" + RESET + "\n\n", {true, true}},
           Case{"", {"a@PAUSE@@0C@"}, GREY + "a" + RESET + "\n", {true}},
       }) {
    ScriptKeyboard keys(c.keys);
    TerminalViewOptions terminal;
    terminal.target = ViewTarget::Terminal;
    terminal.pauseKeys = &keys;
    const ViewRun run = view(c.lines, terminal);
    EXPECT_EQ(run.output, c.output) << c.lines.front();
    EXPECT_EQ(run.shown, c.shown) << c.lines.front();
  }
}

TEST(TerminalWriter, CtrlCAtThePromptErasesIt) {
  ScriptKeyboard noKeys;  // the input ends at once, as after Ctrl-C
  TerminalViewOptions terminal;
  terminal.target = ViewTarget::Terminal;
  terminal.pauseKeys = &noKeys;
  StringOutput out;
  TerminalWriter writer(out, terminal);
  writer.startFile();
  EXPECT_THROW(writer.textLine("@0F@x@PAUSE@y"), InputEnded);
  writer.finish();
  EXPECT_EQ(out.text, WHITE + "x" + RESET + PROMPT + ERASE + "\n");
}

TEST(TerminalWriter, NoPromptWithoutKeys) {
  TerminalViewOptions terminal;
  terminal.target = ViewTarget::Terminal;
  EXPECT_EQ(view({"a@PAUSE@b"}, terminal).output, GREY + "ab" + RESET + "\n");
}

// The output with the colours taken out and each "-- more --" prompt (with
// its erasing) as "|".
std::string pagesOf(std::string output) {
  const std::pair<std::string, std::string> marks[] = {
      {PROMPT + ERASE, "|"}, {GREY, ""}, {RESET, ""}, {"\x1b[H\x1b[2J", ""}};
  for (const auto& [escape, mark] : marks) {
    for (std::size_t at; (at = output.find(escape)) != std::string::npos;) {
      output.replace(at, escape.size(), mark);
    }
  }
  return output;
}

// Paging in a window of 4 rows of 10 columns: a screenful is 3 rows; space
// shows the next screenful, Enter one line more, q stops. A line takes as
// many rows as it wraps to; a cleared screen and a pause start the count
// again.
TEST(TerminalWriter, PagesAScreenfulAtATime) {
  struct Case {
    const char* what;
    std::string keys;
    std::vector<std::string> lines;
    std::string pages;
  };
  const std::vector<std::string> nine = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
  const std::string wide(25, 'w');
  for (const Case& c : {
           Case{"space, Enter, q", " \rq", nine, "1\n2\n3\n|4\n5\n6\n|7\n|"},
           Case{"to the end", "  ", nine, "1\n2\n3\n|4\n5\n6\n|7\n8\n9\n"},
           Case{"a short file", "", {"1", "2", "3"}, "1\n2\n3\n"},
           Case{"wrapped rows", " ", {"1", wide, "3"}, "1\n" + wide + "\n|3\n"},
           Case{"ten columns, one row",
                "",
                {"1", std::string(10, 'x'), "3"},
                "1\n" + std::string(10, 'x') + "\n3\n"},
           Case{"cleared screen", " ", {"1", "2", "@CLS@3", "4", "5", "6"}, "1\n2\n3\n4\n5\n|6\n"},
           Case{"pause", "  ", {"1", "2@PAUSE@", "3", "4", "5"}, "1\n2|\n3\n4\n|5\n"},
       }) {
    ScriptKeyboard keys(c.keys);
    TerminalViewOptions terminal;
    terminal.target = ViewTarget::Terminal;
    terminal.pauseKeys = &keys;
    terminal.pageRows = 4;
    terminal.pageColumns = 10;
    EXPECT_EQ(pagesOf(view(c.lines, terminal).output), c.pages) << c.what;
  }
  // Without keys (a pipe, or --no-pause) nothing stops.
  TerminalViewOptions unpaged;
  unpaged.target = ViewTarget::Terminal;
  unpaged.pageRows = 4;
  EXPECT_EQ(pagesOf(view(nine, unpaged).output), "1\n2\n3\n4\n5\n6\n7\n8\n9\n");
}

TEST(TerminalWriter, RipSummaryInGreyAndTheColourKept) {
  StringOutput out;
  TerminalWriter writer(out, {});
  writer.startFile();
  writer.textLine("@0F@");
  RipCommands commands;
  commands.commands = 2;
  commands.buttons = {"Go\x1b"};
  writer.ripCommands(commands);
  writer.textLine("x");
  writer.ripCommands(commands);
  writer.startFile();
  writer.textLine("y");
  writer.ripCommands(commands);
  writer.finish();
  // The first summary of each file says how to see the commands drawn.
  const std::string summary = GREY + "[RIPscrip: 2 commands; buttons: Go←]" + RESET + "\n";
  const std::string hint =
      GREY + "[logtaly-view --svg FILE > PICTURE.svg draws them]" + RESET + "\n";
  EXPECT_EQ(out.text, "\n" + summary + hint + WHITE + "x" + RESET + "\n" + summary + GREY + "y" +
                          RESET + "\n" + summary + hint);
}

}  // namespace
}  // namespace logtaly
