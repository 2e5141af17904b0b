// SPDX-License-Identifier: MIT
#include "errors/failure_line.h"

#include "base/cp437.h"

namespace logtaly {

namespace {
constexpr std::string_view kDosCommand = "LOGTALY.EXE";
constexpr std::string_view kCommand = "logtaly";
}  // namespace

std::string failureLineForStandardError(std::string_view screenText) {
  std::string text(screenText);
  for (std::size_t at = text.find(kDosCommand); at != std::string::npos;
       at = text.find(kDosCommand, at + kCommand.size())) {
    text.replace(at, kDosCommand.size(), kCommand);
  }
  return utf8FromCp437(text);
}

}  // namespace logtaly
