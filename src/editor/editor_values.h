// SPDX-License-Identifier: MIT
// The editor's working record: the nine settings under the names of the CFG
// record, the name of the CFG file to write and the scope word the review
// screen shows. Every field is text; values loaded from an existing file are
// kept exactly as read until the user changes them.
#pragma once

#include <string>

namespace logtaly {

struct EditorValues {
  std::string cfgFileName;      // always ends in ".CFG"
  std::string activityLogPath;  // CFG line 1
  std::string bbsName;          // CFG line 2
  std::string sysopName;        // CFG line 3
  std::string outputPath;       // CFG line 4
  std::string includeLocal;     // CFG line 5
  std::string appendOutput;     // CFG line 6
  std::string logScope;         // CFG line 7
  std::string createRip;        // CFG line 8
  std::string bbsErrors;        // CFG line 9
  std::string logScopeWord;     // "ENTIRE", "DAILY" or empty
};

// Sets logScopeWord from logScope: "ENTIRE" for exactly "E", "DAILY" for
// exactly "D"; any other value (a loaded "d" or "e") leaves it as it was.
inline void updateLogScopeWord(EditorValues& values) {
  if (values.logScope == "E") values.logScopeWord = "ENTIRE";
  if (values.logScope == "D") values.logScopeWord = "DAILY";
}

}  // namespace logtaly
