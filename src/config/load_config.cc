#include "config/load_config.h"

#include "config/read_field.h"
#include "base/step.h"

namespace logtaly {

Config loadConfig(FileSystem& files, const std::string& cfgPath) {
  passStep(5);
  auto file = files.openForReading(cfgPath);
  passStep(6);
  Config config;
  for (std::string* field : {&config.activityLogPath, &config.bbsName, &config.sysopName,
                             &config.outputPath, &config.includeLocal, &config.appendOutput,
                             &config.logScope, &config.createRip, &config.bbsErrors}) {
    *field = readField(*file);
  }
  file.reset();
  config.omitErrorsLine = config.bbsErrors == "E";
  return config;
}

}  // namespace logtaly
