// SPDX-License-Identifier: MIT
// What --version prints in both programs, in the form GNU tools use: the
// name and version, the copyright, the licence and the no-warranty lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace logtaly {

// The lines without their line ends: "logtaly 2.0", then the rest.
std::vector<std::string> versionLines(std::string_view programName);

}  // namespace logtaly
