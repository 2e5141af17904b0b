/*
 * Reads a CFG file into a Config, passing a step before each stage so that a failure tells opening
 * from reading.
 */
#include "config/load_config.h"

#include "config/read_field.h"
#include "base/named_steps.h"
#include "base/step.h"

namespace logtaly {

Config loadConfig(FileSystem& files, const std::string& cfgPath) {
  passStep(STEP_OPEN_CFG_FILE);
  auto file = files.openForReading(cfgPath);
  passStep(STEP_READ_CFG_FILE);
  Config config;
  // The list follows the file's line order; moving an entry would fill the wrong settings.
  for (std::string* field : {&config.activityLogPath, &config.bbsName, &config.sysopName,
                             &config.outputPath, &config.includeLocal, &config.appendOutput,
                             &config.logScope, &config.createRip, &config.bbsErrors}) {
    *field = readField(*file);
  }
  file.reset();
  config.switches = switchesOf(config);
  return config;
}

}  // namespace logtaly
