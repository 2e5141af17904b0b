#include "platform/posix/pending_files.h"

#include <unistd.h>

#include <array>
#include <climits>
#include <cstring>

namespace logtaly {

namespace {

// Up to two outputs and their locks in a report run, one CFG file and its
// lock in the editor, with room to spare.
constexpr int PENDING_SLOTS = 16;
std::array<char[PATH_MAX], PENDING_SLOTS> g_pending{};

}  // namespace

StopSignalsHeld::StopSignalsHeld() {
  sigset_t stops;
  sigemptyset(&stops);
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stops, signal);
  ::sigprocmask(SIG_BLOCK, &stops, &before_);
}

StopSignalsHeld::~StopSignalsHeld() { ::sigprocmask(SIG_SETMASK, &before_, nullptr); }

void registerPendingFile(const std::string& path) {
  for (auto& slot : g_pending) {
    if (slot[0] == '\0' && path.size() < PATH_MAX) {
      std::memcpy(slot, path.c_str(), path.size() + 1);
      return;
    }
  }
}

void unregisterPendingFile(const std::string& path) {
  for (auto& slot : g_pending) {
    if (std::strcmp(slot, path.c_str()) == 0) slot[0] = '\0';
  }
}

bool isPendingFile(const std::string& path) {
  for (const auto& slot : g_pending) {
    if (slot[0] != '\0' && std::strcmp(slot, path.c_str()) == 0) return true;
  }
  return false;
}

void removePendingTemporaryFiles() noexcept {
  for (auto& slot : g_pending) {
    if (slot[0] != '\0') ::unlink(slot);
  }
}

}  // namespace logtaly
