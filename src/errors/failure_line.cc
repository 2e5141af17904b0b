// SPDX-License-Identifier: MIT
#include "errors/failure_line.h"

#include "base/cp437.h"

namespace logtaly {

namespace {
// Swaps the DOS command name for the one used here, then converts the text to UTF-8.
constexpr std::string_view DOS_COMMAND = "LOGTALY.EXE";
constexpr std::string_view COMMAND = "logtaly";
}  // namespace

std::string failureLineForStandardError(std::string_view screenText) {
  std::string text(screenText);
  // The search goes on after the 7 characters put in, not the 11 taken out.
  for (std::size_t at = text.find(DOS_COMMAND); at != std::string::npos;
       at = text.find(DOS_COMMAND, at + COMMAND.size())) {
    text.replace(at, DOS_COMMAND.size(), COMMAND);
  }
  return utf8FromCp437(text);
}

}  // namespace logtaly
