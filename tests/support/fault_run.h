// What the whole-run fault tests share: the settings they start from, the
// CFG file that holds them, and what earlier runs left behind.
#pragma once

#include <string>

#include "config/config.h"

namespace logtaly::testing {

// The settings of a fault run: ACT.LOG, "The Pit", "Joe Sysop", a DAILY
// bulletin OUT.BUL that replaces the old one, local logons and BBS errors
// shown, no RIP file.
inline Config faultRunSettings() {
  Config c;
  c.activityLogPath = "ACT.LOG";
  c.bbsName = "The Pit";
  c.sysopName = "Joe Sysop";
  c.outputPath = "OUT.BUL";
  c.includeLocal = "Y";
  c.appendOutput = "N";
  c.logScope = "D";
  c.createRip = "N";
  c.bbsErrors = "Y";
  c.switches = switchesOf(c);
  return c;
}

// The nine values as a CFG file holds them, one per CR LF line.
inline std::string cfgFileText(const Config& c) {
  std::string text;
  for (const std::string* value :
       {&c.activityLogPath, &c.bbsName, &c.sysopName, &c.outputPath, &c.includeLocal,
        &c.appendOutput, &c.logScope, &c.createRip, &c.bbsErrors}) {
    text += *value + "\r\n";
  }
  return text;
}

// What an earlier run left in the bulletin and in the error log.
inline const std::string kOldBulletinText = "OLD BULLETIN\r\n";
inline const std::string kEarlierErrorLine = "an earlier line\r\n";

}  // namespace logtaly::testing
