// SPDX-License-Identifier: MIT
// The folders where undo records (undo_record.h) live. A record must lie
// where nobody but its user can reach it: in a folder others may write, a
// FIFO at a record's name would block every later run, and a record could be
// planted, or hidden and put back weeks later. So a folder is used only when
// it is a directory this user owns that nobody else may write, inside
// directories that nobody else may move it out of (each owned by this user
// or root, and not writable by others unless sticky).
//
// The folders, in order:
//   $STATE_DIRECTORY (systemd sets it for a unit's StateDirectory=),
//   $XDG_STATE_HOME/logtaly,
//   /var/lib/logtaly for root, $HOME/.local/state/logtaly for anyone else,
//   $TMPDIR, where it is this user's own.
// New records go to the first that is the user's, made (mode 0700) where it
// is missing. Records are looked for in every one that exists and is the
// user's, so a run started with another environment (another $TMPDIR, cron
// against a shell) still finds them. A folder that is not the user's is
// passed over with a notice ($TMPDIR without one: a shared one is usual).
#pragma once

#include <string>
#include <vector>

#include "platform/files.h"

namespace logtaly {

// What the choice of folders depends on, as this process's environment has
// it (empty where a variable is not set).
struct RecordFolderSettings {
  std::string stateDirectory = {};      // $STATE_DIRECTORY, its first folder
  std::string xdgStateHome = {};        // $XDG_STATE_HOME
  std::string home = {};                // $HOME, or the home of the password file
  std::string temporaryDirectory = {};  // $TMPDIR
  bool root = false;                    // the effective user is root
};

RecordFolderSettings recordFolderSettingsOfThisProcess();

struct RecordFolder {
  std::string path;  // absolute
  bool quiet;        // passed over without a notice when not the user's
};

// The folders of `settings`, in order, each once; relative paths (which the
// variables must not hold) are left out.
std::vector<RecordFolder> recordFolderCandidates(const RecordFolderSettings& settings);

class RecordFolders {
 public:
  // The folders of this process's environment, looked at when first needed;
  // notices go to `notices` (none when null).
  explicit RecordFolders(FileNotices* notices);
  RecordFolders(std::vector<RecordFolder> candidates, FileNotices* notices);

  // The folder a new record goes to, made when missing. Fails naming the
  // first folder, and why it cannot be used, when none can.
  const std::string& forNewRecords();
  // Every folder that exists and is the user's.
  const std::vector<std::string>& existing();

 private:
  enum class State { Unknown, Missing, Own, NotOwn };
  struct Folder {
    RecordFolder candidate;
    State state = State::Unknown;
    std::string why;  // for NotOwn, and for Missing once it could not be made
    bool makeTried = false;
  };

  void lookAtAll();

  FileNotices* notices_;
  bool fromEnvironment_;
  bool looked_ = false;
  std::vector<Folder> folders_;
  std::vector<std::string> existing_;
  std::string forNew_;
};

}  // namespace logtaly
