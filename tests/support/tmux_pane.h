// SPDX-License-Identifier: MIT
// Running the real program in a tmux pane of a private tmux server (a socket
// of its own, so no other tmux session is touched), typing into it like a
// user, and reading the pane back cell by cell with its colours; and the
// fixture of the tests that do.
#pragma once

#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/process_runs.h"
#include "support/test_support.h"

namespace logtaly::testing {

inline bool tmuxInstalled() { return runCommand({"tmux", "-V"}).status == 0; }

// One glyph of the pane and the SGR colour codes it was drawn in.
struct PaneCell {
  std::string glyph;
  int foreground = 39;  // 39 and 49: the terminal's default colours
  int background = 49;
  bool blink = false;
  bool reverse = false;
};

using PaneRow = std::vector<PaneCell>;

inline void applySgr(const std::string& parameters, PaneCell& style) {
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
      style.blink = false;
      style.reverse = false;
    } else if (code == 5 || code == 25) {
      style.blink = code == 5;
    } else if (code == 7 || code == 27) {
      style.reverse = code == 7;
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
inline std::vector<PaneRow> parseCapture(const std::string& text) {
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

inline std::string glyphsOf(const PaneRow& row, std::size_t column, std::size_t count) {
  std::string text;
  for (std::size_t i = column - 1; i < row.size() && i < column - 1 + count; ++i) {
    text += row[i].glyph;
  }
  return text;
}

inline std::string repeated(const std::string& glyph, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += glyph;
  return text;
}

// Rows 1 to 22 of a blue box (the status screen or the editor frame) as the
// pane shows them: the double-lined edges with `title` from `titleColumn`, and
// texts placed on it.
class ExpectedFrame {
 public:
  ExpectedFrame(const std::string& title, int titleColumn)
      : rows_(22, std::vector<std::string>(80, " ")) {
    for (auto& row : rows_) row.front() = row.back() = "│";
    for (int column = 1; column <= 80; ++column) {
      rows_.front()[column - 1] = rows_.back()[column - 1] = "═";
    }
    rows_.front().front() = "╒";
    rows_.front().back() = "╕";
    rows_.back().front() = "╘";
    rows_.back().back() = "╛";
    put(1, titleColumn, title);
  }
  // ASCII `text` from (row, column), one glyph per character.
  void put(int row, int column, const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      rows_[row - 1][column - 1 + i] = std::string(1, text[i]);
    }
  }
  void putGlyph(int row, int column, const std::string& glyph) {
    rows_[row - 1][column - 1] = glyph;
  }
  std::string row(int row) const {
    std::string text;
    for (const std::string& glyph : rows_[row - 1]) text += glyph;
    return text;
  }

 private:
  std::vector<std::vector<std::string>> rows_;
};

// Selects a pane with an interactive shell, into which logtaly is typed.
struct InShell {};

// A tmux server of our own with one pane of the given size running logtaly
// (or another `program`) with `arguments` in `directory`. The pane's shell
// writes the exit status to a file and then sleeps, printing nothing, so the
// screen and cursor stay as the program left them.
//
// With InShell the pane runs an interactive shell with the prompt "$ "
// instead; runInShell types the logtaly command into it, and after logtaly
// the shell prints its prompt wherever logtaly left the cursor, as a user's
// shell does.
class TmuxPane {
 public:
  TmuxPane(int width, int height, const std::string& directory,
           const std::vector<std::string>& arguments = {},
           const std::string& program = LOGTALY_BINARY)
      : socket_("logtaly-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++)),
        directory_(directory) {
    const std::string script = "\"$0\" \"$@\"; echo $? > .pane-status; exec sleep 60";
    std::vector<std::string> command = {"sh", "-c", script, program};
    command.insert(command.end(), arguments.begin(), arguments.end());
    start(width, height, command);
  }
  TmuxPane(int width, int height, const std::string& directory, InShell)
      : socket_("logtaly-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++)),
        directory_(directory) {
    start(width, height, {"env", "PS1=$ ", "ENV=", "sh", "-i"});
  }
  ~TmuxPane() { tmux({"kill-server"}); }

  // Types "logtaly <arguments>" and the status file's command into the shell.
  void runInShell(const std::vector<std::string>& arguments) {
    waitForPrompt();
    std::string line = std::string("'") + LOGTALY_BINARY + "'";
    for (const std::string& a : arguments) line += " '" + a + "'";
    type(line + "; echo $? > .pane-status");
    press("Enter");
  }

  // Waits until the shell shows its prompt "$ " at the start of a row.
  bool waitForPrompt() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
      for (const PaneRow& row : screen(false)) {
        if (glyphsOf(row, 1, 80) == "$") return true;  // blanks after it are trimmed
      }
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }

  // Waits until the pane value `format` reads `expected`, then for a still
  // screen; false when it does not within a few seconds.
  bool waitForValue(const std::string& format, const std::string& expected) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (value(format) != expected) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    waitForStillScreen();
    return true;
  }

  // Resizes the pane's window, as a user dragging the terminal's corner.
  void resize(int width, int height) {
    tmux({"resize-window", "-x", std::to_string(width), "-y", std::to_string(height)});
  }

  // Every line the pane has shown, its history included, with lines the
  // pane wrapped joined again: what the program wrote, line by line.
  std::string history() { return tmux({"capture-pane", "-p", "-J", "-S", "-"}).output; }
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
    waitForStillScreen();
    return std::stoi(status);
  }

  // Waits until the plain pane text of `row` (from 1) holds `text` from
  // `column`; false when it does not within a few seconds.
  bool waitForText(int row, int column, const std::string& text) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
      const std::vector<PaneRow> rows = screen(false);
      if (rows.size() >= static_cast<std::size_t>(row) &&
          glyphsOf(rows[static_cast<std::size_t>(row - 1)], static_cast<std::size_t>(column),
                   text.size()) == text) {
        waitForStillScreen();
        return true;
      }
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }

  // Types `text` as it stands (no key names).
  void type(const std::string& text) { tmux({"send-keys", "-l", text}); }
  // Presses one key by its tmux name, such as "Enter".
  void press(const std::string& key) { tmux({"send-keys", key}); }

  std::vector<PaneRow> screen(bool withColours) { return parseCapture(capture(withColours)); }

  // The process the pane's shell runs now (a program typed into it), or -1
  // when it runs none within a few seconds.
  pid_t shellChild() {
    const std::string shell = value("#{pane_pid}");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    std::string children;
    while (children.empty() && std::chrono::steady_clock::now() < deadline) {
      children = readFile("/proc/" + shell + "/task/" + shell + "/children");
      if (children.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    const std::string pid = children.substr(0, children.find(' '));
    return pid.empty() ? -1 : static_cast<pid_t>(std::stol(pid));
  }

  // A pane value such as "#{cursor_x}".
  std::string value(const std::string& format) {
    std::string text = tmux({"display-message", "-p", format}).output;
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
  }

 private:
  void start(int width, int height, const std::vector<std::string>& command) {
    config_.write("tmux.conf", "set -g status off\n");
    std::vector<std::string> arguments = {
        "-f", config_.file("tmux.conf"), "new-session", "-d",      "-x", std::to_string(width),
        "-y", std::to_string(height),    "-c",          directory_};
    arguments.insert(arguments.end(), command.begin(), command.end());
    started_ = tmux(arguments).status == 0;
  }
  CommandResult tmux(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"tmux", "-L", socket_});
    return runCommand(arguments);
  }
  std::string capture(bool withColours) {
    std::vector<std::string> arguments = {"capture-pane", "-p"};
    if (withColours) arguments.push_back("-e");
    return tmux(arguments).output;
  }
  // tmux may not have taken in the last bytes yet: waits for a still screen.
  void waitForStillScreen() {
    std::string previous;
    for (std::string now = capture(true); now != previous; now = capture(true)) {
      previous = now;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  }

  static inline int counter_ = 0;
  TempDir config_;
  std::string socket_;
  std::string directory_;
  bool started_ = false;
};

// A test that runs a program in a tmux pane: skipped where tmux is not
// installed. The test puts its files in `work`, then starts the pane there
// (the program starts with the pane, so after the files are in place).
class TmuxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
  }

  // A pane of `width` x `height` running logtaly (or `program`) with
  // `arguments` in `work`.
  TmuxPane& startPane(int width, int height, const std::vector<std::string>& arguments = {},
                      const std::string& program = LOGTALY_BINARY) {
    pane_ = std::make_unique<TmuxPane>(width, height, work.path(), arguments, program);
    return *pane_;
  }
  // A pane of `width` x `height` with an interactive shell in `work`.
  TmuxPane& startShell(int width, int height) {
    pane_ = std::make_unique<TmuxPane>(width, height, work.path(), InShell{});
    return *pane_;
  }

  TempDir work;

 private:
  std::unique_ptr<TmuxPane> pane_;
};

}  // namespace logtaly::testing
