// SPDX-License-Identifier: MIT
#include "scan/log_scanner.h"

#include "scan/log_format.h"

namespace logtaly {

ScanEntry dailyScanEntry(std::string_view firstLine, ScanState& state) {
  if (!endsInDate(firstLine, state.todayKey)) return ScanEntry::DateSearch;
  // Kept as a string in the state, because Scan::enter works this line later, from outside the
  // log's buffer.
  state.firstHeaderLine = firstLine;
  return ScanEntry::FirstHeader;
}

bool isExcludedLocal(std::string_view line, const Config& config) {
  if (config.switches.localLogons != LocalLogons::LeftOut) return false;
  return line.find(LOCALLY) != std::string_view::npos || hasLocalForm(line);
}

// localCall is not cleared here: the scan resets it itself, in callEnded at a header and in
// betweenCalls.
void clearCallFlags(CallRecord& call) {
  call.flagCarrierDrop = false;
  call.flagNewUser = false;
  call.flagTimeExceeded = false;
  call.flagSleep = false;
  call.flagForcedOff = false;
  call.flagsPreset = false;
}

}  // namespace logtaly
