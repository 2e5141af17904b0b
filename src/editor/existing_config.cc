// SPDX-License-Identifier: MIT
#include "editor/existing_config.h"

#include <string>

#include "base/error_codes.h"
#include "base/failure.h"
#include "base/named_steps.h"
#include "base/step.h"
#include "base/text.h"
#include "config/read_field.h"
#include "config/run_files.h"
#include "editor/probe_file.h"

namespace logtaly {

namespace {

// The file a name given beside "/C" stands for: the name as given when its
// last part has an extension ("NIGHT.CFG", "OLD.INI"), else the name with
// ".CFG" ("NIGHT"), as the first-time question adds it.
std::string cfgFileNamed(const std::string& name) {
  const std::size_t lastPart = name.find_last_of("/\\");
  const std::size_t dot = name.rfind('.');
  const bool hasExtension =
      dot != std::string::npos && (lastPart == std::string::npos || dot > lastPart);
  return hasExtension ? name : name + std::string(CFG_EXTENSION);
}

void loadExistingConfig(EditorSession& session) {
  EditorFiles& files = session.files;
  EditorValues& values = session.values;
  files.cfgReader = session.platform.files.openForReading(session.existingCfgName);
  values.cfgFileName = session.existingCfgName;
  CfgFields fields(*files.cfgReader);
  for (std::string* field : {&values.activityLogPath, &values.bbsName, &values.sysopName,
                             &values.outputPath, &values.includeLocal, &values.appendOutput,
                             &values.logScope, &values.createRip, &values.bbsErrors}) {
    *field = fields.next();
  }
  if (fields.layoutProblem()) fail(ERR_INVALID_ARGUMENT);
  files.cfgReader.reset();
  // A switch typed in lower case means its upper case, and the editor
  // shows and writes it so.
  for (std::string* letter : {&values.includeLocal, &values.appendOutput, &values.logScope,
                              &values.createRip, &values.bbsErrors}) {
    if (letter->size() == 1) *letter = upperCase(*letter);
  }
  updateLogScopeWord(values);
}

}  // namespace

EditorStart openExistingConfig(EditorSession& session, bool newConfig, const std::string& cfgName) {
  passStep(Step::FindExistingCfg);
  FileSystem& files = session.platform.files;
  if (!cfgName.empty()) session.existingCfgName = cfgFileNamed(cfgName);
  const bool found = probeHasContent(files, session.existingCfgName);
  passStep(Step::LoadExistingCfg);
  if (found && !newConfig) {
    loadExistingConfig(session);
    return EditorStart::Review;
  }
  session.files.closeAll();
  // The first-time questions write the file named, without asking its name.
  if (!cfgName.empty()) session.givenCfgName = session.existingCfgName;
  return EditorStart::FirstTime;
}

}  // namespace logtaly
