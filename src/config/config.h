// SPDX-License-Identifier: MIT
// The nine settings of a CFG file, all text, in file order, and the decisions
// of the five switches among them, derived when the file is loaded. The stages
// read the decisions; the texts are what the editor writes back.
#pragma once

#include <string>

#include "config/switches.h"

namespace logtaly {

struct Config {
  std::string activityLogPath;  // line 1
  std::string bbsName;          // line 2
  std::string sysopName;        // line 3
  std::string outputPath;       // line 4
  std::string includeLocal;     // line 5: "Y" / "N"
  std::string appendOutput;     // line 6: "Y" appends
  std::string logScope;         // line 7: "E" entire, "D" daily
  std::string createRip;        // line 8: "Y" writes a RIP file
  std::string bbsErrors;        // line 9: "N" shows N/A, "E" omits the line
  Switches switches;            // lines 5 to 9 decided: switchesOf(*this)
};

}  // namespace logtaly
