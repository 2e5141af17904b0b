// SPDX-License-Identifier: MIT
#include "platform/posix/pending_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <cstring>

namespace logtaly {

namespace {

// Up to two outputs with their kept old files and their locks in a report
// run, one CFG file and its lock in the editor, with room to spare.
constexpr int PENDING_SLOTS = 16;

// An empty `name` marks a free slot. `device` and `inode` identify the directory, not the file,
// and the descriptor is only borrowed.
struct Slot {
  int directory = -1;
  dev_t device = 0;
  ino_t inode = 0;
  char name[NAME_MAX + 1] = {};
};

std::array<Slot, PENDING_SLOTS> g_pending{};

// Two lock files and two undo records in a report run, with room to spare.
constexpr int PATH_SLOTS = 6;

// Here `device` and `inode` are those of the file itself, since no directory descriptor is held to
// anchor the path.
struct PathSlot {
  dev_t device = 0;
  ino_t inode = 0;
  char path[PATH_MAX] = {};
};

std::array<PathSlot, PATH_SLOTS> g_pendingPaths{};

// Compares what the descriptors are open on, so two different descriptors of one directory match.
bool sameDirectory(const Slot& slot, int directory) {
  struct stat info {};
  return ::fstat(directory, &info) == 0 && info.st_dev == slot.device && info.st_ino == slot.inode;
}

}  // namespace

StopSignalsHeld::StopSignalsHeld() {
  sigset_t stops;
  sigemptyset(&stops);
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stops, signal);
  ::sigprocmask(SIG_BLOCK, &stops, &before_);
}

// Restores the earlier mask instead of unblocking, so a guard nested in another (as when
// `ReplacingSink::commit` calls `discard`) leaves the signals held until the outer one ends.
StopSignalsHeld::~StopSignalsHeld() { ::sigprocmask(SIG_SETMASK, &before_, nullptr); }

// When the name is too long, `fstat` fails or no slot is free, the file stays unregistered and the
// caller is not told.
void registerPendingFile(int directory, const std::string& name) {
  struct stat info {};
  if (name.size() > NAME_MAX || ::fstat(directory, &info) != 0) return;
  for (Slot& slot : g_pending) {
    if (slot.name[0] == '\0') {
      slot.directory = directory;
      slot.device = info.st_dev;
      slot.inode = info.st_ino;
      std::memcpy(slot.name, name.c_str(), name.size() + 1);
      return;
    }
  }
}

// Matches the descriptor's number, unlike `isPendingFile`, so callers must pass the same
// descriptor they registered with.
void unregisterPendingFile(int directory, const std::string& name) {
  for (Slot& slot : g_pending) {
    if (slot.directory == directory && std::strcmp(slot.name, name.c_str()) == 0) {
      slot.name[0] = '\0';
      slot.directory = -1;
    }
  }
}

bool isPendingFile(int directory, const std::string& name) {
  for (const Slot& slot : g_pending) {
    if (slot.name[0] != '\0' && std::strcmp(slot.name, name.c_str()) == 0 &&
        sameDirectory(slot, directory)) {
      return true;
    }
  }
  return false;
}

void registerPendingPath(const std::string& path, const struct stat& info) {
  // `PATH_MAX` counts the terminating null and `NAME_MAX` does not, hence `>=` here but `>` for
  // names: with a `PATH_MAX` of 4096, the longest path kept has 4095 bytes.
  if (path.size() >= PATH_MAX) return;
  for (PathSlot& slot : g_pendingPaths) {
    if (slot.path[0] == '\0') {
      slot.device = info.st_dev;
      slot.inode = info.st_ino;
      std::memcpy(slot.path, path.c_str(), path.size() + 1);
      return;
    }
  }
}

void unregisterPendingPath(const std::string& path) {
  for (PathSlot& slot : g_pendingPaths) {
    if (std::strcmp(slot.path, path.c_str()) == 0) slot.path[0] = '\0';
  }
}

// Only reads the slots and makes plain system calls; failures are ignored and the slots stay
// filled.
void removePendingTemporaryFiles() noexcept {
  for (const Slot& slot : g_pending) {
    if (slot.name[0] != '\0') ::unlinkat(slot.directory, slot.name, 0);
  }
  for (const PathSlot& slot : g_pendingPaths) {
    struct stat info {};
    // `lstat` does not follow a link at the path, so a link or another file put there since
    // differs in inode and is kept.
    if (slot.path[0] != '\0' && ::lstat(slot.path, &info) == 0 && info.st_dev == slot.device &&
        info.st_ino == slot.inode) {
      ::unlink(slot.path);
    }
  }
}

}  // namespace logtaly
