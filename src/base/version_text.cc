// SPDX-License-Identifier: MIT
#include "base/version_text.h"

#include "base/version.h"

namespace logtaly {

namespace {

// These follow the name and version in array order, one element to a line; the loop below takes an
// added one unchanged.
constexpr std::string_view COPYRIGHT_AND_LICENCE[] = {
    "Copyright (C) 1995-2027 The Logtaly Authors",
    "License MIT: <https://opensource.org/licenses/MIT>.",
    "This is free software: you are free to change and redistribute it.",
    "There is NO WARRANTY, to the extent permitted by law.",
};

}  // namespace

std::vector<std::string> versionLines(std::string_view programName) {
  std::vector<std::string> lines;
  lines.push_back(std::string(programName) + " " + std::string(PROGRAM_VERSION));
  // emplace_back builds the string in place; push_back would not compile, since a view converts to
  // a string only explicitly.
  for (std::string_view line : COPYRIGHT_AND_LICENCE) lines.emplace_back(line);
  return lines;
}

}  // namespace logtaly
