// The nine settings of a CFG file, all text, in file order, and the one flag
// derived from them. Switch values are compared exactly with one upper-case
// letter by the code that uses them; the loader checks nothing.
#pragma once

#include <string>

namespace logtaly {

struct Config {
  std::string activityLogPath;  // line 1
  std::string bbsName;          // line 2
  std::string sysopName;        // line 3
  std::string outputPath;       // line 4
  std::string includeLocal;     // line 5: "Y" / "N"
  std::string appendOutput;     // line 6: "Y" appends
  std::string logScope;         // line 7: "E" entire, else daily
  std::string createRip;        // line 8: "Y" writes a RIP file
  std::string bbsErrors;        // line 9: "N" shows N/A, "E" omits the line
  bool omitErrorsLine = false;  // bbsErrors is exactly "E"
};

}  // namespace logtaly
