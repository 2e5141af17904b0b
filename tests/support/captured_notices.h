// SPDX-License-Identifier: MIT
// The notices a file system gave (platform/files.h), kept in memory for
// tests as "PATH: DETAIL".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace logtaly {

class CapturedNotices : public FileNotices {
 public:
  void notice(std::string_view path, std::string_view detail) override {
    lines.push_back(std::string(path) + ": " + std::string(detail));
  }

  std::vector<std::string> lines;
};

}  // namespace logtaly
