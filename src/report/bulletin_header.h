// SPDX-License-Identifier: MIT
// The fixed texts that frame a bulletin, built once before the scan.
#pragma once

#include <string>

namespace logtaly {

struct BulletinHeader {
  std::string boxTop;
  std::string nameBar;
  std::string boxBottom;
  std::string sysopLine;
  std::string reportForLine;
  std::string reportForPlain;
  std::string statsForLine;
  std::string legendLine;
  std::string columnHeaderLine;
  // The table's one line when no call was counted.
  std::string noCallersLine;
};

}  // namespace logtaly
