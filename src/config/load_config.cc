// SPDX-License-Identifier: MIT
#include "config/load_config.h"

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
  file.reset();
  config.switches = switchesOf(config);
  return config;
}

}  // namespace logtaly
