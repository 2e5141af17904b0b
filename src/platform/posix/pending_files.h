// SPDX-License-Identifier: MIT
// Files this process has made for the time of one write (temporary files and
// lock files), so that a run stopped by a signal removes them. Fixed slots,
// so the signal handler reads them without locks or allocation. A file is
// named by the descriptor of its directory (which its registrant keeps open
// while it is registered) and its name there.
#pragma once

#include <signal.h>
#include <sys/stat.h>

#include <string>

namespace logtaly {

// Holds SIGINT, SIGTERM and SIGHUP while it lives, so that making or removing
// a file and registering it are one step to the signal handler: a stop never
// falls between them and leaves a file behind, or removes one not ours.
class StopSignalsHeld {
 public:
  StopSignalsHeld();
  ~StopSignalsHeld();
  StopSignalsHeld(const StopSignalsHeld&) = delete;
  StopSignalsHeld& operator=(const StopSignalsHeld&) = delete;

 private:
  sigset_t before_;
};

void registerPendingFile(int directory, const std::string& name);
void unregisterPendingFile(int directory, const std::string& name);
// Whether `name` in the directory `directory` is registered (under any
// descriptor of that directory).
bool isPendingFile(int directory, const std::string& name);

// The same for a file named by its absolute path, removed only while that
// path still leads to the file `info` (its device and inode): for files whose
// directory this process does not keep open (lock files, undo records).
void registerPendingPath(const std::string& path, const struct stat& info);
void unregisterPendingPath(const std::string& path);

// Removes every registered file; safe in a signal handler.
void removePendingTemporaryFiles() noexcept;

}  // namespace logtaly
