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

void loadExistingConfig(EditorSession& session) {
  EditorFiles& files = session.files;
  EditorValues& values = session.values;
  files.cfgReader = session.platform.files.openForReading(DEFAULT_CFG_NAME);
  values.cfgFileName = DEFAULT_CFG_NAME;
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

EditorStart openExistingConfig(EditorSession& session, bool newConfig) {
  passStep(Step::FindExistingCfg);
  const bool found = probeHasContent(session.platform.files, DEFAULT_CFG_NAME);
  passStep(Step::LoadExistingCfg);
  if (found && !newConfig) {
    loadExistingConfig(session);
    return EditorStart::Review;
  }
  session.files.closeAll();
  return EditorStart::FirstTime;
}

}  // namespace logtaly
