// The version of Logtaly: both programs print it with --version.
#pragma once

#include <string_view>

namespace logtaly {

inline constexpr std::string_view PROGRAM_VERSION = "2.0";

}  // namespace logtaly
