// SPDX-License-Identifier: MIT
// The CFG file of a test and the settings the program loads from it: the
// nine values as a CFG file's lines hold them, with the defaults of the
// usual test run, rendered as the file's text or loaded by the program's
// own loader.
#pragma once

#include <ostream>
#include <string>

#include "config/config.h"

namespace logtaly::testing {

// Each value is a line's text as it stands in the file (a value that needs
// quotes is given in its quotes). The defaults: ACT.LOG, "The Pit",
// "Joe Sysop", a DAILY bulletin OUT.BUL that replaces the old one, local
// logons and BBS errors shown, no RIP file. In CFG order, so a test names
// the values it changes: {.scope = "E", .rip = "Y"}.
struct CfgValues {
  std::string activityLog = "ACT.LOG";
  std::string bbsName = "The Pit";
  std::string sysopName = "Joe Sysop";
  std::string output = "OUT.BUL";
  std::string includeLocal = "Y";
  std::string append = "N";
  std::string scope = "D";
  std::string rip = "N";
  std::string bbsErrors = "Y";

  bool operator==(const CfgValues&) const = default;
};

// The nine values in CFG order, each in C++ quotes, for test messages.
void PrintTo(const CfgValues& values, std::ostream* out);

// The nine values, one per CR LF line: a CFG file as a sysop may write it.
std::string cfgText(const CfgValues& values = {});

// The file the editor writes: the nine lines, two empty lines and its notes
// on what each line holds.
std::string editorCfgText(const CfgValues& values);

// The settings the program loads from cfgText(values), through its loader;
// the step register is left as it was.
Config settingsOf(const CfgValues& values = {});

// The nine values of loaded settings (a value read from quotes stands
// without them), so two loads are compared in one check.
CfgValues valuesOf(const Config& config);

}  // namespace logtaly::testing
