// SPDX-License-Identifier: MIT
#include "platform/posix/record_folders.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "base/error_codes.h"
#include "base/failure.h"
#include "base/step.h"
#include "platform/posix/os_error.h"
#include "platform/posix/system_calls.h"

namespace logtaly {

namespace {

// Turns the process's environment into an ordered list of candidate folders, checks each against
// the file system, and picks the one that takes new undo records. Both public queries of
// RecordFolders begin with lookAtAll, so nothing is read from the environment or the disk before
// the first of them. That pass gives every candidate a state, and the later calls work from these
// states. forNewRecords may still turn a missing folder into a usable one, which then joins the
// list that existing() returns.
constexpr const char* FOLDER_NAME = "logtaly";
constexpr const char* ROOT_FOLDER = "/var/lib/logtaly";
constexpr mode_t FOLDER_MODE = 0700;

std::string variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

bool absolute(const std::string& path) { return !path.empty() && path[0] == '/'; }

// `folder` must not be empty, since back() of an empty string is undefined; callers check
// absolute() first.
std::string below(const std::string& folder, const std::string& name) {
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

// The mask drops the file type bits, so a directory of st_mode 040775 reads "0775".
std::string modeText(mode_t mode) {
  char text[16];
  std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
  return text;
}

// Why the directory `info` is not this user's alone, or "" when it is.
std::string whyNotOwn(const struct stat& info) {
  if (!S_ISDIR(info.st_mode)) return "not a directory";
  if (info.st_uid != ::geteuid()) {
    return "owned by another user (uid " + std::to_string(info.st_uid) + ")";
  }
  // Group or other write access is refused here even with the sticky bit: 0750 passes, 0770 and
  // 1777 do not.
  if ((info.st_mode & 022) != 0)
    return "others may write to it (mode " + modeText(info.st_mode) + ")";
  return {};
}

// Why a directory above the folder lets others move the folder away, or ""
// when none does: each is owned by this user or root, and not writable by
// others unless sticky (where only an entry's owner may move it).
std::string whyAncestorsUnsafe(const std::string& folder) {
  char real[PATH_MAX];
  // Links are resolved first, so the directories walked are those above the folder's real place,
  // not those its name shows.
  if (::realpath(folder.c_str(), real) == nullptr) return osErrorText(errno);
  std::string path = real;
  // Begins at the parent and ends after "/": for /home/u/rec it looks at /home/u, /home and /. The
  // folder itself is left to whyNotOwn.
  while (path.size() > 1) {
    const std::size_t slash = path.rfind('/');
    path = slash == 0 ? "/" : path.substr(0, slash);
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return osErrorText(errno);
    const bool ownerTrusted = info.st_uid == 0 || info.st_uid == ::geteuid();
    const bool othersWrite = (info.st_mode & 022) != 0 && (info.st_mode & S_ISVTX) == 0;
    if (!ownerTrusted || othersWrite) return "inside " + path + ", which others may change";
  }
  return {};
}

// Makes the missing directories of `folder`, each with mode 0700. Returns
// the errno of the first that could not be made, or 0.
int makeFolder(const std::string& folder) {
  // Each prefix that ends before a slash or at the end is made in turn: "/a/b" gives "/a" at 2 and
  // "/a/b" at 4. EEXIST counts as success whatever holds the name, so the caller must still check
  // the result.
  for (std::size_t at = 1; at <= folder.size(); ++at) {
    if (at != folder.size() && folder[at] != '/') continue;
    const std::string part = folder.substr(0, at);
    if (::mkdir(part.c_str(), FOLDER_MODE) != 0 && errno != EEXIST) return errno;
  }
  return 0;
}

[[noreturn]] void failAboutFolder(int code, const std::string& folder, const std::string& why) {
  throw Failure{code, lastStep(), "no folder of your own for the undo record: " + why, folder};
}

}  // namespace

RecordFolderSettings recordFolderSettingsOfThisProcess() {
  RecordFolderSettings settings;
  settings.stateDirectory = variable("STATE_DIRECTORY");
  // systemd gives one folder for each of a unit's StateDirectory= names.
  settings.stateDirectory = settings.stateDirectory.substr(0, settings.stateDirectory.find(':'));
  settings.xdgStateHome = variable("XDG_STATE_HOME");
  settings.home = variable("HOME");
  // An empty HOME counts as unset. Without a password entry either, home stays empty and gives no
  // candidate.
  if (settings.home.empty()) {
    if (const passwd* entry = ::getpwuid(::geteuid());
        entry != nullptr && entry->pw_dir != nullptr) {
      settings.home = entry->pw_dir;
    }
  }
  settings.temporaryDirectory = variable("TMPDIR");
  settings.root = ::geteuid() == 0;
  return settings;
}

std::vector<RecordFolder> recordFolderCandidates(const RecordFolderSettings& settings) {
  std::vector<RecordFolder> folders;
  const auto add = [&folders](std::string path, bool quiet) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    if (!absolute(path)) return;
    // Trailing slashes are gone by now, so "/x/" and "/x" count as one. The first entry wins with
    // its quiet flag: a $TMPDIR equal to an earlier folder still gets notices.
    for (const RecordFolder& folder : folders) {
      if (folder.path == path) return;
    }
    folders.push_back({std::move(path), quiet});
  };
  add(settings.stateDirectory, false);
  if (absolute(settings.xdgStateHome)) add(below(settings.xdgStateHome, FOLDER_NAME), false);
  if (settings.root) {
    add(ROOT_FOLDER, false);
  } else if (absolute(settings.home)) {
    add(below(settings.home, ".local/state/logtaly"), false);
  }
  add(settings.temporaryDirectory, true);
  return folders;
}

RecordFolders::RecordFolders(FileNotices* notices) : notices_(notices), fromEnvironment_(true) {}

RecordFolders::RecordFolders(std::vector<RecordFolder> candidates, FileNotices* notices)
    : notices_(notices), fromEnvironment_(false) {
  for (RecordFolder& candidate : candidates)
    folders_.push_back(Folder{std::move(candidate), State::Unknown, {}, false});
}

void RecordFolders::lookAtAll() {
  if (looked_) return;
  if (fromEnvironment_) {
    for (RecordFolder& candidate : recordFolderCandidates(recordFolderSettingsOfThisProcess())) {
      folders_.push_back(Folder{std::move(candidate), State::Unknown, {}, false});
    }
  }
  for (Folder& folder : folders_) {
    const std::string& path = folder.candidate.path;
    // Opened, not followed by name alone: what is checked is what is there.
    UniqueFd fd(openAtRetried(AT_FDCWD, path.c_str(),
                              O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.valid()) {
      // Running out of descriptors says nothing about the folder, so it fails the call instead of
      // marking the folder NotOwn.
      if (outOfDescriptors(errno)) failWithOsError();
      // Only ENOENT leaves a folder that forNewRecords may make; one that exists but cannot be
      // opened is ruled out.
      folder.state = errno == ENOENT ? State::Missing : State::NotOwn;
      folder.why = osErrorText(errno);
      continue;
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) failWithOsError();
    fd.reset();
    folder.why = whyNotOwn(info);
    if (folder.why.empty()) folder.why = whyAncestorsUnsafe(path);
    folder.state = folder.why.empty() ? State::Own : State::NotOwn;
    if (folder.state == State::Own) existing_.push_back(path);
    if (folder.state == State::NotOwn && !folder.candidate.quiet && notices_ != nullptr) {
      notices_->notice(path, "not used for undo records: " + folder.why);
    }
  }
  looked_ = true;
}

const std::vector<std::string>& RecordFolders::existing() {
  lookAtAll();
  return existing_;
}

const std::string& RecordFolders::forNewRecords() {
  lookAtAll();
  if (!forNew_.empty()) return forNew_;
  for (Folder& folder : folders_) {
    // A missing quiet candidate is never made, only used if it was already there.
    if (folder.state == State::Missing && folder.candidate.quiet) continue;
    // One attempt per folder: after a failure it stays Missing, and later calls pass it by.
    if (folder.state == State::Missing && !folder.makeTried) {
      folder.makeTried = true;
      const int error = makeFolder(folder.candidate.path);
      struct stat info {};
      if (error != 0 || ::stat(folder.candidate.path.c_str(), &info) != 0) {
        folder.why = "it cannot be made: " + osErrorText(error != 0 ? error : errno);
        continue;
      }
      // Checked like a folder found at the start, because mkdir also accepts one that somebody
      // else made in the meantime.
      folder.why = whyNotOwn(info);
      if (folder.why.empty()) folder.why = whyAncestorsUnsafe(folder.candidate.path);
      folder.state = folder.why.empty() ? State::Own : State::NotOwn;
      if (folder.state == State::Own) existing_.push_back(folder.candidate.path);
    }
    if (folder.state == State::Own) {
      forNew_ = folder.candidate.path;
      return forNew_;
    }
  }
  if (folders_.empty()) {
    failAboutFolder(ERR_PATH_NOT_FOUND, "", "no $HOME, $XDG_STATE_HOME or $STATE_DIRECTORY");
  }
  // Reports the first candidate's reason, even where later ones failed for others.
  const Folder& first = folders_.front();
  failAboutFolder(ERR_PERMISSION_DENIED, first.candidate.path, first.why);
}

}  // namespace logtaly
