// SPDX-License-Identifier: MIT
#include "app/command_line.h"

#include <string>

#include "base/step.h"
#include "base/text.h"

namespace logtaly {

RunOptions parseCommandLine(std::string_view commandTail) {
  const std::string text = upperCase(trimBlanks(commandTail));
  RunOptions options;
  if (text.empty()) {
    passStep(Step::DefaultCfgName);
    options.cfgPath = DEFAULT_CFG_NAME;
    return options;
  }
  options.newConfig = text.find("/N") != std::string::npos;
  if (text.find("/C") != std::string::npos) {
    options.editor = true;
    return options;
  }
  if (text == "/O") {
    options.longLogMode = true;
    passStep(Step::DefaultCfgName);
    options.cfgPath = DEFAULT_CFG_NAME;
    return options;
  }
  if (text.size() >= 2 && text.compare(text.size() - 2, 2, "/O") == 0) {
    options.longLogMode = true;
    options.cfgPath = text.substr(0, text.size() - 3);
    return options;
  }
  options.cfgPath = text;
  return options;
}

}  // namespace logtaly
