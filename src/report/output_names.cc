/*
 * Compares each name the run writes with the four names it reads or appends to, and stops at the
 * first match.
 */
#include "report/output_names.h"

#include "errors/error_log.h"
#include "report/rip_writer.h"

namespace logtaly {

std::vector<std::string> outputNames(const Config& config) {
  std::vector<std::string> names{config.outputPath};
  if (config.switches.writeRip) names.push_back(ripFileName(config.outputPath));
  return names;
}

bool namesAnInput(FileSystem& files, std::string_view name, std::string_view cfgPath,
                  std::string_view activityLogPath) {
  // The template and the error log count as inputs even when the settings ask for no RIP file,
  // since writeRip is not looked at here.
  for (std::string_view input : {cfgPath, activityLogPath, std::string_view(RIP_TEMPLATE_NAME),
                                 std::string_view(ERROR_LOG_NAME)}) {
    if (files.sameFile(name, input)) return true;
  }
  return false;
}

bool anOutputIsAnInput(FileSystem& files, const Config& config, std::string_view cfgPath) {
  for (const std::string& name : outputNames(config)) {
    if (namesAnInput(files, name, cfgPath, config.activityLogPath)) return true;
  }
  return false;
}

}  // namespace logtaly
