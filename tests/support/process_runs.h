// SPDX-License-Identifier: MIT
// Running the logtaly executable as a child process that a test can limit,
// stop or kill: started in a directory with a setup step run in the child
// before the program (resource limits, standard streams), waited for with a
// time bound; and running other commands for their output.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace logtaly::testing {

// Runs in the child between fork and exec. Standard input and output are
// /dev/null unless it changes them.
using ChildSetup = std::function<void()>;

pid_t startLogtaly(const std::string& directory, const std::vector<std::string>& arguments,
                   const ChildSetup& setup = {});

// The child's exit status, or 1000 + the signal that ended it; after
// `seconds` the child is killed and -1 returned.
int waitForChild(pid_t child, double seconds = 30);

// The other user of the tests that need two ("nobody").
constexpr uid_t ANOTHER_USER = 65534;

// Runs `action` in a child process as the user and group `uid`; true when
// it returned true there. REQUIRES: root (the caller skips without it).
bool runAsUser(uid_t uid, const std::function<bool()>& action);

// Sets a resource limit in the child (RLIMIT_FSIZE, RLIMIT_AS, ...).
void limitResource(int resource, unsigned long bytes);

// The names in `directory`, sorted, hidden ones included.
std::vector<std::string> namesIn(const std::string& directory);

struct CommandResult {
  int status = -1;
  std::string output;  // what the command printed on standard output
};

// Runs `arguments` (the command looked up on PATH) to its end, with every
// signal let through: another test of this program may have held the exit
// signals, and tmux and the pane's shell must get them, or kill-server
// leaves them running. With `quiet`, standard input and standard error are
// /dev/null (browsers and renderers talk a lot there).
CommandResult runCommand(const std::vector<std::string>& arguments, bool quiet = false);

}  // namespace logtaly::testing
