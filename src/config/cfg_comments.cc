// SPDX-License-Identifier: MIT
#include "config/cfg_comments.h"

namespace logtaly {

std::string cfgCommentLine(int line) {
  return "; Line " + std::to_string(line) + "  -  " +
         std::string(CFG_LINE_MEANINGS[static_cast<std::size_t>(line - 1)]);
}

}  // namespace logtaly
