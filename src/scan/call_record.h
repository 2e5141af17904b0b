// SPDX-License-Identifier: MIT
// The call being read. One record serves every call: header fields are
// overwritten by the next header, end fields by the next end, and the scan
// clears the flags once the call's row has been handed over.
#pragma once

#include <string>

namespace logtaly {

struct CallRecord {
  std::string timeOn;        // columns 1-5 of the header line
  std::string callerName;    // or "* Unknown Caller *"
  std::string callerFrom;    // origin text, possibly empty
  std::string connectSpeed;  // speed text, "L0CAL" or "?????"
  std::string callDate;      // MM/DD of the header's trailing date
  bool localCall = false;    // the header is a local logon

  bool flagNewUser = false;
  bool flagSleep = false;
  bool flagCarrierDrop = false;
  bool flagForcedOff = false;
  bool flagTimeExceeded = false;
  bool flagsPreset = false;  // a dash line ended the call: flagText is preset
  std::string flagText;

  std::string timeOff;        // "HH:MM" of the end line, or "??:??"
  std::string minutesOnline;  // minutes text, or "???"
};

}  // namespace logtaly
