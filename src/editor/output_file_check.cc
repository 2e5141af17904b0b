// SPDX-License-Identifier: MIT
#include "editor/output_file_check.h"

#include "base/error_codes.h"
#include "base/failure.h"
#include "config/run_files.h"
#include "editor/probe_file.h"

namespace logtaly {

// Tests the typed name, and any RIP name derived from it, against the run's own files before the
// probe may create anything.
void checkOutputFile(EditorSession& session) {
  FileSystem& files = session.platform.files;
  const EditorValues& values = session.values;
  const auto isAnInput = [&](const std::string& name) {
    return namesAnInput(files, name, values.cfgFileName, values.activityLogPath);
  };
  // Unless createRip is exactly "Y", the derived RIP name is not compared.
  if (isAnInput(values.outputPath) ||
      (values.createRip == "Y" && isAnInput(ripFileName(values.outputPath)))) {
    fail(ERR_BAD_FILE_NAME);
  }
  probeFile(files, values.outputPath);
}

}  // namespace logtaly
