// SPDX-License-Identifier: MIT
// What a report run did, in a few lines for a terminal too narrow for the
// 80-column final screen: the files written, the number of calls and the
// outcome. Failures and warnings are on standard error already.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace logtaly {

struct RunSummary {
  bool bulletinWritten = false;
  std::string bulletinPath;  // as the CFG file names it (CP437)
  std::string ripPath;       // empty when no RIP file was asked for
  std::int32_t calls = 0;    // the calls counted
  // For a run that found no call, the screen's notice ("Cannot find data for
  // today...."); empty otherwise.
  std::string noDataNotice;
};

// The lines, UTF-8, each at most `columns` wide: text is wrapped at blanks,
// and a word longer than a line is cut.
std::vector<std::string> runSummaryLines(const RunSummary& summary, int columns);

// The line for a run that ended without its bulletin (a failure, a signal).
inline constexpr const char* NO_BULLETIN_LINE = "No bulletin written.";

}  // namespace logtaly
