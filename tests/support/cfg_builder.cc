// SPDX-License-Identifier: MIT
#include "support/cfg_builder.h"

#include <gtest/gtest.h>

#include <array>

#include "base/step.h"
#include "config/load_config.h"
#include "support/memory_files.h"

namespace logtaly::testing {

namespace {

// The nine values in CFG order.
std::array<const std::string*, 9> inOrder(const CfgValues& values) {
  // The pointers refer into `values`, so the array must not outlive it. PrintTo and cfgText both
  // take their order from here, so changing it changes the file's lines too.
  return {&values.activityLog, &values.bbsName,      &values.sysopName,
          &values.output,      &values.includeLocal, &values.append,
          &values.scope,       &values.rip,          &values.bbsErrors};
}

}  // namespace

void PrintTo(const CfgValues& values, std::ostream* out) {
  // The brace stands in as the separator before the first value, so two values "a" and "b" print
  // as {"a", "b"}.
  const char* separator = "{";
  for (const std::string* value : inOrder(values)) {
    *out << separator << ::testing::PrintToString(*value);
    separator = ", ";
  }
  *out << "}";
}

std::string cfgText(const CfgValues& values) {
  std::string text;
  for (const std::string* value : inOrder(values)) text += *value + "\r\n";
  return text;
}

std::string editorCfgText(const CfgValues& values) {
  return cfgText(values) +
         "\r\n"
         "\r\n"
         "; Line 1  -  Full path\\filename of your ACTIVITY log\r\n"
         "; Line 2  -  Name of your BBS\r\n"
         "; Line 3  -  Sysops full name\r\n"
         "; Line 4  -  Full path\\filename of output file\r\n"
         "; Line 5  -  Include local logons? [Y/N]\r\n"
         "; Line 6  -  Append information to existing file? [Y/N]\r\n"
         "; Line 7  -  [D]aily or [E]ntire log reading\r\n"
         "; Line 8  -  Create RIP file? [Y/N]\r\n"
         "; Line 9  -  Include BBS Errors? [Y/N/E]\r\n"
         ";            (Enter E to exclude the BBS errors line altogether)\r\n";
}

// The CFG file exists only in a file system local to this call; an exception from the loader goes
// on to the test.
Config settingsOf(const CfgValues& values) {
  MemoryFileSystem files;
  files.files["LOGTALY.CFG"] = cfgText(values);
  return loadConfig(files, "LOGTALY.CFG");
}

// Filled by position: the order must be that of the CfgValues members. Each value converts to a
// string, so two swapped ones would still compile.
CfgValues valuesOf(const Config& config) {
  return {config.activityLogPath, config.bbsName,      config.sysopName,
          config.outputPath,      config.includeLocal, config.appendOutput,
          config.logScope,        config.createRip,    config.bbsErrors};
}

}  // namespace logtaly::testing
