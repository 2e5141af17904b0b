// SPDX-License-Identifier: MIT
#include "config/switches.h"

#include "config/config.h"

namespace logtaly {

Switches switchesOf(const Config& config) {
  Switches switches;
  if (config.includeLocal == "Y") {
    switches.localLogons = LocalLogons::AsLocal;
  } else if (config.includeLocal == "N") {
    switches.localLogons = LocalLogons::LeftOut;
  }
  switches.append = config.appendOutput == "Y";
  if (config.logScope == "E") {
    switches.scope = LogScope::Entire;
  } else if (config.logScope == "D") {
    switches.scope = LogScope::Daily;
  }
  switches.writeRip = config.createRip == "Y";
  if (config.bbsErrors == "N") {
    switches.errorsLine = ErrorsLine::NotAvailable;
  } else if (config.bbsErrors == "E") {
    switches.errorsLine = ErrorsLine::Omitted;
  }
  return switches;
}

}  // namespace logtaly
