// SPDX-License-Identifier: MIT
// What earlier runs left behind, for the whole-run fault tests: the old
// bulletin and a line already in the error log.
#pragma once

#include <string>

namespace logtaly::testing {

inline const std::string OLD_BULLETIN_TEXT = "OLD BULLETIN\r\n";
inline const std::string EARLIER_ERROR_LINE = "an earlier line\r\n";

}  // namespace logtaly::testing
