// SPDX-License-Identifier: MIT
// The viewer as a whole on in-memory files: what reaches the output and the
// error output, and the exit status.
#include "view/view_program.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/error_codes.h"
#include "base/failure.h"
#include "platform/console/script_keyboard.h"
#include "support/fake_pager.h"
#include "support/fixed_clock.h"
#include "support/memory_files.h"
#include "support/string_output.h"

namespace logtaly {
namespace {

using testing::FakePager;
using testing::StringOutput;

// The status starts at -1, a value no test expects, so a run that never set it cannot pass.
struct ViewerRun {
  int status = -1;
  std::string output;
  std::string errors;
};

struct Machine {
  MemoryFileSystem files;
  FixedClock clock{DateTime{1995, 12, 25, 13, 45, 7}};

  // What standard input holds; nothing when it cannot be read.
  std::optional<std::string> standardInput;

  // On a terminal: the pager the viewer may start, and NO_COLOR.
  Pager* pager = nullptr;
  bool noColour = false;

  ViewerRun run(const std::vector<std::string>& arguments, Keyboard* keys = nullptr,
                bool onTerminal = false) {
    StringOutput output, errors;
    ViewServices services{files, output, errors, clock, onTerminal, keys, 0, 0, {}};
    services.pager = pager;
    services.noColour = noColour;
    services.standardInput = [this]() -> std::unique_ptr<InputFile> {
      if (!standardInput) throw Failure{ERR_DEVICE_IO, Step::Start};
      files.files["standard input"] = *standardInput;
      return files.openForReading("standard input");
    };
    ViewerRun result;
    result.status = runViewer(arguments, services);
    result.output = output.text;
    result.errors = errors.text;
    return result;
  }
};

const std::string GREY = "\x1b[0;37;40m";
const std::string WHITE = "\x1b[0;97;40m";
const std::string RESET = "\x1b[0m";

TEST(ViewProgram, EveryFileShown) {
  Machine machine;
  machine.files.files["A.BUL"] = "one\r\n";
  machine.files.files["B.BUL"] = "two\r\n";
  const ViewerRun run = machine.run({"--color=always", "A.BUL", "B.BUL"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output, GREY + "one" + RESET + "\n" + GREY + "two" + RESET + "\n");
  EXPECT_EQ(run.errors, "");
}

// "-" is standard input, in its place among the files; a second "-" has
// nothing left to show, and a failure names standard input.
TEST(ViewProgram, DashReadsStandardInput) {
  Machine machine;
  machine.files.files["A.BUL"] = "one\r\n";
  machine.standardInput = "@0E@piped\r\n";
  ViewerRun run = machine.run({"A.BUL", "-", "-", "--color=always"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output, GREY + "one" + RESET + "\n\x1b[0;93;40mpiped" + RESET + "\n");
  // --html and --ans read it when no file is named, too.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--ans", "-"}, {"--ans"}, {"--html"}}) {
    run = machine.run(arguments);
    EXPECT_EQ(run.status, 0) << arguments.size();
    EXPECT_NE(run.output.find("piped"), std::string::npos) << arguments.size();
  }
  machine.standardInput.reset();
  run = machine.run({"-"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.errors, "logtaly-view: standard input: I/O error\n");
}

TEST(ViewProgram, VersionIsPrintedWhateverFollows) {
  Machine machine;
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--version"}, {"--ice", "--version", "NO.BUL", "--bad"}}) {
    const ViewerRun run = machine.run(arguments);
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(
        run.output.starts_with("logtaly-view 2.0\n"
                               "Copyright (C) 1995-2027 The Logtaly Authors\n"
                               "License MIT: <https://opensource.org/licenses/MIT>.\n"))
        << run.output;
    EXPECT_EQ(run.errors, "");
  }
}

TEST(ViewProgram, AFileThatCannotBeReadIsNamedAndTheOthersShown) {
  Machine machine;
  machine.files.files["A.BUL"] = "one";
  machine.files.files["C.BUL"] = "three";
  machine.files.failOpen["D.BUL"] = ERR_PERMISSION_DENIED;
  machine.files.failOpen["E.BUL"] = ERR_PERMISSION_DENIED;
  machine.files.failReason["E.BUL"] = "Permission denied";
  const ViewerRun run = machine.run({"A.BUL", "B.BUL", "C.BUL", "D.BUL", "E.BUL"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.output, "one\nthree\n");
  // The system's words where it gave them, as typed names: FILE: REASON.
  EXPECT_EQ(run.errors,
            "logtaly-view: B.BUL: not found\n"
            "logtaly-view: D.BUL: permission denied\n"
            "logtaly-view: E.BUL: Permission denied\n");
}

TEST(ViewProgram, UsageAndHelp) {
  Machine machine;
  // One line of what is wrong and where to look, not the whole help.
  const ViewerRun usage = machine.run({"--frobnicate", "A"});
  EXPECT_EQ(usage.status, 2);
  EXPECT_EQ(usage.output, "");
  EXPECT_EQ(usage.errors,
            "logtaly-view: unrecognized option '--frobnicate'\n"
            "Try 'logtaly-view --help' for more information.\n");
  const ViewerRun none = machine.run({});
  EXPECT_EQ(none.status, 2);
  EXPECT_EQ(none.errors,
            "logtaly-view: no file named\nTry 'logtaly-view --help' for more information.\n");

  const ViewerRun help = machine.run({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.output.starts_with("Usage: logtaly-view [OPTION]... FILE...\n"));
  EXPECT_EQ(help.errors, "");
}

TEST(ViewProgram, QAtAPromptStopsEveryFile) {
  Machine machine;
  machine.files.files["A.BUL"] = "@PAUSE@\r\nnot shown\r\n";
  machine.files.files["B.BUL"] = "nor this\r\n";
  ScriptKeyboard keys("q");
  const ViewerRun run = machine.run({"A.BUL", "B.BUL"}, &keys, true);
  // Leaving with q is a normal end, so the status is 0 even though B.BUL was never shown.
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output.find("shown"), std::string::npos);
  EXPECT_EQ(run.output.find("this"), std::string::npos);
}

TEST(ViewProgram, CtrlCAtAPromptEndsWithStatusOne) {
  Machine machine;
  machine.files.files["A.BUL"] = "@PAUSE@\r\nnot shown\r\n";
  // A script without keys plays the part of Ctrl-C at the prompt.
  ScriptKeyboard noKeys;
  const ViewerRun run = machine.run({"A.BUL"}, &noKeys, true);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.output.find("shown"), std::string::npos);
  // The prompt "-- more --" is 10 columns wide: the cursor goes back 10 and the rest of the row is
  // erased.
  EXPECT_TRUE(run.output.ends_with("\x1b[10D\x1b[K")) << run.output;
}

// On a terminal the view goes through the pager, which pages: no prompt,
// a screen clear only ends its line, and a failure line waits until the
// user has quit the pager.
TEST(ViewProgram, OnATerminalThroughThePager) {
  Machine machine;
  machine.files.files["A.BUL"] = "@CLS@@0F@one@PAUSE@\r\ntwo@CLS@three\r\n@PAUSE@\r\n";
  FakePager pager(Pager::Start::Started);
  machine.pager = &pager;
  ScriptKeyboard keys("  ");
  ViewerRun run = machine.run({"NONE.BUL", "A.BUL", "B.BUL"}, &keys, true);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.output, WHITE + "one" + RESET + "\n" + WHITE + "two" + RESET + "\n" + WHITE +
                            "three" + RESET + "\n\n");
  EXPECT_EQ(run.errors, "logtaly-view: NONE.BUL: not found\nlogtaly-view: B.BUL: not found\n");
  EXPECT_EQ(pager.starts, 1);
  EXPECT_EQ(pager.finishes, 1);
  // No file that opens: no pager.
  FakePager unused(Pager::Start::Started);
  machine.pager = &unused;
  EXPECT_EQ(machine.run({"NONE.BUL"}, &keys, true).status, 1);
  EXPECT_EQ(unused.starts, 0);
  // --no-pager, and a $PAGER that wants none: straight to the terminal,
  // nothing stops.
  for (const bool noPagerOption : {true, false}) {
    FakePager none(Pager::Start::NotWanted);
    machine.pager = &none;
    ScriptKeyboard noKeys;  // a prompt would end the input
    const std::vector<std::string> arguments = noPagerOption
                                                   ? std::vector<std::string>{"--no-pager", "A.BUL"}
                                                   : std::vector<std::string>{"A.BUL"};
    run = machine.run(arguments, &noKeys, true);
    EXPECT_EQ(run.status, 0) << noPagerOption;
    EXPECT_EQ(run.output.find("-- more --"), std::string::npos) << noPagerOption;
    EXPECT_NE(run.output.find("\x1b[H\x1b[2J"), std::string::npos) << noPagerOption;
    EXPECT_EQ(none.starts, noPagerOption ? 0 : 1);
  }
}

TEST(ViewProgram, WithoutAPagerTheViewStopsAtItsOwnPrompts) {
  Machine machine;
  machine.files.files["A.BUL"] = "one@PAUSE@\r\ntwo\r\n";
  FakePager missing(Pager::Start::NotFound,
                    "cannot run the pager 'lss': No such file or directory");
  machine.pager = &missing;
  ScriptKeyboard keys("q");
  const ViewerRun run = machine.run({"A.BUL"}, &keys, true);
  EXPECT_EQ(run.status, 0);  // a warning, not a file that could not be shown
  EXPECT_NE(run.output.find("-- more --"), std::string::npos);
  EXPECT_EQ(run.output.find("two"), std::string::npos);
  EXPECT_EQ(run.errors, "logtaly-view: cannot run the pager 'lss': No such file or directory\n");
}

// Colours: only to a terminal unless asked for, and not with NO_COLOR
// unless --color=always.
TEST(ViewProgram, ColoursWhereAskedFor) {
  Machine machine;
  machine.files.files["A.BUL"] = "@0F@one\r\n";
  const std::string coloured = WHITE + "one" + RESET + "\n";
  struct Case {
    std::vector<std::string> arguments;
    bool onTerminal, noColour;
    std::string output;
  };
  for (const Case& c : {
           Case{{"A.BUL"}, false, false, "one\n"},
           Case{{"A.BUL"}, true, false, coloured},
           Case{{"--color=always", "A.BUL"}, false, false, coloured},
           Case{{"--color", "A.BUL"}, false, true, coloured},
           Case{{"--color=never", "A.BUL"}, true, false, "one\n"},
           Case{{"--color=auto", "A.BUL"}, true, true, "one\n"},
           Case{{"A.BUL"}, true, true, "one\n"},
           Case{{"--color=always", "A.BUL"}, true, true, coloured},
       }) {
    machine.noColour = c.noColour;
    const ViewerRun run = machine.run(c.arguments, nullptr, c.onTerminal);
    EXPECT_EQ(run.output, c.output) << c.arguments.front() << c.onTerminal << c.noColour;
  }
}

TEST(ViewProgram, PageAndArtOfAFile) {
  Machine machine;
  machine.files.files["DIR/A.BUL"] = "@CLS@@0F@Hi\r\n";
  const ViewerRun page = machine.run({"--html", "DIR/A.BUL"});
  EXPECT_EQ(page.status, 0);
  EXPECT_NE(page.output.find("<title>A.BUL</title>"), std::string::npos);
  EXPECT_NE(page.output.find("<pre>\n<span class=\"fF\">Hi</span>\n</pre>"), std::string::npos);

  const ViewerRun art = machine.run({"--ans", "--ice", "DIR/A.BUL"});
  EXPECT_EQ(art.status, 0);
  // Bright white on black needs only the bold code (1) here, since grey on black is the starting
  // colour. Unlike the terminal view, the art keeps CR LF.
  const std::string body = "\x1b[2J\x1b[H\x1b[1mHi\r\n\x1b[0m";
  // After the body come one end-of-file byte (0x1A) and a SAUCE record of 128 bytes, so offsets in
  // the record count from body.size() + 1.
  ASSERT_EQ(art.output.size(), body.size() + 1 + 128);
  EXPECT_EQ(art.output.substr(0, body.size() + 1), body + "\x1a");
  const std::string sauce = art.output.substr(body.size() + 1);
  EXPECT_EQ(sauce.substr(0, 7), "SAUCE00");
  EXPECT_EQ(sauce.substr(7, 6), "A.BUL ");
  EXPECT_EQ(sauce.substr(82, 8), "19951225");
  // Byte 105 holds the record's flags; its lowest bit stands for ICE colours, set by --ice.
  EXPECT_EQ(sauce[105], 1);

  const ViewerRun titled =
      machine.run({"--ans", "--title", "Caf\xC3\xA9 \xE2\x98\xBA", "DIR/A.BUL"});
  // The title goes into the record in code page 437: the two UTF-8 bytes of the accented e become
  // the single byte 0x82, the smiling face becomes "?", and blanks fill the field. The body is as
  // long as before, so its size still finds the record.
  EXPECT_EQ(titled.output.substr(body.size() + 1 + 7, 8), "Caf\x82 ?  ");
}

// The preamble Logtaly writes when there is no template, then a bulletin.
const std::string RIP_FILE =
    "!|1K|*|w05082C0Z11|1B0000020PVO040F000F080100000F07000000|Y00000100\r\n"
    "!|1B0000020S9I020F000F080700020407000000|1U2X8A6T8U1V00<>Continue<>C^M\r\n"
    "@CLS@@0F@Hi\r\n";

TEST(ViewProgram, PicturesOfARipFile) {
  Machine machine;
  machine.files.files["T.RIP"] = RIP_FILE;
  const ViewerRun svg = machine.run({"--svg", "T.RIP"});
  EXPECT_EQ(svg.status, 0);
  EXPECT_EQ(svg.errors, "");
  EXPECT_TRUE(svg.output.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg "));
  EXPECT_NE(svg.output.find("<title>T.RIP</title>"), std::string::npos);
  EXPECT_NE(svg.output.find("<title>Continue (C): C^M</title>"), std::string::npos);

  const ViewerRun png = machine.run({"--png", "--title", "Today", "T.RIP"});
  EXPECT_EQ(png.status, 0);
  EXPECT_TRUE(png.output.starts_with("\x89PNG\r\n\x1a\n"));
  EXPECT_NE(png.output.find("Today"), std::string::npos);
  // Standard input is drawn as well; a PNG file is no text for a terminal.
  machine.standardInput = RIP_FILE;
  EXPECT_EQ(machine.run({"--png", "-"}).output,
            machine.run({"--png", "--title", "-", "T.RIP"}).output);
  const ViewerRun onTerminal = machine.run({"--png", "T.RIP"}, nullptr, true);
  EXPECT_EQ(onTerminal.status, 2);
  EXPECT_EQ(onTerminal.output, "");
  EXPECT_EQ(onTerminal.errors,
            "logtaly-view: --png writes a PNG file, not text: send it to a file (> PICTURE.png)\n");
}

TEST(ViewProgram, CommandsNotDrawnAreSaidOnTheErrorOutput) {
  Machine machine;
  machine.files.files["T.RIP"] = "!|1R00000000SCENE.RIP|c0F\r\n!|1I0000ICON.ICN|L00\r\n";
  ViewerRun run = machine.run({"--svg", "T.RIP"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.errors,
            "logtaly-view: T.RIP: 3 RIPscrip commands not drawn (--verbose lists them)\n");
  run = machine.run({"--verbose", "--html", "T.RIP"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.errors,
            "logtaly-view: T.RIP: line 1: 1R not drawn\n"
            "logtaly-view: T.RIP: line 2: 1I not drawn\n"
            "logtaly-view: T.RIP: line 2: L not drawn: arguments missing\n"
            "logtaly-view: T.RIP: 3 RIPscrip commands not drawn\n");
  machine.standardInput = "!|1Rx\r\n";
  EXPECT_EQ(machine.run({"--png", "-"}).errors,
            "logtaly-view: standard input: 1 RIPscrip command not drawn (--verbose lists them)\n");
}

// A RIP file's page shows its picture above its text, and lets the page's
// own image in; a bulletin's page has neither.
TEST(ViewProgram, ThePageOfARipFileHasItsPicture) {
  Machine machine;
  machine.files.files["T.RIP"] = RIP_FILE;
  machine.files.files["T.BUL"] = "@CLS@@0F@Hi\r\n!|X0000\r\n";
  const ViewerRun rip = machine.run({"--html", "T.RIP"});
  EXPECT_EQ(rip.status, 0);
  EXPECT_NE(rip.output.find("img-src data:"), std::string::npos);
  EXPECT_NE(rip.output.find("svg.rip{order:-1"), std::string::npos);
  const std::size_t text = rip.output.find("[RIPscrip: ");
  const std::size_t picture =
      rip.output.find("<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"rip\"");
  ASSERT_NE(text, std::string::npos);
  ASSERT_NE(picture, std::string::npos);
  EXPECT_LT(text, picture);
  EXPECT_TRUE(rip.output.ends_with("</svg>\n</body>\n</html>\n"));
  const ViewerRun bulletin = machine.run({"--html", "T.BUL"});
  EXPECT_EQ(bulletin.output.find("<svg"), std::string::npos);
  EXPECT_EQ(bulletin.output.find("img-src"), std::string::npos);
  // The terminal view sums the commands up and says how to see them.
  const ViewerRun terminal = machine.run({"T.RIP"});
  EXPECT_NE(terminal.output.find("[logtaly-view --svg FILE > PICTURE.svg draws them]"),
            std::string::npos);
}

TEST(ViewProgram, PageOfAMissingFileIsNothing) {
  Machine machine;
  for (const char* mode : {"--html", "--ans", "--svg", "--png"}) {
    const ViewerRun run = machine.run({mode, "NONE.BUL"});
    EXPECT_EQ(run.status, 1) << mode;
    EXPECT_EQ(run.output, "") << mode;
    EXPECT_EQ(run.errors, "logtaly-view: NONE.BUL: not found\n") << mode;
  }
}

// An output that fails after a number of bytes, as a full disk does.
class FailingOutput : public StringOutput {
 public:
  void write(std::string_view bytes) override {
    // The check comes before anything is stored, so a write is kept whole or not at all: with 8
    // bytes held, 2 more fit and 3 fail.
    if (text.size() + bytes.size() > 10) fail(ERR_DISK_FULL);
    StringOutput::write(bytes);
  }
};

// Into a pager, a write that fails means the user has quit it: the view
// stops as after q at a prompt, status 0, nothing said.
TEST(ViewProgram, APagerQuitEarlyStopsTheView) {
  MemoryFileSystem files;
  files.files["A.BUL"] = "a long enough line\r\n";
  FixedClock clock{DateTime{}};
  FailingOutput output;
  StringOutput errors;
  FakePager pager(Pager::Start::Started);
  ViewServices services{files, output, errors, clock, true, nullptr, 0, 0, {}};
  services.pager = &pager;
  EXPECT_EQ(runViewer({"A.BUL", "NONE.BUL"}, services), 0);
  EXPECT_EQ(errors.text, "");
  EXPECT_EQ(pager.finishes, 1);
}

TEST(ViewProgram, AnOutputFailureEndsTheRun) {
  MemoryFileSystem files;
  files.files["A.BUL"] = "a long enough line\r\n";
  files.files["B.BUL"] = "b";
  FixedClock clock{DateTime{}};
  FailingOutput output;
  StringOutput errors;
  ViewServices services{files, output, errors, clock, false, nullptr, 0, 0, {}};
  EXPECT_EQ(runViewer({"A.BUL", "B.BUL"}, services), 1);
  EXPECT_EQ(errors.text, "logtaly-view: standard output: disk full\n");
}

}  // namespace
}  // namespace logtaly
