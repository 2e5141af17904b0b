#include "report/output_names.h"

#include "report/rip_writer.h"

namespace logtaly {

std::vector<std::string> outputNames(const Config& config) {
  std::vector<std::string> names{config.outputPath};
  if (config.switches.writeRip) names.push_back(ripFileName(config.outputPath));
  return names;
}

}  // namespace logtaly
