// SPDX-License-Identifier: MIT
#include "config/load_config.h"

#include "base/error_codes.h"
#include "base/failure.h"
#include "base/step.h"
#include "config/read_field.h"

namespace logtaly {

Config loadConfig(FileSystem& files, const std::string& cfgPath) {
  const StepScope cfgFile(Step::OpenCfgFile);
  auto file = files.openForReading(cfgPath);
  passStep(Step::ReadCfgFile);
  Config config;
  CfgFields fields(*file);
  for (std::string* field : {&config.activityLogPath, &config.bbsName, &config.sysopName,
                             &config.outputPath, &config.includeLocal, &config.appendOutput,
                             &config.logScope, &config.createRip, &config.bbsErrors}) {
    *field = fields.next();
  }
  // Two values on one line move every later value one line up: the
  // bulletin would go to a file named after the sysop.
  if (fields.layoutProblem()) fail(ERR_INVALID_ARGUMENT);
  file.reset();
  config.switches = switchesOf(config);
  return config;
}

}  // namespace logtaly
