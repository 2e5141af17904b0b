// SPDX-License-Identifier: MIT
// The file system's notices (platform/files.h) as the lines that say why and
// where on standard error: "logtaly: PATH: DETAIL".
#pragma once

#include <string_view>

#include "platform/files.h"
#include "platform/line_output.h"

namespace logtaly {

class NoticeLines : public FileNotices {
 public:
  explicit NoticeLines(LineOutput& errors) : errors_(errors) {}
  void notice(std::string_view path, std::string_view detail) override;

 private:
  LineOutput& errors_;
};

}  // namespace logtaly
