// SPDX-License-Identifier: MIT
// Shared by the viewer's tests that run the real programs: the bundled
// example's bulletin made by logtaly, and logtaly-view run on files.
#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/process_runs.h"
#include "support/test_support.h"

namespace logtaly::testing {

// Runs logtaly on a copy of the bundled example (examples/) in `work`, which
// leaves TODAY.BUL and TODAY.RIP there. False when it did not.
inline bool makeExampleBulletin(const TempDir& work) {
  const std::string examples = std::string(LOGTALY_SOURCE_DIR) + "/examples/";
  work.write("LOGTALY.CFG", readFile(examples + "LOGTALY.CFG"));
  work.write("ACTIVITY.LOG", readFile(examples + "ACTIVITY.LOG"));
  return runLogtaly(work.path(), {}).status == 0 && work.exists("TODAY.BUL") &&
         work.exists("TODAY.RIP");
}

struct ViewResult {
  int status = -1;
  std::string output;  // standard output (a file: not a terminal)
  std::string errors;
  long peakKib = 0;  // the largest resident size the viewer reached
};

// Runs logtaly-view with `arguments` in `directory`.
inline ViewResult runView(const std::string& directory, const std::vector<std::string>& arguments) {
  const std::string outputPath = directory + "/.view-stdout";
  const std::string errorPath = directory + "/.view-stderr";
  const pid_t child = ::fork();
  if (child == 0) {
    if (::chdir(directory.c_str()) != 0) ::_exit(126);
    if (!std::freopen(outputPath.c_str(), "wb", stdout)) ::_exit(126);
    if (!std::freopen(errorPath.c_str(), "wb", stderr)) ::_exit(126);
    if (!std::freopen("/dev/null", "rb", stdin)) ::_exit(126);
    std::vector<std::string> copies = arguments;
    std::vector<char*> argv = {const_cast<char*>(LOGTALY_VIEW_BINARY)};
    for (auto& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv(LOGTALY_VIEW_BINARY, argv.data());
    ::_exit(127);
  }
  int wstatus = 0;
  struct rusage usage {};
  ::wait4(child, &wstatus, 0, &usage);
  ViewResult result;
  result.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
  result.output = readFile(outputPath);
  result.errors = readFile(errorPath);
  result.peakKib = usage.ru_maxrss;
  std::remove(outputPath.c_str());
  std::remove(errorPath.c_str());
  return result;
}

}  // namespace logtaly::testing

namespace logtaly::testing {

// The full path of `name` on PATH, or "" when it is not installed.
inline std::string findOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string directories = path != nullptr ? path : "/usr/bin:/bin";
  for (std::size_t start = 0; start <= directories.size();) {
    std::size_t end = directories.find(':', start);
    if (end == std::string::npos) end = directories.size();
    const std::string candidate = directories.substr(start, end - start) + "/" + name;
    if (end > start && ::access(candidate.c_str(), X_OK) == 0) return candidate;
    start = end + 1;
  }
  return "";
}

// Runs a command quietly (see runCommand), at most `seconds` long.
inline CommandResult runQuietly(std::vector<std::string> arguments, int seconds = 30) {
  arguments.insert(arguments.begin(), {"timeout", "-s", "KILL", std::to_string(seconds)});
  return runCommand(arguments, true);
}

}  // namespace logtaly::testing
