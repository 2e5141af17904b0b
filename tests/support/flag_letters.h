// SPDX-License-Identifier: MIT
// A call's flags as one text of letters, so a test states in one comparison
// which flags a line set and that no other one is set.
#pragma once

#include <string>

#include "scan/call_record.h"

namespace logtaly::testing {

// The flags in the order C N X S F (carrier drop, new user, time exceeded,
// sleep, forced off), then P for flag cells preset by a dash line.
inline std::string flagLetters(const CallRecord& call) {
  std::string letters;
  if (call.flagCarrierDrop) letters += 'C';
  if (call.flagNewUser) letters += 'N';
  if (call.flagTimeExceeded) letters += 'X';
  if (call.flagSleep) letters += 'S';
  if (call.flagForcedOff) letters += 'F';
  if (call.flagsPreset) letters += 'P';
  return letters;
}

}  // namespace logtaly::testing
