// SPDX-License-Identifier: MIT
// What earlier runs left behind, for the whole-run fault tests: the old
// bulletin and a line already in the error log.
#pragma once

#include <string>

namespace logtaly::testing {

inline const std::string kOldBulletinText = "OLD BULLETIN\r\n";
inline const std::string kEarlierErrorLine = "an earlier line\r\n";

}  // namespace logtaly::testing
