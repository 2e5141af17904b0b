// SPDX-License-Identifier: MIT
#include "support/process_runs.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/fault_injection.h"

namespace logtaly::testing {

// Starts child processes, waits for them and sets up what they run under. startLogtaly forks, and
// the setup step it is given runs in the child just before the exec, which is the place for
// limitResource and injectSystemFault, as both change the calling process itself. The returned pid
// then goes to waitForChild, which reaps it. runCommand does the whole round by itself and
// collects the output through a pipe.
pid_t startLogtaly(const std::string& directory, const std::vector<std::string>& arguments,
                   const ChildSetup& setup) {
  const pid_t child = ::fork();
  // The parent leaves here, also with -1 when the fork failed.
  if (child != 0) return child;
  // The child starts as a shell would start it: no signal held or ignored.
  sigset_t none;
  sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
  // Ignored signals stay ignored across an exec, so they are put back to their default by hand.
  for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE, SIGXFSZ}) ::signal(signal, SIG_DFL);
  // _exit leaves out the exit handlers and stream buffers copied from the parent. Status 126 means
  // the directory could not be entered, 127 that the program could not be started.
  if (::chdir(directory.c_str()) != 0) ::_exit(126);
  const int null = ::open("/dev/null", O_RDWR);
  ::dup2(null, STDIN_FILENO);
  ::dup2(null, STDOUT_FILENO);
  // Runs after the directory change and the redirection, so relative paths resolve in `directory`
  // and streams it sets are kept.
  if (setup) setup();
  std::string binary = LOGTALY_BINARY;
  // execv wants writable char pointers; they point into these copies, which must not change
  // afterwards.
  std::vector<std::string> copies = arguments;
  std::vector<char*> argv{binary.data()};
  for (std::string& argument : copies) argv.push_back(argument.data());
  argv.push_back(nullptr);
  ::execv(binary.c_str(), argv.data());
  ::_exit(127);
}

int waitForChild(pid_t child, double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  for (;;) {
    int status = 0;
    const pid_t done = ::waitpid(child, &status, WNOHANG);
    // Exit statuses end at 255, so the offset keeps signals apart: exit(3) gives 3, SIGKILL gives
    // 1009.
    if (done == child) return WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
    if (std::chrono::steady_clock::now() >= deadline) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      return -1;
    }
    // Polls about once a millisecond.
    const timespec pause{0, 1'000'000};
    ::nanosleep(&pause, nullptr);
  }
}

bool runAsUser(uid_t uid, const std::function<bool()>& action) {
  const pid_t child = ::fork();
  if (child == 0) {
    // The group goes first: once the user is no longer root, setgid would be refused. What
    // `action` changes in memory stays in the child; just its result comes back, as the exit
    // status.
    const bool done = ::setgid(uid) == 0 && ::setuid(uid) == 0 && action();
    ::_exit(done ? 0 : 1);
  }
  return child > 0 && waitForChild(child, 10) == 0;
}

void limitResource(int resource, unsigned long bytes) {
  rlimit limit{};
  ::getrlimit(resource, &limit);
  // Lowers the soft limit and keeps the hard one as read.
  limit.rlim_cur = bytes;
  ::setrlimit(resource, &limit);
}

std::vector<std::string> namesIn(const std::string& directory) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    names.push_back(entry.path().filename().string());
  }
  // Directory order is unspecified; sorting lets tests compare whole lists.
  std::sort(names.begin(), names.end());
  return names;
}

void injectSystemFault(const SystemFault& fault) {
  ::setenv("LD_PRELOAD", LOGTALY_FAULTS_LIBRARY, 1);
  // The sanitizers' runtime would refuse to come after the fault library.
  const char* asan = std::getenv("ASAN_OPTIONS");
  // Options already set are kept in front: "a=1" becomes "a=1:verify_asan_link_order=0".
  const std::string options = std::string(asan != nullptr ? asan : "") +
                              (asan != nullptr && *asan ? ":" : "") + "verify_asan_link_order=0";
  ::setenv("ASAN_OPTIONS", options.c_str(), 1);
  ::setenv("LOGTALY_FAULT_CALLS", fault.calls.c_str(), 1);
  // Without a path the variable is not set here, and an unset one matches every file. An error of
  // 0 sends "0" as the position, so calls are counted and none fails.
  if (!fault.path.empty()) ::setenv("LOGTALY_FAULT_PATH", fault.path.c_str(), 1);
  ::setenv("LOGTALY_FAULT_AT", fault.error == 0 ? "0" : fault.at.c_str(), 1);
  ::setenv("LOGTALY_FAULT_ERRNO",
           fault.error == KILL_AT_CALL ? "kill" : std::to_string(fault.error).c_str(), 1);
  if (!fault.report.empty()) ::setenv("LOGTALY_FAULT_REPORT", fault.report.c_str(), 1);
}

FaultReport readFaultReport(const std::string& report) {
  std::ifstream in(report);
  FaultReport read;
  in >> read.calls >> read.failed;
  return read;
}

CommandResult runCommand(const std::vector<std::string>& arguments, bool quiet) {
  int out[2];
  if (::pipe(out) != 0) return {};
  const pid_t child = ::fork();
  if (child == 0) {
    sigset_t all;
    sigfillset(&all);
    ::sigprocmask(SIG_UNBLOCK, &all, nullptr);
    ::dup2(out[1], STDOUT_FILENO);
    if (quiet) {
      const int null = ::open("/dev/null", O_RDWR);
      ::dup2(null, STDERR_FILENO);
      ::dup2(null, STDIN_FILENO);
    }
    ::close(out[0]);
    ::close(out[1]);
    std::vector<std::string> copies = arguments;
    std::vector<char*> argv;
    for (std::string& argument : copies) argv.push_back(argument.data());
    argv.push_back(nullptr);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(out[1]);
  CommandResult result;
  char buffer[4096];
  ssize_t got;
  // The output is drained before waiting, since a child blocked on a full pipe would never end.
  // The end of the data comes once no process holds the write end, which is why the parent closed
  // its own copy.
  while ((got = ::read(out[0], buffer, sizeof buffer)) > 0) {
    result.output.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(out[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

}  // namespace logtaly::testing
