// SPDX-License-Identifier: MIT
// What one editor run holds from start to end: the platform, the working
// values and the files it has open. The editor's parts work on it in turn.
#pragma once

#include <memory>
#include <string>

#include "config/run_files.h"
#include "editor/editor_values.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace logtaly {

// Files the editor keeps open across operations: the existing LOGTALY.CFG
// while it is read, and the CFG file being written with its lock.
struct EditorFiles {
  std::unique_ptr<FileLock> cfgLock;
  std::unique_ptr<InputFile> cfgReader;
  std::unique_ptr<OutputFile> cfgWriter;

  // Closes them all. Only the CFG file being written can hold unwritten
  // content; it is given up, so the old CFG file stays whole. The lock goes
  // last.
  void closeAll() noexcept {
    if (cfgWriter) cfgWriter->abandon();
    cfgReader.reset();
    cfgWriter.reset();
    cfgLock.reset();
  }
};

struct EditorSession {
  explicit EditorSession(Platform& p) : platform(p) {}

  Platform& platform;
  EditorValues values;
  EditorFiles files;
  // From the lock of the CFG file being written to its close: a failure
  // then is the CFG file's, not a typed name's.
  bool writingCfgFile = false;
  // The existing CFG file the editor starts from: LOGTALY.CFG, or the one
  // named beside "/C".
  std::string existingCfgName{DEFAULT_CFG_NAME};
  // The CFG file named beside "/C" for the first-time questions to write:
  // it answers their first question. Empty when none was named, or once
  // taken.
  std::string givenCfgName;
};

}  // namespace logtaly
