// The real program on a real terminal: logtaly runs in a tmux pane of a
// private tmux server, and the pane's final screen is read back cell by cell.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/test_support.h"

namespace logtaly {
namespace {

struct CommandResult {
  int status = -1;
  std::string output;
};

CommandResult runCommand(const std::vector<std::string>& arguments) {
  int out[2];
  if (::pipe(out) != 0) return {};
  const pid_t child = ::fork();
  if (child == 0) {
    // Another test of this program may have held the exit signals; tmux and
    // the pane's shell must get them, or kill-server leaves them running.
    sigset_t all;
    sigfillset(&all);
    ::sigprocmask(SIG_UNBLOCK, &all, nullptr);
    ::dup2(out[1], STDOUT_FILENO);
    ::close(out[0]);
    ::close(out[1]);
    std::vector<char*> argv;
    std::vector<std::string> copies = arguments;
    for (auto& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(out[1]);
  CommandResult result;
  char buffer[4096];
  ssize_t got;
  while ((got = ::read(out[0], buffer, sizeof buffer)) > 0) result.output.append(buffer, got);
  ::close(out[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

bool tmuxInstalled() { return runCommand({"tmux", "-V"}).status == 0; }

// One glyph of the pane and the SGR colour codes it was drawn in.
struct PaneCell {
  std::string glyph;
  int foreground = 39;  // 39 and 49: the terminal's default colours
  int background = 49;
};

using PaneRow = std::vector<PaneCell>;

void applySgr(const std::string& parameters, PaneCell& style) {
  std::vector<int> codes;
  int value = 0;
  for (char c : parameters + ";") {
    if (c == ';') {
      codes.push_back(value);
      value = 0;
    } else {
      value = value * 10 + (c - '0');
    }
  }
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const int code = codes[i];
    if (code == 0) {
      style.foreground = 39;
      style.background = 49;
    } else if ((code >= 30 && code <= 39) || (code >= 90 && code <= 97)) {
      style.foreground = code;
    } else if ((code >= 40 && code <= 49) || (code >= 100 && code <= 107)) {
      style.background = code;
    } else if (code == 38 || code == 48) {
      i += 2;  // 256-colour forms do not occur in our frames
    }
  }
}

// Rows of cells from `capture-pane -p -e` output, where SGR state carries on
// from row to row; without escapes the same gives the plain glyphs.
std::vector<PaneRow> parseCapture(const std::string& text) {
  std::vector<PaneRow> rows(1);
  PaneCell style;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\n') {
      rows.emplace_back();
      ++i;
    } else if (c == 0x1b && i + 1 < text.size() && text[i + 1] == '[') {
      std::size_t end = i + 2;
      while (end < text.size() && (text[end] < 0x40 || text[end] > 0x7E)) ++end;
      if (end < text.size() && text[end] == 'm') applySgr(text.substr(i + 2, end - i - 2), style);
      i = end + 1;
    } else {
      std::size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
      PaneCell cell = style;
      cell.glyph = text.substr(i, length);
      rows.back().push_back(cell);
      i += length;
    }
  }
  if (rows.back().empty()) rows.pop_back();
  return rows;
}

std::string glyphsOf(const PaneRow& row, std::size_t column, std::size_t count) {
  std::string text;
  for (std::size_t i = column - 1; i < row.size() && i < column - 1 + count; ++i) {
    text += row[i].glyph;
  }
  return text;
}

std::string repeated(const std::string& glyph, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += glyph;
  return text;
}

// A tmux server of our own with one pane of the given size running logtaly in
// `directory`. The pane's shell writes the exit status to a file and then
// sleeps, printing nothing, so the screen and cursor stay as logtaly left
// them.
class TmuxPane {
 public:
  TmuxPane(int width, int height, const std::string& directory)
      : socket_("logtaly-test-" + std::to_string(::getpid()) + "-" +
                std::to_string(counter_++)),
        directory_(directory) {
    config_.write("tmux.conf", "set -g status off\n");
    const std::string script = "\"$0\"; echo $? > .pane-status; exec sleep 60";
    started_ = tmux({"-f", config_.file("tmux.conf"), "new-session", "-d", "-x",
                     std::to_string(width), "-y", std::to_string(height), "-c", directory, "sh",
                     "-c", script, LOGTALY_BINARY})
                   .status == 0;
  }
  ~TmuxPane() { tmux({"kill-server"}); }
  TmuxPane(const TmuxPane&) = delete;
  TmuxPane& operator=(const TmuxPane&) = delete;

  // logtaly's exit status once it has ended and the pane shows its last
  // output; -1 when it did not end in time.
  int waitForExit() {
    if (!started_) return -1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    const std::string statusFile = directory_ + "/.pane-status";
    while (::access(statusFile.c_str(), R_OK) != 0) {
      if (std::chrono::steady_clock::now() > deadline) return -1;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::string status;
    while (status.empty() || status.back() != '\n') {
      if (std::chrono::steady_clock::now() > deadline) return -1;
      status = readFile(statusFile);
    }
    // tmux may not have taken in the last bytes yet: wait for a still screen.
    std::string previous;
    for (std::string now = capture(true); now != previous; now = capture(true)) {
      previous = now;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return std::stoi(status);
  }

  std::vector<PaneRow> screen(bool withColours) { return parseCapture(capture(withColours)); }

  // A pane value such as "#{cursor_x}".
  std::string value(const std::string& format) {
    std::string text = tmux({"display-message", "-p", format}).output;
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
  }

 private:
  CommandResult tmux(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"tmux", "-L", socket_});
    return runCommand(arguments);
  }
  std::string capture(bool withColours) {
    std::vector<std::string> arguments = {"capture-pane", "-p"};
    if (withColours) arguments.push_back("-e");
    return tmux(arguments).output;
  }

  static inline int counter_ = 0;
  testing::TempDir config_;
  std::string socket_;
  std::string directory_;
  bool started_ = false;
};

const std::string kTopEdge =
    "╒" + repeated("═", 29) + "[ Logtaly v2.0 ]" + repeated("═", 33) + "╕";
const std::string kSideRow = "│" + std::string(78, ' ') + "│";
constexpr int ANSI_YELLOW = 93;
constexpr int ANSI_BRIGHT_WHITE = 97;
constexpr int ANSI_BLUE_BACKGROUND = 44;

// The screen of a run that found no CFG file: the box, the first label in
// yellow, the message under it, and the cursor on the row below.
void expectMissingCfgScreen(TmuxPane& pane) {
  const std::vector<PaneRow> rows = pane.screen(false);
  ASSERT_GE(rows.size(), 22u);
  EXPECT_EQ(glyphsOf(rows[0], 1, 80), kTopEdge);
  EXPECT_EQ(glyphsOf(rows[1], 1, 80), kSideRow);
  EXPECT_EQ(glyphsOf(rows[3], 29, 22), "Checking CONFIG File..");
  EXPECT_EQ(glyphsOf(rows[4], 1, 32), "Bad input filename: LOGTALY.CFG!");
  EXPECT_EQ(glyphsOf(rows[21], 1, 1), "╘");
  EXPECT_EQ(glyphsOf(rows[21], 80, 1), "╛");

  const std::vector<PaneRow> cells = pane.screen(true);
  ASSERT_GE(cells.size(), 5u);
  struct Expected {
    int row, column, foreground;
  };
  for (const Expected& e : {Expected{1, 1, ANSI_YELLOW}, Expected{1, 31, ANSI_BRIGHT_WHITE},
                            Expected{4, 29, ANSI_YELLOW}, Expected{4, 50, ANSI_YELLOW},
                            Expected{5, 1, ANSI_YELLOW}, Expected{21, 80, ANSI_YELLOW}}) {
    ASSERT_GE(cells[e.row - 1].size(), static_cast<std::size_t>(e.column));
    const PaneCell& cell = cells[e.row - 1][e.column - 1];
    EXPECT_EQ(cell.foreground, e.foreground) << "row " << e.row << ", column " << e.column;
    EXPECT_EQ(cell.background, ANSI_BLUE_BACKGROUND) << "row " << e.row << ", column " << e.column;
  }
  EXPECT_EQ(pane.value("#{cursor_x},#{cursor_y}"), "0,5");  // row 6, column 1
  EXPECT_EQ(pane.value("#{alternate_on}"), "0");
}

TEST(TerminalInTmux, MissingCfgScreen) {
  if (!tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
  testing::TempDir work;
  TmuxPane pane(80, 25, work.path());
  ASSERT_EQ(pane.waitForExit(), 1);
  expectMissingCfgScreen(pane);
  const std::vector<PaneRow> rows = pane.screen(false);
  for (std::size_t row = 22; row < rows.size(); ++row) {
    EXPECT_EQ(glyphsOf(rows[row], 1, 80), "") << "row " << row + 1;
  }
}

TEST(TerminalInTmux, LargerPaneKeepsTheLayoutTopLeft) {
  if (!tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
  testing::TempDir work;
  TmuxPane pane(100, 30, work.path());
  ASSERT_EQ(pane.waitForExit(), 1);
  expectMissingCfgScreen(pane);
  const std::vector<PaneRow> cells = pane.screen(true);
  for (std::size_t row = 0; row < cells.size(); ++row) {
    // Beyond the model the pane is blank in the terminal's own colours.
    for (std::size_t column = 80; column < cells[row].size(); ++column) {
      EXPECT_EQ(cells[row][column].glyph, " ") << row + 1 << "," << column + 1;
      EXPECT_EQ(cells[row][column].background, 49) << row + 1 << "," << column + 1;
    }
    if (row >= 25) {
      EXPECT_TRUE(cells[row].empty()) << "row " << row + 1;
    }
  }
}

TEST(TerminalInTmux, ControlBytesOfTheCfgShowAsGlyphs) {
  if (!tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
  testing::TempDir work;
  // An ACTIVITY log path full of terminal commands: clear the screen, set the
  // title, switch to the alternate screen, shift to the graphics set,
  // backspace, form feed, bell.
  const std::string path = "LOG\x1b[2J\x1b]0;PWNED\x07\x1b[?1049h\x0e\x08\x0cLOG";
  work.write("LOGTALY.CFG",
             path + "\r\nThe BBS\r\nSysop\r\nOUT.TXT\r\nY\r\nN\r\nD\r\nN\r\nY\r\n");
  TmuxPane pane(80, 25, work.path());
  ASSERT_EQ(pane.waitForExit(), 1);
  const std::vector<PaneRow> rows = pane.screen(false);
  ASSERT_GE(rows.size(), 7u);
  EXPECT_EQ(glyphsOf(rows[0], 1, 80), kTopEdge);
  EXPECT_EQ(glyphsOf(rows[3], 29, 22), "Checking CONFIG File..");
  EXPECT_EQ(glyphsOf(rows[6], 15, 64),
            "No ACTIVITY log found (Line 1): LOG←[2J←]0;PWNED•←[?1049h♫◘♀LOG!");
  EXPECT_EQ(glyphsOf(rows[6], 80, 1), "│");
  EXPECT_EQ(pane.value("#{cursor_x},#{cursor_y}"), "0,7");  // row 8, column 1
  EXPECT_EQ(pane.value("#{alternate_on}"), "0");
  EXPECT_EQ(pane.value("#{pane_title}").find("PWNED"), std::string::npos);
}

}  // namespace
}  // namespace logtaly
