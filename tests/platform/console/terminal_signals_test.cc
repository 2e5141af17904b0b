// SPDX-License-Identifier: MIT
// Stopping the program from outside while it draws on a terminal: a child on
// a pseudo-terminal runs a display and a pending output file, and is stopped
// by Ctrl-C, Ctrl-\, SIGTERM or a hangup, and ends by that signal; or an
// exception nobody catches ends it with status 1.
#include "platform/console/terminal_signals.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <regex>
#include <stdexcept>
#include <string>

#include "platform/console/terminal_display.h"
#include "platform/console/terminal_mode.h"
#include "platform/posix/posix_files.h"
#include "platform/screen.h"
#include "support/test_support.h"

namespace logtaly {
namespace {

constexpr const char* LABEL = "Reading through";
// Frames send only changed cells, so the first frame has the label in two
// pieces (the blank between them was already there).
constexpr const char* READY = "Reading";

// The child: a report run half way, spinning forever (or throwing what
// nobody catches, with `throwAfterDrawing`).
[[noreturn]] void runChild(const std::string& directory, bool raw, bool throwAfterDrawing = false) {
  sigset_t all;
  sigfillset(&all);
  ::sigprocmask(SIG_UNBLOCK, &all, nullptr);
  if (::chdir(directory.c_str()) != 0) ::_exit(126);
  // SIGQUIT's default action would leave a core file in the folder.
  const rlimit noCore{0, 0};
  ::setrlimit(RLIMIT_CORE, &noCore);
  Screen screen;
  TerminalDisplay display(screen, STDOUT_FILENO);
  screen.setObserver(&display);
  installExitHandlers();
  if (raw && !enterRawMode(STDIN_FILENO)) ::_exit(125);
  PosixFileSystem files;
  auto bulletin = files.openForWriting("BULLETIN.TXT");
  bulletin->writeLine("half a bulletin");
  screen.setColour(YELLOW, BLUE);
  screen.clear();
  screen.locate(8, 25);
  screen.writeLine(LABEL);
  display.present();
  if (throwAfterDrawing) throw std::runtime_error("nobody catches this");
  const char spinner[] = "|/-\\";
  for (unsigned long i = 0;; ++i) {
    screen.locate(8, 51);
    screen.writeLine(std::string(1, spinner[i % 4]));
  }
}

// Reads what the child drew until `wanted` shows or the terminal ends.
void readUntil(int master, std::string& output, const std::string& wanted) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  char buffer[65536];
  while (std::chrono::steady_clock::now() < deadline) {
    if (!wanted.empty() && output.find(wanted) != std::string::npos) return;
    pollfd ready{master, POLLIN, 0};
    if (::poll(&ready, 1, 100) <= 0) continue;
    const ssize_t got = ::read(master, buffer, sizeof buffer);
    if (got <= 0) return;  // EIO: the child is gone
    output.append(buffer, static_cast<std::size_t>(got));
  }
}

int exitStatusOf(pid_t child) {
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
}

bool directoryEmpty(const std::string& path) {
  return std::filesystem::is_empty(std::filesystem::path(path));
}

enum class Stop { CtrlC, Quit, TerminateInRawMode, Hangup };

TEST(ExitSignals, LeaveTheTerminalAndNoTemporaryFilesAndEndByTheSignal) {
  for (Stop stop : {Stop::CtrlC, Stop::Quit, Stop::TerminateInRawMode, Stop::Hangup}) {
    SCOPED_TRACE(static_cast<int>(stop));
    testing::TempDir dir;
    int master = -1;
    const pid_t child = ::forkpty(&master, nullptr, nullptr, nullptr);
    ASSERT_GE(child, 0);
    if (child == 0) runChild(dir.path(), stop == Stop::TerminateInRawMode);

    std::string output;
    readUntil(master, output, READY);
    ASSERT_NE(output.find(READY), std::string::npos) << output;
    termios mode{};
    ASSERT_EQ(::tcgetattr(master, &mode), 0);
    EXPECT_EQ((mode.c_lflag & ECHO) == 0, stop == Stop::TerminateInRawMode);

    const std::size_t before = output.size();
    int signal = 0;
    switch (stop) {
      case Stop::CtrlC:
        ASSERT_EQ(::write(master, "\x03", 1), 1);
        signal = SIGINT;
        break;
      case Stop::Quit:
        ASSERT_EQ(::write(master, "\x1c", 1), 1);
        signal = SIGQUIT;
        break;
      case Stop::TerminateInRawMode:
        ::kill(child, SIGTERM);
        signal = SIGTERM;
        break;
      case Stop::Hangup:
        ::close(master);
        master = -1;
        signal = SIGHUP;
        break;
    }
    if (master >= 0) readUntil(master, output, "");
    // Ended by the signal itself, so a shell sees 128+N and a loop stops.
    EXPECT_EQ(exitStatusOf(child), 1000 + signal);
    EXPECT_TRUE(directoryEmpty(dir.path())) << "a temporary or half file is left";
    if (master < 0) continue;

    // The final screen is drawn in full, then the style is reset and the
    // cursor shown under the lowest text: the screen was cleared in blue, so
    // that is row 25, and a line feed (CR LF from the terminal's output
    // processing) scrolls the window once.
    const std::string last = output.substr(before);
    EXPECT_NE(last.find(std::string("\x1b[8;1H") + std::string(24, ' ') + LABEL),
              std::string::npos);
    const std::regex ending("\x1b\\[0m\x1b\\[25;1H\r?\n\x1b\\[\\?25h$");
    EXPECT_TRUE(std::regex_search(last, ending)) << ::testing::PrintToString(
        last.substr(last.size() - std::min<std::size_t>(30, last.size())));
    ASSERT_EQ(::tcgetattr(master, &mode), 0);
    EXPECT_TRUE(mode.c_lflag & ECHO);
    EXPECT_TRUE(mode.c_lflag & ICANON);
    ::close(master);
  }
}

// An exception nobody catches: the same cleaning up, one line on standard
// error, and status 1, not an abort.
TEST(ExitSignals, AnUncaughtExceptionEndsWithStatusOne) {
  testing::TempDir dir;
  int master = -1;
  const pid_t child = ::forkpty(&master, nullptr, nullptr, nullptr);
  ASSERT_GE(child, 0);
  // Out of a noexcept function, as out of main, nothing catches it (the test
  // body would).
  if (child == 0) [&dir]() noexcept { runChild(dir.path(), false, true); }();
  std::string output;
  readUntil(master, output, "");
  EXPECT_EQ(exitStatusOf(child), 1);
  EXPECT_NE(output.find(": internal error: an exception was not handled: nobody catches this"),
            std::string::npos)
      << output;
  EXPECT_TRUE(directoryEmpty(dir.path())) << "a temporary or half file is left";
  ::close(master);
}

}  // namespace
}  // namespace logtaly
