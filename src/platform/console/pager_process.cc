// SPDX-License-Identifier: MIT
#include "platform/console/pager_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/console/terminal_signals.h"
#include "platform/posix/os_error.h"

extern char** environ;

namespace logtaly {

namespace {

// The characters that make $PAGER a command for the shell rather than the
// name of a program (the set git uses).
constexpr const char* SHELL_CHARACTERS = "|&;<>()$`\\\"' \t\n*?[#~=%";

// While the pager runs (for the signal handlers too).
pid_t g_pager = -1;
int g_terminal = -1;  // standard output as it was: the terminal
struct sigaction g_oldInterrupt {};
struct sigaction g_oldQuit {};
FinalDraw g_oldFinalDraw = nullptr;

// Ends the pager's input (standard output is the terminal again, the last
// copy of the pipe gone) and waits until the pager has ended.
// Async-signal-safe, so an exit signal's handler can do it too.
void endPagerInput() noexcept {
  if (g_terminal >= 0) {
    ::dup2(g_terminal, STDOUT_FILENO);
    ::close(g_terminal);
    g_terminal = -1;
  }
  if (g_pager > 0) {
    while (::waitpid(g_pager, nullptr, 0) < 0 && errno == EINTR) {
    }
    g_pager = -1;
  }
}

// The exit handlers' final draw while the pager runs: the user quits the
// pager first, which puts the terminal right itself.
void endPagerFromSignal() { endPagerInput(); }

bool isExecutableFile(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
         ::access(path.c_str(), X_OK) == 0;
}

// The pager's environment: the program's, with what the pager needs to show
// UTF-8 text and SGR colours.
std::vector<std::string> pagerEnvironment() {
  std::vector<std::string> environment;
  bool lessSet = false;
  bool lvSet = false;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view variable(*entry);
    if (variable.starts_with("LESSCHARSET=")) continue;
    if (variable.starts_with("LESS=")) {
      lessSet = true;
      std::string options(variable.substr(5));
      // Without -R less shows the colours' escapes as text.
      if (options.find_first_of("Rr") == std::string::npos) options = "-R " + options;
      environment.push_back("LESS=" + options);
      continue;
    }
    if (variable.starts_with("LV=")) lvSet = true;
    environment.emplace_back(variable);
  }
  if (!lessSet) environment.emplace_back("LESS=FRX");
  if (!lvSet) environment.emplace_back("LV=-c");
  environment.emplace_back("LESSCHARSET=utf-8");
  return environment;
}

// What to run: the program's path and its arguments; empty when there is
// none (`problem` then says why, when $PAGER named it).
std::vector<std::string> pagerCommand(std::string& program, std::string& problem) {
  if (const char* pager = std::getenv("PAGER"); pager != nullptr) {
    const std::string command(pager);
    if (command.find_first_of(SHELL_CHARACTERS) != std::string::npos) {
      program = "/bin/sh";
      return {"sh", "-c", command};
    }
    program = findProgram(command);
    if (program.empty()) {
      problem = "cannot run the pager '" + command + "': " + osErrorText(ENOENT);
      return {};
    }
    return {command};
  }
  for (const char* name : {"less", "more"}) {
    program = findProgram(name);
    if (!program.empty()) return {name};
  }
  return {};
}

std::vector<char*> pointersTo(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Starts `program` with `arguments` reading `input`; the pid, or -1 with
// errno set.
pid_t spawnPager(const std::string& program, std::vector<std::string> arguments, int input) {
  std::vector<std::string> environment = pagerEnvironment();
  const std::vector<char*> argv = pointersTo(arguments);
  const std::vector<char*> envp = pointersTo(environment);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
  // The pager gets the signals' defaults and none blocked, whatever this
  // program holds or ignores (SIGPIPE, SIGXFSZ).
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attributes, &none);
  sigset_t defaults;
  sigemptyset(&defaults);
  for (int signal : {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGPIPE, SIGXFSZ}) {
    sigaddset(&defaults, signal);
  }
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  pid_t pid = -1;
  const int failed =
      ::posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), envp.data());
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) {
    errno = failed;
    return -1;
  }
  return pid;
}

}  // namespace

std::string findProgram(const std::string& name) {
  if (name.empty()) return {};
  if (name.find('/') != std::string::npos) return isExecutableFile(name) ? name : std::string();
  const char* path = std::getenv("PATH");
  const std::string_view folders = path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
  for (std::size_t start = 0; start <= folders.size();) {
    std::size_t end = folders.find(':', start);
    if (end == std::string_view::npos) end = folders.size();
    const std::string_view folder = folders.substr(start, end - start);
    const std::string candidate =
        (folder.empty() ? std::string(".") : std::string(folder)) + "/" + name;
    if (isExecutableFile(candidate)) return candidate;
    start = end + 1;
  }
  return {};
}

PagerProcess::~PagerProcess() { finish(); }

Pager::Start PagerProcess::start(std::string& problem) {
  if (g_pager > 0) return Start::Started;
  if (const char* pager = std::getenv("PAGER");
      pager != nullptr && (*pager == '\0' || std::string_view(pager) == "cat")) {
    return Start::NotWanted;
  }
  std::string program;
  std::vector<std::string> arguments = pagerCommand(program, problem);
  if (arguments.empty()) return Start::NotFound;
  int pipe[2];
  if (::pipe2(pipe, O_CLOEXEC) != 0) {
    problem = "cannot start the pager '" + arguments.back() + "': " + osErrorText(errno);
    return Start::NotFound;
  }
  const pid_t pid = spawnPager(program, arguments, pipe[0]);
  const int spawnError = errno;
  ::close(pipe[0]);
  if (pid < 0) {
    ::close(pipe[1]);
    problem = "cannot run the pager '" + arguments.back() + "': " + osErrorText(spawnError);
    return Start::NotFound;
  }
  g_terminal = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
  if (g_terminal < 0) {
    problem = "cannot start the pager '" + arguments.back() + "': " + osErrorText(errno);
    ::close(pipe[1]);
    while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
    return Start::NotFound;
  }
  // Ctrl-C and Ctrl-\ are the pager's now.
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGINT, &ignore, &g_oldInterrupt);
  ::sigaction(SIGQUIT, &ignore, &g_oldQuit);
  ::dup2(pipe[1], STDOUT_FILENO);
  ::close(pipe[1]);
  g_pager = pid;
  g_oldFinalDraw = setFinalDraw(endPagerFromSignal);
  return Start::Started;
}

void PagerProcess::finish() {
  if (g_pager <= 0) return;
  // The pipe goes with the exit signals held, so a handler finds it either
  // still there or gone; it then waits for the pager as this does.
  sigset_t exitSignals;
  sigemptyset(&exitSignals);
  sigaddset(&exitSignals, SIGTERM);
  sigaddset(&exitSignals, SIGHUP);
  sigset_t old;
  ::sigprocmask(SIG_BLOCK, &exitSignals, &old);
  if (g_terminal >= 0) {
    ::dup2(g_terminal, STDOUT_FILENO);
    ::close(g_terminal);
    g_terminal = -1;
  }
  ::sigprocmask(SIG_SETMASK, &old, nullptr);
  endPagerInput();
  setFinalDraw(g_oldFinalDraw);
  ::sigaction(SIGINT, &g_oldInterrupt, nullptr);
  ::sigaction(SIGQUIT, &g_oldQuit, nullptr);
}

}  // namespace logtaly
